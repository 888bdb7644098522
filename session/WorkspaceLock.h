#pragma once
// One editor per workspace. While a workspace is open, the file ".<workspace file name>.brondel-lock" beside its
// workspace file is held with an advisory lock of the system. The system lets go of it however the holder ends,
// so a lock file that nobody holds was left by an editor that was killed: it is taken over without a word.
// The file tells who holds it, one line per value, a name, a blank and the value:
//   user alice
//   host fieldpc
//   process 4242
//   started 1797638520
// (started: when the lock was taken, in seconds since 1970-01-01 UTC). Lines the reader does not know are skipped.
// The lock is that of the workspace file, whatever the name it was opened by: it lies beside the file that links
// lead to, under that file's name, and a file with more names in its folder is held while any of them is.
// Anything at the lock's name that is not a lock file this process can read (a folder, a link, another file's
// hard link, a file it may not open) counts as held by someone nobody can name: it is never written or removed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct CLockHolder
{
    std::string user;
    std::string host;
    unsigned long process = 0;
    std::int64_t started = 0;
    // The lock file, when it cannot be read: then nothing above is known.
    std::string unreadable;
};

// "<workspace path> is open in another Brondel (<user> on <host>, process <pid>, since <time>)."; for a lock that
// cannot be read "<workspace path> is held by someone we cannot name: its lock file <lock path> cannot be read."
std::string InUseText(const std::string& workspacePath, const CLockHolder& holder);

// A workspace of a folder that an editor (or brondel-cli) holds, or whose lock cannot be read.
struct CHeldWorkspace
{
    std::string workspace;
    CLockHolder holder;
};

class CWorkspaceLock
{
public:
    enum class Outcome : std::uint8_t
    {
        Taken,
        // A running editor (or brondel-cli) holds it.
        Held,
        // No lock file can be made there (a read-only folder, a name too long for the file system).
        Unavailable,
    };

    // ".<name>.brondel-lock" in the workspace file's folder; empty for an empty path.
    static std::string LockPathFor(const std::string& workspacePath);
    // Takes the lock of the workspace at workspacePath: Taken sets lock; Held tells who holds it in holder.
    static Outcome Take(const std::string& workspacePath, std::unique_ptr<CWorkspaceLock>& lock, CLockHolder& holder);
    // What the lock file says of its holder; fields it lacks stay empty (0).
    static CLockHolder ReadHolder(const std::string& lockPath);
    // The workspace file name a lock file's name stands for; empty for a name that is no lock file's.
    static std::string WorkspaceNameOf(const std::string& lockName);
    // The workspaces whose lock files in folder (ending in a separator) are held or cannot be read.
    static std::vector<CHeldWorkspace> HeldIn(const std::string& folder);

    // Lets go of the lock and removes the lock file.
    ~CWorkspaceLock();
    CWorkspaceLock(const CWorkspaceLock&) = delete;
    CWorkspaceLock& operator=(const CWorkspaceLock&) = delete;

    // This is the lock of the workspace at workspacePath (another spelling of the path or a link counts).
    bool Covers(const std::string& workspacePath) const;
    const std::string& LockPath() const { return path; }
    const CLockHolder& Holder() const { return holder; }

    // Made only by Take.
    class CTaken
    {
        friend class CWorkspaceLock;
        CTaken() = default;
    };
    CWorkspaceLock(CTaken, int descriptor, std::string lockPath, std::string workspacePath, CLockHolder self);

private:

    int fd;
    std::string path;
    std::string workspace; // resolved
    CLockHolder holder;
};
