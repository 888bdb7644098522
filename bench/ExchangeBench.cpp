// The spreadsheet exchange on a large order of battle: the CSV export (text and file) and the update from that CSV
// (reading the file, matching every row and checking its values, and applying), timed against opening the same
// order of battle in a session as the editor and brondel-cli do. The update is timed on the unchanged export (no
// item changes) and on one in which every unit's strength changed. The data export (JSON) is timed in the session
// for information, and as `brondel-cli export json` against `brondel-cli check` of the same files, whole processes
// run in turns (target: at most 4x). Makes its own data in a temporary folder. Run a Release build.
// Usage: ExchangeBench [--quick]
#include "BenchProcess.h"
#include "OobBenchData.h"

#include "foundation/ReadableFile.h"
#include "foundation/SafeSave.h"
#include "model/Item.h"
#include "model/ParsePrompts.h"
#include "reports/CsvExport.h"
#include "reports/CsvImport.h"
#include "reports/ExportCommands.h"
#include "session/Session.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <time.h>
#include <tuple>
#include <unistd.h>

namespace {

// The processor time of the process: on a busy machine it varies far less than the clock, but leaves out the time
// spent waiting for the disk.
double CpuNow()
{
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct CTime
{
    double wall = 1e300;
    double cpu = 1e300;
};

// Runs f and keeps the fastest clock and processor times seen in best.
void Time(CTime& best, const std::function<void()>& f)
{
    const double cpu = CpuNow();
    const auto start = std::chrono::steady_clock::now();
    f();
    best.wall = std::min(best.wall, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    best.cpu = std::min(best.cpu, CpuNow() - cpu);
}

std::unique_ptr<CSession> OpenSession(const std::string& oobPath, CParsePrompts& prompts)
{
    auto session = std::make_unique<CSession>(std::string(), prompts);
    COpenRequest request;
    request.workspace = std::make_unique<CWorkspace>();
    request.workspace->OobFile = oobPath;
    request.catalogue = bench::MakeCatalogue(50);
    session->Open(std::move(request));
    return session;
}

// Every unit's strength one point less in the CSV text: the fourth field from "unit," on.
std::string EveryStrengthChanged(std::string csv)
{
    std::string out;
    out.reserve(csv.size());
    std::size_t at = 0;
    while (at < csv.size()) {
        std::size_t end = csv.find("\r\n", at);
        end = end == std::string::npos ? csv.size() : end + 2;
        std::string line = csv.substr(at, end - at);
        const std::size_t unit = line.find(",unit,");
        if (unit != std::string::npos) {
            // outline,depth,kind,key,name,type,weapon,strength: the strength follows four more commas.
            std::size_t p = unit + 6;
            for (int i = 0; i < 4; ++i)
                p = line.find(',', p) + 1;
            const std::size_t q = line.find(',', p);
            const int strength = std::stoi(line.substr(p, q - p));
            line.replace(p, q - p, std::to_string(strength > 0 ? strength - 1 : 1));
        }
        out += line;
        at = end;
    }
    return out;
}

struct CTimes
{
    CTime open, csvText, exportCsv, exportJson, updateSame, updateChanged, applyChanged;
    std::size_t rows = 0, changed = 0;
};

CTimes Measure(const std::string& folder, const std::string& oobPath, int runs)
{
    CTimes t;
    CSilentPrompts prompts;
    const std::string csvPath = folder + "/export.csv";
    const std::string jsonPath = folder + "/export.json";
    const std::string changedPath = folder + "/changed.csv";
    std::unique_ptr<CSession> session;
    for (int i = 0; i < runs; ++i) {
        session.reset();
        Time(t.open, [&] { session = OpenSession(oobPath, prompts); });
        // As the command writes it: made piece by piece and written through a temporary flushed to the disk. The
        // text alone is timed too (the rest depends on the disk).
        Time(t.csvText, [&] {
            std::size_t bytes = 0;
            WriteCsvExport(session->Tree(), [&bytes](std::string_view piece) {
                bytes += piece.size();
                return true;
            });
        });
        Time(t.exportCsv, [&] { WriteExportFile(ExportKind::Csv, *session, csvPath); });
    }
    std::string csv;
    ReadFailure why;
    ReadWholeFile(csvPath, csv, why);
    SaveFileSafely(changedPath, EveryStrengthChanged(csv));
    for (int i = 0; i < runs; ++i) {
        Time(t.updateSame, [&] {
            std::string text;
            ReadWholeFile(csvPath, text, why);
            CSpreadsheetUpdate update = ReadSpreadsheetUpdate(text, *session);
            t.rows = update.changes.size() + update.skipped.size();
            ApplySpreadsheetUpdate(*session, update);
        });
    }
    for (int i = 0; i < runs; ++i) {
        // A fresh tree each time, so every run changes the same items; the open is outside the clock.
        session.reset();
        session = OpenSession(oobPath, prompts);
        Time(t.updateChanged, [&] {
            std::string text;
            ReadWholeFile(changedPath, text, why);
            CSpreadsheetUpdate update = ReadSpreadsheetUpdate(text, *session);
            t.changed = update.changes.size();
            Time(t.applyChanged, [&] { ApplySpreadsheetUpdate(*session, update); });
        });
    }
    for (int i = 0; i < std::min(runs, 2); ++i)
        Time(t.exportJson, [&] { WriteExportFile(ExportKind::Json, *session, jsonPath); });
    for (const std::string& p : {csvPath, jsonPath, changedPath})
        std::remove(p.c_str());
    return t;
}

struct CJsonRuns
{
    bench::CRun check, exportJson, copy;
};

// The command-line export and check of the same target file and order of battle, in turns; each export writes a
// new file (the one before is removed outside the clock, as freeing its room is no part of the export). For
// comparison, the export's bytes copied to a new file flushed to the disk: what writing them costs at least.
CJsonRuns JsonAgainstCheck(const std::string& folder, const std::string& oobPath, int runs)
{
    const std::string target = folder + "/bench.inf";
    const std::string out = folder + "/cli-export.json";
    const std::string copy = folder + "/copy.json";
    CJsonRuns r;
    if (!bench::MakeCatalogue(50)->SaveFile(target))
        return r;
    std::tie(r.exportJson, r.check) =
        bench::BestInTurns({BRONDEL_CLI, "export", "json", "--target", target, "--oob", oobPath, out},
                           {BRONDEL_CLI, "check", "--target", target, "--oob", oobPath}, runs,
                           [&out] { std::remove(out.c_str()); });
    r.copy = bench::BestOf({"dd", "if=" + out, "of=" + copy, "bs=1M", "conv=fsync"}, std::min(runs, 3),
                           [&copy] { std::remove(copy.c_str()); });
    for (const std::string& p : {out, copy, target})
        std::remove(p.c_str());
    return r;
}

void Verdict(const char* what, const CTime& time, const CTime& load, double target, bool& allMet)
{
    const double ratio = time.wall / load.wall;
    const bool met = ratio <= target;
    allMet = allMet && met;
    std::printf("  %-40s %6.2f (%.2f)   (target <= %.2f)  %s\n", what, ratio, time.cpu / load.cpu, target,
                met ? "met" : "MISSED");
}

} // namespace

int main(int argc, char** argv)
{
    const bool quick = argc == 2 && std::strcmp(argv[1], "--quick") == 0;
    char folderTemplate[] = "/tmp/brondel-exchange-bench-XXXXXX";
    if (!::mkdtemp(folderTemplate)) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string folder = folderTemplate;
    const std::string oob = folder + "/large.oob";
    const std::size_t lines = bench::WriteOobFile(oob, quick ? 200000 : 1000000);
    const CTimes t = Measure(folder, oob, quick ? 2 : 6);
    const CJsonRuns cli = JsonAgainstCheck(folder, oob, quick ? 2 : 7);
    std::remove(oob.c_str());
    ::rmdir(folder.c_str());

    std::printf("%zu lines; the unchanged CSV changed or skipped %zu rows, the edited one changed %zu items\n", lines,
                t.rows, t.changed);
    std::printf("%-24s %10s %10s\n", "", "clock", "processor");
    auto row = [](const char* what, const CTime& time) {
        std::printf("  %-22s %8.1fms %8.1fms\n", what, time.wall * 1e3, time.cpu * 1e3);
    };
    row("open (load)", t.open);
    row("export CSV", t.exportCsv);
    row("  its text alone", t.csvText);
    row("export JSON", t.exportJson);
    row("update, unchanged CSV", t.updateSame);
    row("update, every unit", t.updateChanged);
    row("  its applying alone", t.applyChanged);
    bool allMet = true;
    std::puts("\nRatios by the clock (processor time in brackets):");
    Verdict("CSV export / load", t.exportCsv, t.open, 1.5, allMet);
    Verdict("update from the unchanged CSV / load", t.updateSame, t.open, 2.0, allMet);
    Verdict("update changing every unit / load", t.updateChanged, t.open, 2.0, allMet);
    if (cli.check.seconds > 0 && cli.exportJson.seconds > 0) {
        std::printf("\nbrondel-cli, best of turns        clock  processor\n");
        std::printf("  %-26s %8.1fms %8.1fms\n", "export json", cli.exportJson.seconds * 1e3,
                    cli.exportJson.processor * 1e3);
        std::printf("  %-26s %8.1fms %8.1fms\n", "check", cli.check.seconds * 1e3, cli.check.processor * 1e3);
        if (cli.copy.seconds > 0)
            std::printf("  %-26s %8.1fms   (dd conv=fsync: the disk's share)\n", "its bytes copied, flushed",
                        cli.copy.seconds * 1e3);
        std::printf("  JSON export / check by processor time: %.2f\n",
                    cli.exportJson.processor / cli.check.processor);
        bench::Verdict("JSON export / check (clock)", cli.exportJson.seconds / cli.check.seconds, 4.0, allMet);
    } else {
        std::puts("\nbrondel-cli export json or check failed");
        allMet = false;
    }
    std::puts(allMet ? "\nAll targets met." : "\nSome targets missed.");
    return 0;
}
