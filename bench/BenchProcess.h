#pragma once
// Programs run as whole processes for the benchmarks that time them against each other.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

struct CRun
{
    double seconds = -1;  // negative when the program failed
    long peakKb = 0;      // the most memory it held
    double processor = 0; // its processor time, user and system
};

inline double SecondsOf(const timeval& t)
{
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
}

// The program with its arguments, its output going to /dev/null.
inline CRun Run(const std::vector<std::string>& command)
{
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    // The child would write out what the parent's streams hold yet when it reopens them.
    std::fflush(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0)
        return {};
    if (child == 0) {
        if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr))
            _exit(127);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), usage.ru_maxrss,
            SecondsOf(usage.ru_utime) + SecondsOf(usage.ru_stime)};
}

// Best times (and the largest peaks) of a and b, run in turns so that both meet the same load of a busy machine;
// a negative time when one fails. before, when given, runs untimed before each run of a.
inline std::pair<CRun, CRun> BestInTurns(const std::vector<std::string>& a, const std::vector<std::string>& b, int runs,
                                  const std::function<void()>& before = {})
{
    CRun bestA{1e300, 0};
    CRun bestB{1e300, 0};
    for (int r = 0; r < runs; ++r) {
        if (before)
            before();
        const CRun ra = Run(a);
        const CRun rb = Run(b);
        if (ra.seconds < 0 || rb.seconds < 0)
            return {ra.seconds < 0 ? ra : bestA, rb.seconds < 0 ? rb : bestB};
        bestA = {std::min(bestA.seconds, ra.seconds), std::max(bestA.peakKb, ra.peakKb),
                 r == 0 ? ra.processor : std::min(bestA.processor, ra.processor)};
        bestB = {std::min(bestB.seconds, rb.seconds), std::max(bestB.peakKb, rb.peakKb),
                 r == 0 ? rb.processor : std::min(bestB.processor, rb.processor)};
    }
    return {bestA, bestB};
}

// The best time of a alone, as above.
inline CRun BestOf(const std::vector<std::string>& a, int runs, const std::function<void()>& before = {})
{
    CRun best{1e300, 0, 1e300};
    for (int r = 0; r < runs; ++r) {
        if (before)
            before();
        const CRun ra = Run(a);
        if (ra.seconds < 0)
            return ra;
        best = {std::min(best.seconds, ra.seconds), std::max(best.peakKb, ra.peakKb),
                std::min(best.processor, ra.processor)};
    }
    return best;
}

} // namespace bench
