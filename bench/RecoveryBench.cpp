// The recovery copy of a 1,000,000-line order of battle: the longest pause it adds to the window's thread after an
// edit (target: 50 ms at most), against making the whole text at once there, and the time its own thread then
// takes to write it; the first copy after the open is shown apart. Run a Release build.
// Usage: RecoveryBench [--quick] [--lines N]
#include "OobBenchData.h"

#include "model/OobTree.h"
#include "model/OrderOfBattle.h"
#include "model/ParsePrompts.h"
#include "session/RecoveryCopy.h"
#include "session/Session.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>

namespace {

double Now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct CCopyTimes
{
    int slices = 0;
    double longest = 0;  // the longest call of the idle time
    double window = 0;   // every call together
    double written = 0;  // from the last call until the copy is on disk
};

// One edit, then the idle time called as the window calls it, slice after slice.
// The copy's clock: the time now plus the pauses the benchmark pretends.
CRecoverySchedule::Clock::duration pretended{};

CCopyTimes CopyAfterEdit(CSession& session, CRecoveryCopy& copy)
{
    {
        CSessionStep step(session, "Delete");
        const COobNode* leaf = session.Tree().FirstRoot();
        while (leaf->FirstChild())
            leaf = leaf->FirstChild();
        step.Delete(leaf);
    }
    // The change is seen, then the user pauses long enough for the copy to be due.
    copy.Idle(session);
    pretended += CRecoverySchedule::IdleWait;
    CCopyTimes t;
    for (bool more = true; more;) {
        const double start = Now();
        more = copy.Idle(session);
        const double took = Now() - start;
        ++t.slices;
        t.longest = std::max(t.longest, took);
        t.window += took;
    }
    const double handed = Now();
    copy.Wait();
    t.written = Now() - handed;
    return t;
}


} // namespace

int main(int argc, char** argv)
{
    bool quick = false;
    std::size_t lineCount = 1000000;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0)
            quick = true;
        else if (std::strcmp(argv[i], "--lines") == 0 && i + 1 < argc)
            lineCount = std::strtoull(argv[++i], nullptr, 10);
    }
    const std::string folder = std::filesystem::temp_directory_path().string() + "/brondel-recovery-bench/";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder + "DATA");
    const std::string oobPath = folder + "DATA/big.oob";
    const std::size_t lines = bench::WriteOobFile(oobPath, quick ? std::min<std::size_t>(lineCount, 300000) : lineCount);

    CSilentPrompts prompts;
    CSession session(folder, prompts);
    auto keeper = std::make_unique<CRecoveryCopy>(folder + "DATA/");
    CRecoveryCopy& copy = *keeper;
    copy.SetClock([] { return CRecoverySchedule::Clock::now() + pretended; });
    session.Watch(std::move(keeper));
    COpenRequest request;
    request.workspace = std::make_unique<CWorkspace>();
    request.workspace->name = folder + "DATA/big.txt";
    request.workspace->OobFile = oobPath;
    request.catalogue = bench::MakeCatalogue(50);
    session.Open(std::move(request));
    const std::size_t copySize = [&] {
        std::string text;
        session.Oob()->WriteTree(text, session.Tree(), nullptr);
        return text.size();
    }();

    // The first copy also starts the writing thread and has no earlier copy to take its size from.
    CCopyTimes sliced = CopyAfterEdit(session, copy);
    const double firstLongest = sliced.longest;
    for (int run = 0; run < 4; ++run) {
        const CCopyTimes t = CopyAfterEdit(session, copy);
        sliced.longest = std::max(sliced.longest, t.longest);
        if (run == 0 || t.window < sliced.window) {
            sliced.window = t.window;
            sliced.slices = t.slices;
        }
        sliced.written = std::min(sliced.written, t.written);
    }
    // Before: the whole text made in one go on the window's thread.
    copy.SetSlice(std::numeric_limits<std::size_t>::max(), std::chrono::hours(1));
    double atOnce = 1e9;
    for (int run = 0; run < 3; ++run)
        atOnce = std::min(atOnce, CopyAfterEdit(session, copy).longest);

    std::printf("recovery copy of %zu lines (%zu items, %.1f MB of text)\n", lines, session.Tree().NodeCount(),
                static_cast<double>(copySize) / 1e6);
    std::printf("  %-44s %8.1f ms\n", "whole text at once on the window's thread", atOnce * 1e3);
    std::printf("  %-44s %8d\n", "slices per copy", sliced.slices);
    std::printf("  %-44s %8.1f ms\n", "longest pause of the first copy after the open", firstLongest * 1e3);
    std::printf("  %-44s %8.1f ms\n", "all slices of one copy together", sliced.window * 1e3);
    std::printf("  %-44s %8.1f ms\n", "writing thread, after the last slice", sliced.written * 1e3);
    bool allMet = true;
    std::puts("\nTargets:");
    bench::Verdict("longest pause of the window's thread, ms", sliced.longest * 1e3, 50, allMet);
    std::puts(allMet ? "\nAll targets met." : "\nSome targets missed.");
    session.Close();
    copy.Wait();
    std::filesystem::remove_all(folder);
    return 0;
}
