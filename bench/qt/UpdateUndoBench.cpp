// An update from a spreadsheet that changes about 180,000 units of a large order of battle, shown in the main
// window's tree view with every army and corps open: applying it, its undo and its redo, each until the view has
// laid out and painted, against the same in the core alone. Targets: undo and redo at most 2x the apply, in the view
// as in the core. Runs offscreen; makes its own data in a temporary folder. Run a Release build.
// Usage: UpdateUndoBench [--quick]
#include "../OobBenchData.h"
#include "../WeakerUnits.h"

#include "model/ParsePrompts.h"
#include "model/Unit.h"
#include "qt/OobTreeModel.h"
#include "qt/OobTreeView.h"
#include "reports/CsvImport.h"
#include "session/Session.h"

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

void Settle(QtOobTreeView* view)
{
    if (!view)
        return;
    QApplication::processEvents();
    view->viewport()->repaint();
}

double Timed(QtOobTreeView* view, const std::function<void()>& f)
{
    const auto start = Clock::now();
    f();
    Settle(view);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

struct CTimes
{
    double apply = 1e300, undo = 1e300, redo = 1e300;
    std::size_t changed = 0, rowsShown = 0;
};

void Measure(const std::string& path, bool withView, int runs, CTimes& t)
{
    for (int run = 0; run < runs; ++run) {
        CSilentPrompts prompts;
        CSession session("/nonexistent/", prompts);
        std::unique_ptr<QtOobTreeModel> model;
        std::unique_ptr<QtOobTreeView> view;
        if (withView) {
            model = std::make_unique<QtOobTreeModel>(session.View());
            view = std::make_unique<QtOobTreeView>(model.get(), nullptr);
            view->resize(468, 432);
            view->show();
        }
        COpenRequest request;
        request.workspace = std::make_unique<CWorkspace>();
        request.workspace->OobFile = path;
        request.catalogue = bench::MakeCatalogue(40);
        session.Open(std::move(request));
        for (const COobNode* army = session.Tree().FirstRoot(); army; army = army->NextSibling()) {
            session.View().SetExpanded(army, true);
            for (const COobNode* corps = army->FirstChild(); corps; corps = corps->NextSibling())
                if (corps->FirstChild())
                    session.View().SetExpanded(corps, true);
        }
        Settle(view.get());
        if (view) {
            t.rowsShown = 0;
            for (QModelIndex i = model->index(0, 0); i.isValid(); i = view->indexBelow(i))
                ++t.rowsShown;
        }
        CSpreadsheetUpdate update = WeakerUnits(session.Tree());
        t.changed = update.changes.size();
        // As Options > "Update from spreadsheet..." applies it.
        t.apply = std::min(t.apply, Timed(view.get(), [&] {
            CManyChanges many(session, update.changes.size() > COobTree::ManyChanges);
            ApplySpreadsheetUpdate(session, update);
        }));
        t.undo = std::min(t.undo, Timed(view.get(), [&] { session.Undo(); }));
        t.redo = std::min(t.redo, Timed(view.get(), [&] { session.Redo(); }));
        view.reset();
        model.reset();
    }
}
} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    const int runs = quick ? 1 : 3;

    QTemporaryDir dir;
    const std::string path = QFile::encodeName(dir.path()).toStdString() + "/update.oob";
    const std::size_t lines = bench::WriteOobFile(path, 300000);
    if (lines == 0) {
        std::fprintf(stderr, "UpdateUndoBench: cannot write %s\n", path.c_str());
        return 1;
    }
    CTimes core, shown;
    Measure(path, false, runs, core);
    Measure(path, true, runs, shown);
    std::printf("%zu lines, %zu units changed, %zu rows shown in the view\n", lines, core.changed, shown.rowsShown);
    std::printf("%-26s %10s %10s\n", "", "core", "in a view");
    std::printf("  %-24s %8.1fms %8.1fms\n", "apply", core.apply * 1e3, shown.apply * 1e3);
    std::printf("  %-24s %8.1fms %8.1fms\n", "undo", core.undo * 1e3, shown.undo * 1e3);
    std::printf("  %-24s %8.1fms %8.1fms\n", "redo", core.redo * 1e3, shown.redo * 1e3);
    bool allMet = true;
    bench::Verdict("undo / apply, core", core.undo / core.apply, 2.0, allMet);
    bench::Verdict("redo / apply, core", core.redo / core.apply, 2.0, allMet);
    bench::Verdict("undo / apply, in a view", shown.undo / shown.apply, 2.0, allMet);
    bench::Verdict("redo / apply, in a view", shown.redo / shown.apply, 2.0, allMet);
    std::printf("  %-44s %8.2f\n", "apply in a view / apply in the core", shown.apply / core.apply);
    return allMet ? 0 : 2;
}
