// Find item on a large order of battle (1,000,000 lines) with a text nearly every label holds, so that almost every
// node is listed: the search itself, against the search shown in the dialog's list, laid out and painted. The list
// reads the rows from the dialog when it draws them, so showing them may add at most half the search's own time.
// Runs offscreen; makes its own data in a temporary folder. Run a Release build. Usage: FindItemBench [--quick]
#include "../OobBenchData.h"

#include "model/OobTree.h"
#include "model/OrderOfBattle.h"
#include "qt/FindItemView.h"
#include "tools/FindItemDlg.h"

#include <QApplication>
#include <QListView>
#include <QTemporaryDir>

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
} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    const int runs = quick ? 2 : 5;

    QTemporaryDir dir;
    auto catalogue = bench::MakeCatalogue(400);
    const std::string path = QFile::encodeName(dir.path()).toStdString() + "/big.oob";
    const std::size_t lines = bench::WriteOobFile(path, 1000000);
    COobTree tree;
    COrderOfBattle doc;
    doc.catalogue = catalogue.get();
    if (lines == 0 || doc.LoadFile(path, tree) != COrderOfBattle::Loaded) {
        std::fprintf(stderr, "FindItemBench: cannot make %s\n", path.c_str());
        return 1;
    }

    double search = 1e300, shown = 1e300;
    std::size_t found = 0;
    for (int run = 0; run < runs; ++run) {
        CFindItemDlg alone(tree);
        alone.Search = "e";
        auto start = Clock::now();
        alone.OnSearch();
        search = std::min(search, Seconds(start, Clock::now()));
        found = alone.Rows.size();

        CFindItemDlg dlg(tree);
        QtFindItemView view(dlg, nullptr);
        dlg.AttachView(&view);
        view.show();
        QApplication::processEvents();
        dlg.Search = "e";
        start = Clock::now();
        dlg.OnSearch();
        QApplication::processEvents();
        view.List()->viewport()->repaint();
        shown = std::min(shown, Seconds(start, Clock::now()));
        dlg.AttachView(nullptr);
    }
    const double ratio = shown / search;
    std::printf("%zu lines, %zu nodes, %zu found\n", lines, tree.NodeCount(), found);
    std::printf("  search                 %8.1f ms\n", search * 1000);
    std::printf("  search shown in list   %8.1f ms\n", shown * 1000);
    std::printf("  ratio %.3f (target at most 1.50): %s\n", ratio, ratio <= 1.50 ? "met" : "MISSED");
    return 0;
}
