// brondel-cli's loads against the floor program (bench/floor/ReadFloor: the file read in 1 MB blocks, its lines
// counted) on a generated order of battle with names as real files have them (longer than 15 characters, each
// with its own suffix) and a catalogue as small as the sample's: 1,000,000 lines, or as many as --lines says.
// Whole processes with their output thrown away, run in turns with the floor; the best of several runs of each.
// Targets: check at most 6x the floor (4x the stretch), deploy 7x, each text report 12x, export csv 10x; check's
// peak memory at most 140 bytes per item. Makes its data in a temporary folder. Run a Release build.
// With --idle S, check also runs after S seconds of doing nothing, as on a machine that went cold: its slowest
// such run at most 1.3x its best warm one. With --data DIR it only writes the data (bench.inf, bench.oob) into
// DIR and keeps it, to compare outputs by.
// Usage: FloorBench [--quick] [--lines N] [--idle S] [--data DIR]
#include "BenchProcess.h"
#include "OobBenchData.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Lines that stand for an item: all but the header and the Begin and End lines.
std::size_t ItemsIn(const std::string& path)
{
    std::ifstream in(path);
    std::string line;
    std::size_t items = 0;
    bool header = true;
    while (std::getline(in, line)) {
        const auto first = line.find_first_not_of('\t');
        const std::string word = first == std::string::npos ? std::string() : line.substr(first);
        if (!header && word != "Begin" && word != "End")
            ++items;
        header = false;
    }
    return items;
}

} // namespace

int main(int argc, char* argv[])
{
    bool quick = false;
    std::size_t lineCount = 1000000;
    std::string keep;
    unsigned idle = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0)
            quick = true;
        else if (std::strcmp(argv[i], "--lines") == 0 && i + 1 < argc)
            lineCount = std::strtoull(argv[++i], nullptr, 10);
        else if (std::strcmp(argv[i], "--idle") == 0 && i + 1 < argc)
            idle = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc)
            keep = argv[++i];
    }
    const int runs = quick ? 2 : 7;
    const std::string cli = BRONDEL_CLI;
    const std::string floor = BRONDEL_FLOOR;

    std::error_code ec;
    const auto dir = !keep.empty() ? std::filesystem::path(keep)
                                   : std::filesystem::temp_directory_path() /
                                         ("brondel-floorbench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir, ec);
    const std::string target = (dir / "bench.inf").string();
    const std::string oob = (dir / "bench.oob").string();
    const std::string out = (dir / "out").string();
    auto catalogue = bench::MakeCatalogue(11, 0);
    const std::size_t lines = bench::WriteOobFile(oob, lineCount, bench::NameStyle::SampleLike);
    if (lines == 0 || !catalogue->SaveFile(target)) {
        std::fprintf(stderr, "FloorBench: cannot write the data in %s\n", dir.string().c_str());
        return 1;
    }
    if (!keep.empty())
        return 0;
    const std::size_t items = ItemsIn(oob);

    struct CCase
    {
        const char* what;
        std::vector<std::string> words;
        double target;
    };
    const std::vector<std::string> files = {"--target", target, "--oob", oob};
    auto command = [&](std::vector<std::string> head, bool writes) {
        head.insert(head.begin(), cli);
        head.insert(head.end(), files.begin(), files.end());
        if (writes)
            head.push_back(out);
        return head;
    };
    const std::vector<CCase> cases = {
        {"check / floor", command({"check"}, false), 6},
        {"deploy / floor", command({"deploy"}, true), 7},
        {"report html / floor", command({"report", "html"}, true), 12},
        {"report dhtml / floor", command({"report", "dhtml"}, true), 12},
        {"report key / floor", command({"report", "key"}, true), 12},
        {"export csv / floor", command({"export", "csv"}, true), 10},
    };

    std::printf("%zu lines, %zu items, sample-like names, best of %d\n", lines, items, runs);
    bool allMet = true;
    double floorBest = 1e300;
    long checkPeakKb = 0;
    double checkSeconds = 0;
    for (const CCase& c : cases) {
        const auto [run, floorRun] = bench::BestInTurns(c.words, {floor, oob}, runs);
        if (run.seconds < 0 || floorRun.seconds < 0) {
            std::fprintf(stderr, "FloorBench: %s failed\n", run.seconds < 0 ? c.what : floor.c_str());
            std::filesystem::remove_all(dir, ec);
            return 1;
        }
        floorBest = std::min(floorBest, floorRun.seconds);
        if (&c == &cases.front()) {
            checkPeakKb = run.peakKb;
            checkSeconds = run.seconds;
        }
        std::printf("  %-22s %8.1f ms (floor %.1f ms)\n", c.what, run.seconds * 1000, floorRun.seconds * 1000);
        bench::Verdict(c.what, run.seconds / floorRun.seconds, c.target, allMet);
    }
    if (idle > 0) {
        double slowest = 0;
        for (int r = 0; r < (quick ? 2 : 4); ++r) {
            sleep(idle);
            const bench::CRun cold = bench::Run(cases.front().words);
            slowest = std::max(slowest, cold.seconds);
            std::printf("  check after %u idle seconds %8.1f ms (processor %.1f ms)\n", idle, cold.seconds * 1000,
                        cold.processor * 1000);
        }
        bench::Verdict("slowest check after idling / best warm", slowest / checkSeconds, 1.3, allMet);
    }
    std::filesystem::remove_all(dir, ec);
    bool stretch = true;
    bench::Verdict("check / best floor (stretch)", checkSeconds / floorBest, 4, stretch);
    const double perItem = static_cast<double>(checkPeakKb) * 1024 / static_cast<double>(items);
    bench::Verdict("bytes per item (check's peak memory)", perItem, 140, allMet);
    std::printf("%s\n", allMet ? "all targets met" : "some targets MISSED");
    return 0;
}
