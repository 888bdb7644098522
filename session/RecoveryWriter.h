#pragma once
// A thread of its own that writes and removes recovery copies, so the window never waits for the disk. Jobs run in
// the order they were asked for; a job for a file replaces one for the same file that has not started yet, so only
// the latest copy is written and a copy removed never comes back. A job that fails is told to the window's thread.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class CRecoveryWriter
{
public:
    CRecoveryWriter() = default;
    // Finishes every job asked for first.
    ~CRecoveryWriter();
    CRecoveryWriter(const CRecoveryWriter&) = delete;
    CRecoveryWriter& operator=(const CRecoveryWriter&) = delete;

    // Writes text to path through the safe save, creating path's folder when it is missing; a recovery copy's
    // text is sealed first (its length and check filled in), on this thread.
    void Write(std::string path, std::string text, bool seal = false);
    void Remove(std::string path);
    // Returns once every job asked for is done.
    void Wait();

    struct CFailure
    {
        std::string path;
        bool write = false; // else a removal
        std::string reason; // the system's words
    };
    // The jobs that failed since the last call, oldest first.
    std::vector<CFailure> TakeFailures();

private:
    struct CJob
    {
        std::string path;
        std::optional<std::string> text; // none: remove the file
        bool seal = false;
    };
    void Add(CJob job);
    void Run();
    // False with errno telling why.
    static bool Carry(CJob& job);

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<CJob> jobs;
    std::vector<CFailure> failures;
    bool busy = false;
    bool stopping = false;
    // Started with the first job: a session that never writes a copy has no thread.
    std::thread thread;
};
