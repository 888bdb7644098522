// "*" in the main window's tree (open the selected army and every formation below it) against the core load of the
// same items, for one army of about 120,000 items and one of about 780,000. Target: at most 3x the core load. For
// an army of the sample's size, "*" from the key to the painted view against one frame at 60 Hz: target at most 1x,
// so it shows with the next repaint.
// Runs offscreen; makes its own data in a temporary folder. Run a Release build. Usage: ExpandAllBench [--quick]
#include "../OobBenchData.h"

#include "model/OobTree.h"
#include "model/OrderOfBattle.h"
#include "qt/OobTreeModel.h"
#include "qt/OobTreeView.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace
{
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

void Settle(QtOobTreeView& view)
{
    QApplication::processEvents();
    view.viewport()->repaint();
}

// One army of about `lineCount` lines: corps of four divisions of eight brigades.
std::size_t WriteOneArmy(const std::string& path, std::size_t lineCount)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return 0;
    bench::COobWriter w(f);
    w.Line(0, "7");
    w.Line(0, "A The Grand Army");
    w.Line(1, "Begin");
    w.Line(1, "L 4 5 0 Marshal");
    for (int corps = 1; w.lines < lineCount; ++corps) {
        w.Line(1, "C Corps " + std::to_string(corps));
        w.Line(2, "Begin");
        for (int div = 1; div <= 4 && w.lines < lineCount; ++div) {
            w.Line(2, "D Division " + std::to_string(div));
            w.Line(3, "Begin");
            for (int bde = 1; bde <= 8; ++bde) {
                w.Line(3, "B Brigade " + std::to_string(bde));
                w.Line(4, "Begin");
                w.Line(4, "L 1 3 0 Colonel");
                for (int u = 0; u < 6; ++u)
                    w.Line(4, "U 10 3 LI MK 1 0 1 Foot");
                w.Line(4, "End");
            }
            w.Line(3, "End");
        }
        w.Line(2, "End");
    }
    w.Line(1, "End");
    w.Flush();
    return std::fclose(f) == 0 ? w.lines : 0;
}

struct CResult
{
    std::size_t items = 0;
    double core = 1e300;
    double expand = 1e300;
    double repaint = 1e300;
};

bool Measure(const std::string& path, CCatalogue& catalogue, int runs, CResult& r)
{
    for (int run = 0; run < runs; ++run) {
        COobTree tree;
        COrderOfBattle doc;
        doc.catalogue = &catalogue;
        const auto start = Clock::now();
        doc.LoadFile(path, tree);
        r.core = std::min(r.core, Seconds(start, Clock::now()));
        r.items = tree.NodeCount();
        tree.Clear();
    }
    for (int run = 0; run < runs; ++run) {
        COobTree tree;
        COrderOfBattle doc;
        doc.catalogue = &catalogue;
        CViewedTree viewed(tree);
        QtOobTreeModel model(viewed);
        QtOobTreeView view(&model, nullptr);
        view.resize(468, 432);
        view.show();
        if (!QTest::qWaitForWindowExposed(&view))
            return false;
        doc.LoadFile(path, tree);
        tree.Select(tree.FirstRoot());
        Settle(view);
        auto start = Clock::now();
        view.viewport()->repaint();
        r.repaint = std::min(r.repaint, Seconds(start, Clock::now()));
        start = Clock::now();
        QTest::keyClick(&view, Qt::Key_Asterisk);
        Settle(view);
        r.expand = std::min(r.expand, Seconds(start, Clock::now()));
        if (!view.isExpanded(model.IndexOf(tree.FirstRoot()->ChildAt(1)))) {
            std::fprintf(stderr, "ExpandAllBench: \"*\" did not open the army\n");
            return false;
        }
        tree.Clear();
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
        bool small;
    };
    const Case cases[] = {{30, quick ? 3 : 9, true}, {150000, quick ? 1 : 5, false}, {1000000, quick ? 1 : 3, false}};
    bool allMet = true;
    for (const Case& c : cases) {
        const std::string path = QFile::encodeName(dir.path()).toStdString() + "/army" + std::to_string(c.lines) +
                                 ".oob";
        if (WriteOneArmy(path, c.lines) == 0) {
            std::fprintf(stderr, "ExpandAllBench: cannot write %s\n", path.c_str());
            return 1;
        }
        CResult r;
        if (!Measure(path, *catalogue, c.runs, r))
            return 1;
        const double frame = 1.0 / 60;
        const double ratio = c.small ? r.expand / frame : r.expand / r.core;
        const double target = c.small ? 1.0 : 3.0;
        allMet = allMet && ratio <= target;
        std::printf("one army of %zu items\n", r.items);
        std::printf("  core load   %10.2f ms\n", r.core * 1000);
        std::printf("  one repaint %10.2f ms\n", r.repaint * 1000);
        std::printf("  \"*\"         %10.2f ms\n", r.expand * 1000);
        std::printf("  ratio against %s %.3f (target at most %.1f): %s\n", c.small ? "a frame" : "the core load",
                    ratio, target, ratio <= target ? "met" : "MISSED");
        QFile::remove(QString::fromStdString(path));
    }
    return allMet ? 0 : 2;
}
