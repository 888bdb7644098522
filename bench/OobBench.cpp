// Loading, saving and totalling large orders of battle, timed against a plain pass that reads the same file line
// by line and splits it on blanks. Makes its own data in a temporary folder; prints the times and the ratios
// that have targets. "alloc" is the part no load can avoid: creating an item of each line's kind and a tree node
// for it, with nothing parsed. Run a Release build. Usage: OobBench [--quick]
// OobBench --load-only KEYS RUNS times the baseline and the load of the largest file alone, in turns (for a
// profiler, and for comparing two builds quickly).
#include "OobBenchData.h"

#include "foundation/LineReader.h"
#include "model/Item.h"
#include "model/OobTree.h"
#include "model/OrderOfBattle.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

double Seconds(const std::function<void()>& f)
{
    auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The fastest of several runs: the least disturbed by the rest of the machine.
double Best(int runs, const std::function<void()>& f)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i)
        best = std::min(best, Seconds(f));
    return best;
}

// A tree just taken down leaves hundreds of thousands of small free blocks, which the allocator sorts at the next
// large allocation; without this, the first pass after it (the baseline, whose line buffer is such an allocation)
// paid for that inside its clock. One large allocation outside the clock takes the cost. The memory itself stays
// with the process, as it does in the editor between two loads.
void SettleHeap()
{
    void* volatile block = std::malloc(1 << 16);
    std::free(block);
}

// What any reader of the file must do at least: read it line by line and split every line into its fields.
std::size_t BaselinePass(const std::string& path)
{
    CLineReader in;
    in.Open(path);
    std::string line;
    std::vector<std::string> fields;
    std::size_t total = 0;
    while (in.ReadLine(line)) {
        fields.clear();
        std::size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
                ++i;
            std::size_t start = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t')
                ++i;
            if (i > start)
                fields.emplace_back(line, start, i - start);
        }
        total += fields.size();
    }
    return total;
}

std::size_t Load(const std::string& path, CCatalogue& catalogue, COobTree& tree)
{
    COrderOfBattle oob;
    oob.catalogue = &catalogue;
    oob.LoadFile(path, tree);
    return tree.NodeCount();
}

struct CLoadTimes
{
    double baseline = 0;
    double load = 0;
    double save = 0;
    double totals = 0;
    double numbering = 0;
    double floor = 0; // creating the items and nodes alone
    double reopen = 0; // loading the file again while it is loaded: the new tree read, the old one freed
    std::size_t items = 0;
};

CLoadTimes Measure(const std::string& oobPath, const std::string& savePath, unsigned keys, int runs)
{
    CLoadTimes t;
    auto catalogue = bench::MakeCatalogue(keys);
    std::size_t sink = 0;
    // Baseline and load take turns, so a busy moment of the machine does not fall on one of them only; the
    // fastest run of each counts. Only the load is timed: the tree is taken down outside the clock, and the heap
    // settled after it, so that neither pass pays for what the one before left.
    t.baseline = t.load = 1e300;
    for (int i = 0; i < runs; ++i) {
        SettleHeap();
        t.baseline = std::min(t.baseline, Seconds([&] { sink += BaselinePass(oobPath); }));
        auto loaded = std::make_unique<COobTree>();
        t.load = std::min(t.load, Seconds([&] { t.items = Load(oobPath, *catalogue, *loaded); }));
    }
    // Re-opening as the editor does: the new tree is read beside the open one, which then takes its content.
    {
        COobTree open;
        Load(oobPath, *catalogue, open);
        t.reopen = 1e300;
        for (int i = 0; i < runs; ++i) {
            SettleHeap();
            t.reopen = std::min(t.reopen, Seconds([&] {
                COobTree next;
                Load(oobPath, *catalogue, next);
                open.TakeContent(next);
            }));
        }
    }
    COobTree tree;
    COrderOfBattle oob;
    oob.catalogue = catalogue.get();
    oob.LoadFile(oobPath, tree);
    t.save = Best(runs, [&] { oob.SaveFile(savePath, tree); });
    double total = 0;
    t.totals = Best(runs, [&] {
        for (const COobNode* n = tree.FirstRoot(); n; n = n->NextSibling())
            total += n->Item()->GetTotal(&tree, n, AllItems, CostTotal);
    });
    t.numbering = Best(runs, [&] { oob.NumberLeaders(tree); });
    // What the load cannot do without: an item of each line's kind and a node for it, in a new tree.
    std::vector<std::uint8_t> kinds;
    WalkSubtree(tree.Root(),
                [&kinds](const COobNode* n, int) { kinds.push_back(static_cast<std::uint8_t>(n->Item()->Kind())); });
    t.floor = 1e300;
    for (int i = 0; i < runs; ++i) {
        auto bare = std::make_unique<COobTree>();
        t.floor = std::min(t.floor, Seconds([&] {
            for (std::uint8_t kind : kinds)
                bare->InsertLast(nullptr, CreateItem(kind), 0);
        }));
    }
    if (sink == 0 || total < 0)
        std::puts("(nothing read)");
    return t;
}

// Peak resident memory of a fresh process that loads the file (with a 50-key catalogue), in bytes.
long PeakMemoryOfLoad(const char* self, const std::string& oobPath, std::size_t& items)
{
    int pipefd[2];
    if (::pipe(pipefd) != 0)
        return -1;
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipefd[1], 1);
        ::execl(self, self, "--peak", oobPath.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    ::close(pipefd[1]);
    char buffer[128] = {};
    ssize_t n = ::read(pipefd[0], buffer, sizeof buffer - 1);
    ::close(pipefd[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    long peak = -1;
    unsigned long long count = 0;
    if (n > 0 && std::sscanf(buffer, "%ld %llu", &peak, &count) == 2)
        items = count;
    return peak;
}

int PeakMain(const char* oobPath)
{
    auto catalogue = bench::MakeCatalogue(50);
    COobTree tree;
    std::size_t items = Load(oobPath, *catalogue, tree);
    // VmHWM is this process's own peak; ru_maxrss would also count what the parent had when it forked.
    long peakKb = -1;
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "VmHWM: %ld kB", &peakKb) == 1)
                break;
        std::fclose(status);
    }
    std::printf("%ld %llu\n", peakKb * 1024L, static_cast<unsigned long long>(items));
    return 0;
}


long MinorFaults()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The baseline and the load of the largest file in turns, nothing else; prints the fastest of each.
int LoadOnlyMain(const std::string& oobPath, unsigned keys, int runs)
{
    auto catalogue = bench::MakeCatalogue(keys);
    double baseline = 1e300;
    double load = 1e300;
    long faults = std::numeric_limits<long>::max();
    std::size_t sink = 0;
    for (int i = 0; i < runs; ++i) {
        SettleHeap();
        baseline = std::min(baseline, Seconds([&] { sink += BaselinePass(oobPath); }));
        auto loaded = std::make_unique<COobTree>();
        const long faultsBefore = MinorFaults();
        load = std::min(load, Seconds([&] { sink += Load(oobPath, *catalogue, *loaded); }));
        faults = std::min(faults, MinorFaults() - faultsBefore);
    }
    std::printf("%u keys: baseline %.1fms LoadFile %.1fms load/base %.3f, page faults in a load %ld%s\n", keys,
                baseline * 1e3, load * 1e3, load / baseline, faults, sink == 0 ? " (nothing read)" : "");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--peak") == 0)
        return PeakMain(argv[2]);
    const bool quick = argc == 2 && std::strcmp(argv[1], "--quick") == 0;
    const bool loadOnly = argc == 4 && std::strcmp(argv[1], "--load-only") == 0;

    char folderTemplate[] = "/tmp/brondel-bench-XXXXXX";
    if (!::mkdtemp(folderTemplate)) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string folder = folderTemplate;
    const std::string small = folder + "/100k.oob";
    const std::string large = folder + "/1m.oob";
    const std::string saved = folder + "/saved.oob";
    if (loadOnly) {
        bench::WriteOobFile(large, 1000000);
        const int result = LoadOnlyMain(large, static_cast<unsigned>(std::atoi(argv[2])), std::atoi(argv[3]));
        std::remove(large.c_str());
        ::rmdir(folder.c_str());
        return result;
    }
    const std::size_t smallLines = bench::WriteOobFile(small, 100000);
    const std::size_t largeLines = bench::WriteOobFile(large, quick ? 300000 : 1000000);

    std::printf("%-10s %6s %9s %9s %10s %9s %9s %9s %9s %10s %10s\n", "lines", "keys", "items", "baseline",
                "LoadFile", "SaveFile", "GetTotal", "Numbers", "alloc", "load/base", "alloc/base");
    CLoadTimes results[2][2];
    const std::string files[2] = {small, large};
    const std::size_t lines[2] = {smallLines, largeLines};
    const unsigned keyCounts[2] = {50, 999};
    for (int f = 0; f < 2; ++f)
        for (int k = 0; k < 2; ++k) {
            CLoadTimes& t = results[f][k];
            t = Measure(files[f], saved, keyCounts[k], f == 0 ? 15 : 11);
            std::printf("%-10zu %6u %9zu %7.1fms %8.1fms %7.1fms %7.1fms %7.1fms %7.1fms %10.2f %10.2f\n",
                        lines[f], keyCounts[k], t.items, t.baseline * 1e3, t.load * 1e3, t.save * 1e3,
                        t.totals * 1e3, t.numbering * 1e3, t.floor * 1e3, t.load / t.baseline,
                        t.floor / t.baseline);
        }

    std::size_t peakItems = 0;
    long peak = PeakMemoryOfLoad("/proc/self/exe", large, peakItems);
    std::remove(small.c_str());
    std::remove(large.c_str());
    std::remove(saved.c_str());
    ::rmdir(folder.c_str());

    bool allMet = true;
    std::puts("\nRatios:");
    using bench::Verdict;
    Verdict("LoadFile / baseline, 50 keys, largest file", results[1][0].load / results[1][0].baseline, 1.8, allMet);
    Verdict("LoadFile / baseline, 999 keys, largest file", results[1][1].load / results[1][1].baseline, 1.8, allMet);
    Verdict("re-open while open / fresh load, 999 keys, largest", results[1][1].reopen / results[1][1].load, 1.15,
            allMet);
    for (int k = 0; k < 2; ++k) {
        double perLineSmall = results[0][k].load / static_cast<double>(lines[0]);
        double perLineLarge = results[1][k].load / static_cast<double>(lines[1]);
        std::string what = "per-line load, largest / 100k lines, " + std::to_string(keyCounts[k]) + " keys";
        Verdict(what.c_str(), perLineLarge / perLineSmall, 1.3, allMet);
    }
    if (peak > 0 && peakItems > 0) {
        std::string what = "peak memory per item, bytes (" + std::to_string(peakItems) + " items)";
        Verdict(what.c_str(), static_cast<double>(peak) / static_cast<double>(peakItems), 170, allMet);
    } else {
        std::puts("  peak memory: not measured");
        allMet = false;
    }
    std::puts(allMet ? "\nAll targets met." : "\nSome targets missed.");
    return 0;
}
