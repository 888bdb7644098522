#include "session/RecoveryWriter.h"

#include "foundation/FilePaths.h"
#include "foundation/Platform.h"
#include "foundation/SafeSave.h"
#include "session/RecoveryFile.h"

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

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

void CRecoveryWriter::Write(std::string path, std::string text, bool seal)
{
    Add({std::move(path), std::move(text), seal});
}

void CRecoveryWriter::Remove(std::string path)
{
    Add({std::move(path), std::nullopt, false});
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
        const bool done = Carry(job);
        const int error = errno;
        CFailure failure{job.path, job.text.has_value(), std::string()};
        if (!done)
            failure.reason = std::error_code(error, std::generic_category()).message();
        // The text goes here, on this thread, not on the window's.
        job = CJob();
        lock.lock();
        if (!done)
            failures.push_back(std::move(failure));
        busy = false;
        if (jobs.empty())
            idle.notify_all();
    }
}

std::vector<CRecoveryWriter::CFailure> CRecoveryWriter::TakeFailures()
{
    std::lock_guard<std::mutex> lock(mutex);
    return std::exchange(failures, {});
}

bool CRecoveryWriter::Carry(CJob& job)
{
    if (!job.text) {
        // Nothing there is nothing left behind.
        return RemoveFile(job.path) || !PathTaken(job.path);
    }
    if (job.seal)
        SealRecoveryText(*job.text);
    const std::string folder = FolderPart(job.path);
    if (!MakeFolder(folder)) {
        const int error = errno;
        // A missing parent, or a file in the folder's place: the save below could only fail the same way.
        CFileStatus status;
        if (!StatusOfPath(folder, status) || !status.folder) {
            errno = error;
            return false;
        }
    }
    return SaveFileSafely(job.path, *job.text);
}
