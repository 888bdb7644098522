/*
 * Keeps a workspace to one editor at a time by holding a system lock on a file beside it. Take
 * derives the lock path, locks the file, looks for the same workspace held under another hard-link
 * name, and only then writes the holder's record and hands out the lock object, whose destructor
 * removes the file. HeldIn and ReadHolder go the other way, from the lock files of a folder back
 * to workspaces and holders. The record only informs: a garbled one changes the message a user
 * sees, not whether the workspace counts as held.
 */
#include "session/WorkspaceLock.h"

#include "foundation/FilePaths.h"
#include "foundation/Platform.h"
#include "foundation/ReadableFile.h"
#include "session/FileIdentity.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>

namespace {

// A value goes on one line of the lock file.
std::string OneLine(const std::string& value)
{
    std::string line;
    // Control characters are dropped, line ends among them, so a value cannot spill onto a second
    // line and be read back as another field. The cast keeps bytes above 0x7F, which are negative
    // where char is signed, from being dropped too.
    for (char c : value)
        if (static_cast<unsigned char>(c) >= 0x20)
            line += c;
    return line;
}

std::string HolderText(const CLockHolder& holder)
{
    return "user " + OneLine(holder.user) + "\nhost " + OneLine(holder.host) + "\nprocess " +
           std::to_string(holder.process) + "\nstarted " + std::to_string(holder.started) + "\n";
}

const char* const Unknown = "unknown";

std::string OrUnknown(const std::string& value)
{
    return value.empty() ? Unknown : value;
}

const std::string LockSuffix = ".brondel-lock";

} // namespace

std::string CWorkspaceLock::WorkspaceNameOf(const std::string& lockName)
{
    // The size test comes first because the start position given to compare would wrap around for
    // a shorter name. It also refuses a name with nothing between dot and suffix: "..brondel-lock"
    // has 14 characters and fails, ".a.brondel-lock" has 15 and gives "a".
    if (lockName.size() <= LockSuffix.size() + 1 || lockName[0] != '.' ||
        lockName.compare(lockName.size() - LockSuffix.size(), LockSuffix.size(), LockSuffix) != 0)
        return {};
    return lockName.substr(1, lockName.size() - 1 - LockSuffix.size());
}

namespace {

CLockHolder Unnamed(const std::string& lockPath)
{
    CLockHolder holder;
    holder.unreadable = lockPath;
    return holder;
}

// Another name of the workspace file in its folder (a hard link) whose lock is held.
bool HeldUnderAnotherName(const std::string& workspace, const std::string& ownLock, CLockHolder& holder)
{
    CFileStatus status;
    // With a single link there is no other name to look for, which spares the folder scan on most
    // file systems' ordinary files.
    if (!StatusOfPath(workspace, status) || status.links < 2)
        return false;
    // The caller has already taken ownLock, so that entry must not count as a rival. Only names in
    // the same folder are found; a hard link in another folder is not.
    for (const CHeldWorkspace& held : CWorkspaceLock::HeldIn(FolderPart(workspace)))
        if (CWorkspaceLock::LockPathFor(held.workspace) != ownLock && SameFile(held.workspace, workspace)) {
            holder = held.holder;
            return true;
        }
    return false;
}

} // namespace

std::string InUseText(const std::string& workspacePath, const CLockHolder& holder)
{
    if (!holder.unreadable.empty())
        return workspacePath + " is held by someone we cannot name: its lock file " + holder.unreadable +
               " cannot be read.";
    // A start time of 0 means the record had none, so it is shown as unknown and not as a date in
    // 1970.
    const std::string since = holder.started > 0 ? LocalTimeText(holder.started) : std::string();
    return workspacePath + " is open in another Brondel (" + OrUnknown(holder.user) + " on " +
           OrUnknown(holder.host) + ", process " + (holder.process ? std::to_string(holder.process) : Unknown) +
           ", since " + OrUnknown(since) + ").";
}

std::string CWorkspaceLock::LockPathFor(const std::string& workspacePath)
{
    // A path that ends in a separator names no file; Take turns the empty result into Unavailable.
    if (FileNamePart(workspacePath).empty())
        return {};
    const std::string resolved = ResolvedPath(workspacePath);
    return FolderPart(resolved) + "." + FileNamePart(resolved) + LockSuffix;
}

std::vector<CHeldWorkspace> CWorkspaceLock::HeldIn(const std::string& folder)
{
    std::vector<CHeldWorkspace> held;
    for (const std::string& name : FileNamesIn(folder)) {
        const std::string workspace = WorkspaceNameOf(name);
        if (workspace.empty())
            continue;
        const std::string lockPath = folder + name;
        // A held lock is listed with its record, and one that is no readable regular file is
        // listed without a holder. What remains, a readable file that nobody holds, is a leftover
        // and is left out.
        if (IsFileLockHeld(lockPath))
            held.push_back({folder + workspace, ReadHolder(lockPath)});
        else if (!IsReadableRegularFile(lockPath))
            held.push_back({folder + workspace, Unnamed(lockPath)});
    }
    return held;
}

CWorkspaceLock::Outcome CWorkspaceLock::Take(const std::string& workspacePath, std::unique_ptr<CWorkspaceLock>& lock,
                                             CLockHolder& holder)
{
    // Any lock the caller still has in this pointer is released first, and the pointer stays null
    // for every outcome but Taken.
    lock.reset();
    const std::string lockPath = LockPathFor(workspacePath);
    // The lock's name is 14 characters longer than the workspace's, so a workspace name that is
    // valid itself can still have a lock name that is too long.
    if (lockPath.empty() || FileNamePart(lockPath).size() > LongestFileName)
        return Outcome::Unavailable;
    bool held = false, foreign = false;
    const int fd = TakeFileLock(lockPath, held, &foreign);
    if (fd < 0) {
        if (!held)
            return Outcome::Unavailable;
        holder = foreign ? Unnamed(lockPath) : ReadHolder(lockPath);
        return Outcome::Held;
    }
    const std::string resolved = ResolvedPath(workspacePath);
    // Taken first, then looked for under the file's other names: of two editors opening it by two names at once,
    // at least one sees the other.
    if (HeldUnderAnotherName(resolved, lockPath, holder)) {
        // A refused attempt gives back the lock it has just taken, or it would itself keep the
        // workspace blocked.
        RemoveLockedFile(fd, lockPath);
        return Outcome::Held;
    }
    CLockHolder self{CurrentUserName(), ComputerName(), CurrentProcessId(), static_cast<std::int64_t>(std::time(nullptr)), {}};
    // Others learn who holds it from the file; a record that cannot be written still keeps them out.
    ReplaceLockedContent(fd, HolderText(self));
    // make_unique needs a public constructor; the CTaken argument, which only this class can
    // create, keeps it to Take.
    lock = std::make_unique<CWorkspaceLock>(CTaken{}, fd, lockPath, resolved, std::move(self));
    return Outcome::Taken;
}

CLockHolder CWorkspaceLock::ReadHolder(const std::string& lockPath)
{
    CLockHolder holder;
    std::string text;
    ReadFailure why;
    if (!ReadWholeFile(lockPath, text, why))
        return holder;
    // A last line without a line end is read as well: end then becomes the text's size, and at
    // passes it and ends the loop.
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t blank = line.find(' ');
        if (blank == std::string::npos)
            continue;
        // Only the first blank splits the line, so "host field pc" gives "field pc". A repeated
        // name overwrites the earlier value, and a number that does not parse becomes 0, which
        // InUseText shows as unknown.
        const std::string name = line.substr(0, blank), value = line.substr(blank + 1);
        if (name == "user")
            holder.user = value;
        else if (name == "host")
            holder.host = value;
        else if (name == "process")
            holder.process = std::strtoul(value.c_str(), nullptr, 10);
        else if (name == "started")
            holder.started = std::strtoll(value.c_str(), nullptr, 10);
    }
    return holder;
}

CWorkspaceLock::CWorkspaceLock(CTaken, int descriptor, std::string lockPath, std::string workspacePath,
                               CLockHolder self)
    : fd(descriptor), path(std::move(lockPath)), workspace(std::move(workspacePath)), holder(std::move(self))
{
}

CWorkspaceLock::~CWorkspaceLock()
{
    RemoveLockedFile(fd, path);
}

bool CWorkspaceLock::Covers(const std::string& workspacePath) const
{
    // Comparing the open lock file with whatever now lies at the path's lock name settles other
    // spellings and symbolic links without comparing text.
    CFileStatus mine, named;
    if (StatusOfDescriptor(fd, mine) && StatusOfPath(LockPathFor(workspacePath), named) &&
        mine.device == named.device && mine.number == named.number)
        return true;
    // Another name of the same file (a hard link beside it).
    return CFileIdentity::Of(workspace).present && SameFile(workspace, workspacePath);
}
