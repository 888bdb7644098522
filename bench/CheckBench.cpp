// `brondel-cli check` and `deploy` against `wc -w` on the same order of battle: a generated file of 1,000,000
// lines (or as many as --lines says) and a catalogue of 999 keys. All run as whole processes with their output
// thrown away, in turns; the best of several runs of each is compared (check: at most 2x as long, 2.2x from
// 10,000,000 lines on; deploy, which also writes the whole file: at most 2.5x). Deploy streams what it writes, so
// its peak memory is at most check's + 16 MB. Makes its data in a temporary folder. Run a Release build.
// Usage: CheckBench [--quick] [--lines N] [path of brondel-cli]
#include "BenchProcess.h"
#include "OobBenchData.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

int main(int argc, char* argv[])
{
    bool quick = false;
    std::size_t lineCount = 1000000;
    std::string cli = BRONDEL_CLI;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0)
            quick = true;
        else if (std::strcmp(argv[i], "--lines") == 0 && i + 1 < argc)
            lineCount = std::strtoull(argv[++i], nullptr, 10);
        else
            cli = argv[i];
    }
    const int runs = quick ? 2 : 9;

    std::error_code ec;
    const auto dir = std::filesystem::temp_directory_path() / ("brondel-checkbench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir, ec);
    const std::string target = (dir / "bench.inf").string();
    const std::string oob = (dir / "bench.oob").string();
    auto catalogue = bench::MakeCatalogue(999);
    const std::size_t lines = bench::WriteOobFile(oob, lineCount);
    if (lines == 0 || !catalogue->SaveFile(target)) {
        std::fprintf(stderr, "CheckBench: cannot write the data in %s\n", dir.string().c_str());
        return 1;
    }

    const std::string copy = (dir / "copy.oob").string();
    const auto [checkRun, wcRun] =
        bench::BestInTurns({cli, "check", "--target", target, "--oob", oob}, {"wc", "-w", oob}, runs);
    const auto [deployRun, wcRun2] =
        bench::BestInTurns({cli, "deploy", "--target", target, "--oob", oob, copy}, {"wc", "-w", oob}, runs);
    const double check = checkRun.seconds;
    const double deploy = deployRun.seconds;
    const double wc = wcRun.seconds;
    const double wc2 = wcRun2.seconds;
    std::filesystem::remove_all(dir, ec);
    if (check < 0 || wc < 0 || deploy < 0 || wc2 < 0) {
        std::fprintf(stderr, "CheckBench: %s failed\n", check < 0 || deploy < 0 ? cli.c_str() : "wc -w");
        return 1;
    }
    const double words = std::min(wc, wc2);
    const double ratio = check / words;
    const double goal = lines >= 10000000 ? 2.2 : 2.0;
    const double deployRatio = deploy / words;
    std::printf("%zu lines, 999 keys, best of %d\n", lines, runs);
    std::printf("brondel-cli check  %8.1f ms\n", check * 1000);
    std::printf("brondel-cli deploy %8.1f ms\n", deploy * 1000);
    std::printf("wc -w              %8.1f ms\n", words * 1000);
    std::printf("check ratio %.2f (goal at most %.1f): %s\n", ratio, goal, ratio <= goal ? "met" : "MISSED");
    std::printf("deploy ratio %.2f (goal at most 2.5): %s\n", deployRatio, deployRatio <= 2.5 ? "met" : "MISSED");
    const double checkMb = static_cast<double>(checkRun.peakKb) / 1024;
    const double deployMb = static_cast<double>(deployRun.peakKb) / 1024;
    std::printf("peak memory: check %.1f MB, deploy %.1f MB (goal at most check + 16 MB): %s\n", checkMb, deployMb,
                deployMb <= checkMb + 16 ? "met" : "MISSED");
    return 0;
}
