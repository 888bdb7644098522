#pragma once
// A thread of its own that writes and removes recovery copies, so the window never waits for the disk. Jobs run in
// the order they were asked for; a job for a file replaces one for the same file that has not started yet, so only
// the latest copy is written and a copy removed never comes back.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class CRecoveryWriter
{
public:
    CRecoveryWriter() = default;
    // Finishes every job asked for first.
    ~CRecoveryWriter();
    CRecoveryWriter(const CRecoveryWriter&) = delete;
    CRecoveryWriter& operator=(const CRecoveryWriter&) = delete;

    // Writes text to path through the safe save, creating path's folder when it is missing.
    void Write(std::string path, std::string text);
    void Remove(std::string path);
    // Returns once every job asked for is done.
    void Wait();

private:
    struct CJob
    {
        std::string path;
        std::optional<std::string> text; // none: remove the file
    };
    void Add(CJob job);
    void Run();
    static void Carry(CJob& job);

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<CJob> jobs;
    bool busy = false;
    bool stopping = false;
    // Started with the first job: a session that never writes a copy has no thread.
    std::thread thread;
};
