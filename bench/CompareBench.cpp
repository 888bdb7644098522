// `brondel-cli diff` of two orders of battle of 1,000,000 lines (or as many as --lines says) against `check` of
// one (goal: at most 3x as long), and `merge` of three against `check` of one (goal: at most 4x). The second and
// third files change strengths, names and places of items spread over the whole file. All run as whole processes
// in turns, best of several. Makes its data in a temporary folder. Run a Release build.
// Usage: CompareBench [--quick] [--lines N] [path of brondel-cli]
#include "BenchProcess.h"
#include "OobBenchData.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The file with every n-th unit line changed by change(line); false when it cannot be written.
template <class Change>
bool WriteChanged(const std::string& from, const std::string& to, std::size_t n, Change change)
{
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary);
    std::string line;
    std::size_t units = 0;
    while (std::getline(in, line)) {
        const std::size_t text = line.find_first_not_of('\t');
        if (text != std::string::npos && line.compare(text, 2, "U ") == 0 && ++units % n == 0)
            change(line, text);
        out << line << '\n';
    }
    return static_cast<bool>(out);
}

} // namespace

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
    const int runs = quick ? 2 : 7;

    std::error_code ec;
    const char* keep = std::getenv("COMPAREBENCH_DIR"); // a folder to leave the data in, to look at it
    const auto dir = keep ? std::filesystem::path(keep)
                          : std::filesystem::temp_directory_path() / ("brondel-comparebench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir, ec);
    const std::string target = (dir / "bench.inf").string();
    const std::string base = (dir / "base.oob").string();
    const std::string ours = (dir / "ours.oob").string();
    const std::string theirs = (dir / "theirs.oob").string();
    const std::string merged = (dir / "merged.oob").string();
    auto catalogue = bench::MakeCatalogue(999);
    const std::size_t lines = bench::WriteOobFile(base, lineCount);
    // OURS: a strength changed in every 100th unit (10 to 110, 4 to 14); THEIRS: a name in every 150th.
    const bool written =
        lines > 0 && catalogue->SaveFile(target) &&
        WriteChanged(base, ours, 100, [](std::string& line, std::size_t at) { line.insert(at + 2, "1"); }) &&
        WriteChanged(base, theirs, 150, [](std::string& line, std::size_t) { line += " Veterans"; });
    if (!written) {
        std::fprintf(stderr, "CompareBench: cannot write the data in %s\n", dir.string().c_str());
        return 1;
    }

    const auto [diffRun, checkRun] = bench::BestInTurns(
        {"sh", "-c", "\"$0\" diff --target \"$1\" \"$2\" \"$3\"; [ $? -eq 1 ]", cli, target, base, ours},
        {cli, "check", "--target", target, "--oob", base}, runs);
    const auto [mergeRun, checkRun2] = bench::BestInTurns(
        {cli, "merge", "--target", target, base, ours, theirs, "-o", merged},
        {cli, "check", "--target", target, "--oob", base}, runs);
    if (!keep)
        std::filesystem::remove_all(dir, ec);
    if (diffRun.seconds < 0 || mergeRun.seconds < 0 || checkRun.seconds < 0 || checkRun2.seconds < 0) {
        std::fprintf(stderr, "CompareBench: %s failed\n", cli.c_str());
        return 1;
    }
    const double check = std::min(checkRun.seconds, checkRun2.seconds);
    std::printf("%zu lines, 999 keys, best of %d\n", lines, runs);
    std::printf("brondel-cli check %8.1f ms\n", check * 1000);
    std::printf("brondel-cli diff  %8.1f ms\n", diffRun.seconds * 1000);
    std::printf("brondel-cli merge %8.1f ms\n", mergeRun.seconds * 1000);
    bool met = true;
    bench::Verdict("diff / check", diffRun.seconds / check, 3.0, met);
    bench::Verdict("merge / check", mergeRun.seconds / check, 4.0, met);
    return 0;
}
