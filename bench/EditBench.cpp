// Tree editing against loading the same items: deleting an army of 100,000 items and undoing it, and copying and
// pasting a structure of 10,000 items, each timed against opening a file of just those items; dragging a corps
// of 100,000 items to another place against cutting and pasting it there (target: the drag no dearer); and an
// update from a spreadsheet that changes about 180,000 units, its undo and its redo each against applying it
// (target: at most 2x). Run a Release build.
#include "OobBenchData.h"
#include "WeakerUnits.h"
#include "editing/ClipboardCommands.h"
#include "editing/DropCommands.h"
#include "model/OobTree.h"
#include "model/Unit.h"
#include "reports/CsvImport.h"
#include "session/Session.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

double Now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// One army whose corps, divisions and brigades hold about `items` items in all; with oneCorps, all of them in a
// single corps.
void WriteArmy(const std::string& path, std::size_t items, bool oneCorps)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    bench::COobWriter w(f);
    w.Line(0, "7");
    w.Line(0, "A Grand Army");
    w.Line(1, "Begin");
    unsigned n = 0;
    auto num = [&n] { return std::to_string(++n); };
    while (n < items) {
        w.Line(1, "C Corps " + num());
        w.Line(2, "Begin");
        for (int d = 0; oneCorps ? n < items : d < 8; ++d) {
            w.Line(2, "D Division " + num());
            w.Line(3, "Begin");
            for (int b = 0; b < 8; ++b) {
                w.Line(3, "B Brigade " + num());
                w.Line(4, "Begin");
                w.Line(4, "L 1 3 0 Colonel " + num());
                for (int u = 0; u < 8; ++u)
                    w.Line(4, "U 10 3 LI MK 0 0 1 Foot " + num());
                w.Line(4, "S 5 0 Train " + num());
                w.Line(4, "End");
            }
            w.Line(3, "End");
        }
        w.Line(2, "End");
    }
    w.Line(1, "End");
    w.Flush();
    std::fclose(f);
}

struct COpened
{
    explicit COpened(const std::string& oob) : session("/nonexistent/", prompts)
    {
        COpenRequest request;
        request.workspace = std::make_unique<CWorkspace>();
        request.workspace->OobFile = oob;
        request.catalogue = bench::MakeCatalogue(40);
        const double start = Now();
        session.Open(std::move(request));
        loadSeconds = Now() - start;
    }
    CSilentPrompts prompts;
    CSession session;
    double loadSeconds = 0;
};

// Resident memory of this process in bytes (Linux); 0 when it cannot be told.
long ResidentBytes()
{
    long kb = 0;
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "VmRSS: %ld kB", &kb) == 1)
                break;
        std::fclose(status);
    }
    return kb * 1024L;
}

// The best of a few runs, so one slow run (the heap growing) does not decide.
template <class F>
double Best(int runs, F&& f)
{
    double best = 1e9;
    for (int i = 0; i < runs; ++i)
        best = std::min(best, f());
    return best;
}

struct CBulkTimes
{
    double apply = 1e9, undo = 1e9, redo = 1e9, load = 1e9;
    std::size_t changed = 0;
};

// Every unit of a large order of battle one strength point weaker, applied as the update from a spreadsheet does,
// then undone and redone; the best of a few runs of each.
CBulkTimes TimeBulkUpdate(const std::string& path)
{
    CBulkTimes t;
    for (int run = 0; run < 3; ++run) {
        COpened o(path);
        t.load = std::min(t.load, o.loadSeconds);
        CSpreadsheetUpdate update = WeakerUnits(o.session.Tree());
        t.changed = update.changes.size();
        double start = Now();
        ApplySpreadsheetUpdate(o.session, update);
        t.apply = std::min(t.apply, Now() - start);
        start = Now();
        o.session.Undo();
        t.undo = std::min(t.undo, Now() - start);
        start = Now();
        o.session.Redo();
        t.redo = std::min(t.redo, Now() - start);
    }
    return t;
}

} // namespace

int main()
{
    const std::string folder = std::filesystem::temp_directory_path().string() + "/";
    const std::string big = folder + "brondel-edit-bench-army.oob";
    const std::string small = folder + "brondel-edit-bench-corps.oob";
    WriteArmy(big, 100000, false);
    WriteArmy(small, 10000, true);

    // Memory the army takes after its load, and after deleting and undoing it many times: the history keeps the
    // detached subtree itself, so nothing should grow.
    long loadedMemory = 0, cycledMemory = 0;
    {
        const long before = ResidentBytes();
        COpened o(big);
        loadedMemory = ResidentBytes() - before;
        for (int cycle = 0; cycle < 1000; ++cycle) {
            CSessionStep(o.session, "Delete").Delete(o.session.Tree().FirstRoot());
            o.session.Undo();
        }
        cycledMemory = ResidentBytes() - before;
    }

    double loadBig = 0, deleteUndo = 0, deleteOnly = 0;
    std::size_t armyItems = 0;
    for (int run = 0; run < 3; ++run) {
        COpened o(big);
        const COobNode* army = o.session.Tree().FirstRoot();
        armyItems = SubtreeSize(army);
        const double start = Now();
        CSessionStep(o.session, "Delete").Delete(army);
        const double deleted = Now();
        o.session.Undo();
        const double t = Now() - start;
        deleteOnly = run ? std::min(deleteOnly, deleted - start) : deleted - start;
        deleteUndo = run ? std::min(deleteUndo, t) : t;
        loadBig = run ? std::min(loadBig, o.loadSeconds) : o.loadSeconds;
    }

    double loadSmall = Best(3, [&] { return COpened(small).loadSeconds; });
    double copyPaste = 0, copyOnly = 0;
    std::size_t corpsItems = 0;
    for (int run = 0; run < 3; ++run) {
        COpened o(small);
        const COobNode* corps = o.session.Tree().FirstRoot()->FirstChild();
        corpsItems = SubtreeSize(corps);
        o.session.Select(corps);
        const double start = Now();
        CopyItem(o.session);
        const double copied = Now();
        PasteNext(o.session);
        const double t = Now() - start;
        copyOnly = run ? std::min(copyOnly, copied - start) : copied - start;
        copyPaste = run ? std::min(copyPaste, t) : t;
    }

    // The big corps dragged to the army's first place (after a small corps that is put before it), against a cut
    // and a paste child there.
    const std::string corps = folder + "brondel-edit-bench-big-corps.oob";
    WriteArmy(corps, 100000, true);
    std::size_t movedItems = 0;
    const auto Prepared = [](COpened& o) {
        const COobNode* army = o.session.Tree().FirstRoot();
        CSessionStep(o.session, "Add").InsertFirst(army, nullptr, "Small corps", 0);
        return army;
    };
    const double drag = Best(3, [&] {
        COpened o(corps);
        const COobNode* army = Prepared(o);
        const COobNode* big = army->ChildAt(1);
        movedItems = SubtreeSize(big);
        const double start = Now();
        DropNode(o.session, big, army, DropPlace::Into, false);
        return Now() - start;
    });
    const double cutPaste = Best(3, [&] {
        COpened o(corps);
        const COobNode* army = Prepared(o);
        o.session.Select(army->ChildAt(1));
        const double start = Now();
        CutItem(o.session);
        o.session.Select(army);
        PasteChild(o.session);
        return Now() - start;
    });

    std::printf("%-44s %10s %10s %8s\n", "operation", "edit", "load", "ratio");
    std::printf("%-44s %9.3fms %9.2fms %8.4f\n",
                ("delete + undo, army of " + std::to_string(armyItems) + " items").c_str(), deleteUndo * 1e3,
                loadBig * 1e3, deleteUndo / loadBig);
    std::printf("%-44s %9.3fms %9.2fms %8.4f\n", "  of which the delete", deleteOnly * 1e3, loadBig * 1e3,
                deleteOnly / loadBig);
    std::printf("%-44s %9.3fms %9.2fms %8.4f\n",
                ("copy + paste, " + std::to_string(corpsItems) + " items").c_str(), copyPaste * 1e3,
                loadSmall * 1e3, copyPaste / loadSmall);
    std::printf("%-44s %9.3fms %9.2fms %8.4f\n", "  of which the copy", copyOnly * 1e3, loadSmall * 1e3,
                copyOnly / loadSmall);
    if (loadedMemory > 0) {
        const double ratio = static_cast<double>(cycledMemory) / static_cast<double>(loadedMemory);
        std::printf("memory of the army after 1,000 delete + undo / after its load: %.1f MB / %.1f MB = %.2f "
                    "(target <= 1.20) %s\n",
                    cycledMemory / 1e6, loadedMemory / 1e6, ratio, ratio <= 1.2 ? "met" : "MISSED");
    }
    std::printf("%-44s %9.3fms %9.2fms %8.4f  (target at most 1: %s)\n",
                ("drag, corps of " + std::to_string(movedItems) + " items").c_str(), drag * 1e3, cutPaste * 1e3,
                drag / cutPaste, drag <= cutPaste ? "met" : "MISSED");
    std::printf("%-44s %9.3fms\n", "  cut + paste of the same corps", cutPaste * 1e3);

    const std::string updated = folder + "brondel-edit-bench-update.oob";
    bench::WriteOobFile(updated, 300000);
    const CBulkTimes bulk = TimeBulkUpdate(updated);
    std::filesystem::remove(updated);
    std::printf("%-44s %9.3fms %9.2fms %8.4f\n",
                ("update from a spreadsheet, " + std::to_string(bulk.changed) + " units").c_str(), bulk.apply * 1e3,
                bulk.load * 1e3, bulk.apply / bulk.load);
    bool allMet = true;
    std::printf("%-44s %9.3fms\n", "  its undo", bulk.undo * 1e3);
    std::printf("%-44s %9.3fms\n", "  its redo", bulk.redo * 1e3);
    bench::Verdict("undo of the update / applying it", bulk.undo / bulk.apply, 2.0, allMet);
    bench::Verdict("redo of the update / applying it", bulk.redo / bulk.apply, 2.0, allMet);
    std::filesystem::remove(corps);
    std::filesystem::remove(big);
    std::filesystem::remove(small);
}
