// Opening a large order of battle with the main window's tree view attached, against the core load alone, for a
// file of about 131,000 lines (a little over 100,000 items) and one of 1,000,000 lines. The view's share must stay
// within 20 % of the core load: the model holds no copy of the tree and hears one reset per load, and the view lays
// out only what it shows.
//
// Two ratios per file: "end to end" divides the best load shown in a view by the best core load (both whole, so
// the noise of a busy machine falls on both); "view's own" adds to the core load only the time from the end of the
// core's work (the tree's reset notice, heard by a listener registered before the model) until the view has laid
// out and painted, which is the part the view itself costs. The target is judged on the view's own share.
// Runs offscreen; makes its own data in a temporary folder. Run a Release build. Usage: TreeViewBench [--quick]
#include "../OobBenchData.h"

#include "model/OobTree.h"
#include "model/OrderOfBattle.h"
#include "qt/OobTreeModel.h"
#include "qt/OobTreeView.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>

namespace
{
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// The window's tree control, shown, with its pending layout and painting done.
void Settle(QtOobTreeView& view)
{
    QApplication::processEvents();
    view.viewport()->repaint();
}

// Notes when the core has finished a bulk change: the model, registered after it, hears the reset next.
class CResetClock : public COobTreeListener
{
public:
    void TreeReset() override { at = Clock::now(); }
    Clock::time_point at;
};

struct CResult
{
    std::size_t lines = 0;
    std::size_t items = 0;
    std::size_t topLevel = 0;
    double core = 1e300;
    double withView = 1e300;
    double viewOwn = 1e300;
};

bool Measure(const std::string& path, CCatalogue& catalogue, int runs, CResult& r)
{
    for (int run = 0; run < runs; ++run) {
        {
            COobTree tree;
            COrderOfBattle doc;
            doc.catalogue = &catalogue;
            const auto start = Clock::now();
            doc.LoadFile(path, tree);
            r.core = std::min(r.core, Seconds(start, Clock::now()));
            r.items = tree.NodeCount();
            r.topLevel = static_cast<std::size_t>(tree.Root()->ChildCount());
            tree.Clear();
        }
        {
            COobTree tree;
            COrderOfBattle doc;
            doc.catalogue = &catalogue;
            CResetClock resetClock;
            tree.AddListener(&resetClock);
            CViewedTree viewed(tree);
            QtOobTreeModel model(viewed);
            QtOobTreeView view(&model, nullptr);
            view.resize(468, 432);
            view.show();
            Settle(view);
            const auto start = Clock::now();
            doc.LoadFile(path, tree);
            Settle(view);
            const auto end = Clock::now();
            r.withView = std::min(r.withView, Seconds(start, end));
            r.viewOwn = std::min(r.viewOwn, Seconds(resetClock.at, end));
            if (model.rowCount() == 0) {
                std::fprintf(stderr, "TreeViewBench: the view shows nothing\n");
                return false;
            }
            tree.Clear();
            tree.RemoveListener(&resetClock);
        }
    }
    return true;
}
} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;

    QTemporaryDir dir;
    auto catalogue = bench::MakeCatalogue(400);
    struct Case
    {
        std::size_t lines;
        int runs;
    };
    const Case cases[] = {{131000, quick ? 2 : 9}, {1000000, quick ? 1 : 5}};
    bool allMet = true;
    for (const Case& c : cases) {
        const std::string path =
            QFile::encodeName(dir.path()).toStdString() + "/big" + std::to_string(c.lines) + ".oob";
        CResult r;
        r.lines = bench::WriteOobFile(path, c.lines);
        if (r.lines == 0) {
            std::fprintf(stderr, "TreeViewBench: cannot write %s\n", path.c_str());
            return 1;
        }
        if (!Measure(path, *catalogue, c.runs, r))
            return 1;
        const double endToEnd = r.withView / r.core;
        const double own = (r.core + r.viewOwn) / r.core;
        allMet = allMet && own <= 1.20;
        std::printf("%zu lines, %zu items, %zu top-level\n", r.lines, r.items, r.topLevel);
        std::printf("  core load                 %8.1f ms\n", r.core * 1000);
        std::printf("  load shown in a tree view %8.1f ms\n", r.withView * 1000);
        std::printf("  the view's own work       %8.2f ms\n", r.viewOwn * 1000);
        std::printf("  ratio end to end %.3f, view's own %.3f (target at most 1.20): %s\n", endToEnd, own,
                    own <= 1.20 ? "met" : "MISSED");
        QFile::remove(QString::fromStdString(path));
    }
    return allMet ? 0 : 2;
}
