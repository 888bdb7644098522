// Reading 16 MB of lines with each form of line end the reader accepts, against the same lines ended by "\n":
// every form must read within 1.2x of "\n". Two kinds of content: order-of-battle lines, and lines that are
// nothing but their end (where the cost per line end shows most). The files are written to a temporary folder;
// each form gets as many lines as the "\n" file, so the ratio compares the same work per line.
// Prints Google Benchmark's table, then each form's ratio against "\n" (fastest of nine repetitions each). Run a
// Release build.
#include "foundation/LineReader.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

struct CForm
{
    const char* name;
    std::string_view end;
};

const CForm forms[] = {{"LF", "\n"}, {"CRLF", "\r\n"}, {"CR", "\r"}, {"CRCRLF", "\r\r\n"}};

struct CContent
{
    const char* name;
    std::string_view line;
};

const CContent contents[] = {{"oob", "\t\t\tU 10 3 LI MK 0 0 1 1st Foot of the Line"}, {"empty", ""}};

constexpr std::size_t FileSize = 16u << 20;
constexpr int Repetitions = 9;

std::string WriteFile(const std::filesystem::path& folder, const CContent& content, const CForm& form)
{
    const std::size_t lines = FileSize / (content.line.size() + 1);
    std::string text;
    text.reserve(lines * (content.line.size() + form.end.size()));
    for (std::size_t i = 0; i < lines; ++i) {
        text += content.line;
        text += form.end;
    }
    const std::string path = (folder / (std::string(content.name) + "-" + form.name + ".txt")).string();
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    return path;
}

void ReadAll(benchmark::State& state, const std::string& path)
{
    std::size_t lines = 0;
    for (auto _ : state) {
        CLineReader in;
        in.Open(path);
        std::string_view line;
        std::size_t characters = 0;
        while (in.ReadLineView(line)) {
            characters += line.size();
            ++lines;
        }
        benchmark::DoNotOptimize(characters);
    }
    state.counters["lines/s"] = benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
}

// Keeps each benchmark's fastest repetition (time per iteration), by name, for the ratios: the one least
// disturbed by the rest of the machine.
double Fastest(const std::vector<double>& times)
{
    return times.empty() ? 0 : *std::min_element(times.begin(), times.end());
}

class CRatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Aggregate && run.aggregate_name == "fastest")
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> times;
};

std::string BenchName(const CContent& content, const CForm& form)
{
    return std::string("LineEnds/") + content.name + "/" + form.name;
}

} // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("brondel-lineends-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    for (const CContent& content : contents)
        for (const CForm& form : forms) {
            const std::string path = WriteFile(folder, content, form);
            benchmark::RegisterBenchmark(BenchName(content, form).c_str(),
                                         [path](benchmark::State& state) { ReadAll(state, path); })
                ->Unit(benchmark::kMillisecond)
                ->MinTime(0.2)
                ->Repetitions(Repetitions)
                ->ComputeStatistics("fastest", &Fastest)
                ->DisplayAggregatesOnly(true);
        }
    // The repetitions of all the forms are run in a shuffled order, so a busy moment of the machine does not fall
    // on one form only (a later flag on the command line can switch that off).
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    CRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::filesystem::remove_all(folder);

    std::printf("\nTime against \"\\n\" (target: at most 1.20)\n");
    bool within = true;
    for (const CContent& content : contents) {
        // A content or form left out by --benchmark_filter has no ratio.
        const auto base = reporter.times.find(BenchName(content, forms[0]));
        if (base == reporter.times.end() || base->second <= 0)
            continue;
        for (const CForm& form : forms) {
            const auto t = reporter.times.find(BenchName(content, form));
            if (t == reporter.times.end())
                continue;
            const double ratio = t->second / base->second;
            within = within && ratio <= 1.20;
            std::printf("  %-6s %-7s %6.2f\n", content.name, form.name, ratio);
        }
    }
    std::printf("%s\n", within ? "all within 1.20" : "NOT all within 1.20");
    return 0;
}
