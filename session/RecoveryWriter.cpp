#include "session/RecoveryWriter.h"

#include "foundation/FilePaths.h"
#include "foundation/Platform.h"
#include "foundation/SafeSave.h"

#include <algorithm>

CRecoveryWriter::~CRecoveryWriter()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    if (thread.joinable())
        thread.join();
}

void CRecoveryWriter::Write(std::string path, std::string text)
{
    Add({std::move(path), std::move(text)});
}

void CRecoveryWriter::Remove(std::string path)
{
    Add({std::move(path), std::nullopt});
}

void CRecoveryWriter::Add(CJob job)
{
    std::unique_lock<std::mutex> lock(mutex);
    // Whatever was still waiting for this file is out of date; a job already running finishes before this one.
    jobs.erase(std::remove_if(jobs.begin(), jobs.end(), [&job](const CJob& j) { return j.path == job.path; }),
               jobs.end());
    jobs.push_back(std::move(job));
    if (!thread.joinable())
        thread = std::thread([this] { Run(); });
    lock.unlock();
    wake.notify_one();
}

void CRecoveryWriter::Wait()
{
    std::unique_lock<std::mutex> lock(mutex);
    idle.wait(lock, [this] { return jobs.empty() && !busy; });
}

void CRecoveryWriter::Run()
{
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !jobs.empty(); });
        if (jobs.empty()) {
            // Stopping, with every job done.
            return;
        }
        CJob job = std::move(jobs.front());
        jobs.pop_front();
        busy = true;
        lock.unlock();
        Carry(job);
        // The text goes here, on this thread, not on the window's.
        job = CJob();
        lock.lock();
        busy = false;
        if (jobs.empty())
            idle.notify_all();
    }
}

void CRecoveryWriter::Carry(CJob& job)
{
    if (!job.text) {
        RemoveFile(job.path);
        return;
    }
    MakeFolder(FolderPart(job.path));
    // A copy that cannot be written is not reported: the user did not ask for it, and the next change tries again.
    SaveFileSafely(job.path, *job.text);
}
