// Opening a large order of battle with the main window's tree view attached, against the core load alone. The
// view's share must stay within 20 % of the core load: the model holds no copy of the tree and hears one reset per
// load, and the view lays out only what it shows. Runs offscreen; makes its own data in a temporary folder.
// Run a Release build. Usage: TreeViewBench [--quick]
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
double Seconds(const std::function<void()>& f)
{
    auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The window's tree control, shown, with its pending layout and painting done.
void Settle(QtOobTreeView& view)
{
    QApplication::processEvents();
    view.viewport()->repaint();
}
} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    const int runs = quick ? 2 : 7;

    QTemporaryDir dir;
    const std::string path = QFile::encodeName(dir.path()).toStdString() + "/big.oob";
    auto catalogue = bench::MakeCatalogue(400);
    // About 131,000 lines give a little over 100,000 items.
    const std::size_t lines = bench::WriteOobFile(path, 131000);
    if (lines == 0) {
        std::fprintf(stderr, "TreeViewBench: cannot write %s\n", path.c_str());
        return 1;
    }

    std::size_t items = 0;
    double core = 1e300;
    double withView = 1e300;
    for (int r = 0; r < runs; ++r) {
        {
            COobTree tree;
            COrderOfBattle doc;
            doc.catalogue = catalogue.get();
            core = std::min(core, Seconds([&] { doc.LoadFile(path, tree); }));
            items = tree.NodeCount();
            tree.Clear();
        }
        {
            COobTree tree;
            COrderOfBattle doc;
            doc.catalogue = catalogue.get();
            QtOobTreeModel model(tree);
            QtOobTreeView view(&model, nullptr);
            view.resize(468, 432);
            view.show();
            Settle(view);
            withView = std::min(withView, Seconds([&] {
                                    doc.LoadFile(path, tree);
                                    Settle(view);
                                }));
            if (model.rowCount() == 0) {
                std::fprintf(stderr, "TreeViewBench: the view shows nothing\n");
                return 1;
            }
            tree.Clear();
        }
    }

    const double ratio = withView / core;
    std::printf("%zu lines, %zu items\n", lines, items);
    std::printf("core load                 %8.1f ms\n", core * 1000);
    std::printf("load shown in a tree view %8.1f ms\n", withView * 1000);
    std::printf("ratio %.3f (target at most 1.20): %s\n", ratio, ratio <= 1.20 ? "met" : "MISSED");
    return 0;
}
