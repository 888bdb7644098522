#include "foundation/SafeSave.h"

#include "foundation/ReadableFile.h"

#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int MaxLinkHops = 40;
constexpr std::size_t RandomPartLength = 6;

std::string FolderOf(const std::string& path)
{
    std::size_t cut = path.rfind('/');
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

// The path a save writes: the file a chain of symlinks ends at (which need not exist yet).
bool FollowLinks(std::string& path)
{
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return true;
        std::string target(PATH_MAX, '\0');
        ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= target.size())
            return false;
        target.resize(static_cast<std::size_t>(n));
        path = target[0] == '/' ? target : FolderOf(path) + target;
    }
    errno = ELOOP;
    return false;
}

// A file name leaves room for the temporary's tag and random part within the system's limit.
std::string TemporaryPrefix(const std::string& name)
{
    const std::size_t tag = std::char_traits<char>::length(SaveTemporaryTag);
    const std::size_t room = NAME_MAX - tag - RandomPartLength;
    return (name.size() > room ? name.substr(0, room) : name) + SaveTemporaryTag;
}

bool IsTemporaryOf(const char* entry, const std::string& prefix)
{
    const std::string e = entry;
    return e.size() == prefix.size() + RandomPartLength && e.compare(0, prefix.size(), prefix) == 0;
}

// A running save holds a lock on its temporary until it is renamed; one that nobody holds was left by a save
// that was killed.
void RemoveStaleTemporaries(const std::string& folder, const std::string& prefix)
{
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.empty() ? "." : folder.c_str()), &::closedir);
    if (!dir)
        return;
    const int dirFd = ::dirfd(dir.get());
    while (const dirent* entry = ::readdir(dir.get())) {
        if (!IsTemporaryOf(entry->d_name, prefix))
            continue;
        int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st;
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(dirFd, entry->d_name, 0);
        ::close(fd);
    }
}

std::string RandomPart()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937_64 random{std::random_device{}() ^ static_cast<std::uint64_t>(::getpid()) << 32};
    std::string part;
    for (std::size_t i = 0; i < RandomPartLength; ++i)
        part += letters[random() % (sizeof letters - 1)];
    return part;
}

// Creates and locks a new temporary; the kernel applies the umask to the mode, so the process's own is never
// changed. -1 with errno set when none can be made.
int CreateTemporary(const std::string& folder, const std::string& prefix, std::string& temp)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = folder + prefix + RandomPart();
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return -1;
        }
        // Another save's clean-up may have taken the new file for a stale one before it was locked.
        struct stat mine, named;
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &mine) == 0 && ::stat(temp.c_str(), &named) == 0 &&
            mine.st_ino == named.st_ino && mine.st_dev == named.st_dev)
            return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

bool WriteAll(int fd, std::string_view content)
{
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// The old file's owner and group where the process may give them (root, or a group it belongs to), then its
// mode, which a change of owner may have cut.
bool KeepAttributes(int fd, const struct stat& old)
{
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
    }
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

bool SyncFolder(const std::string& folder)
{
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
    int saved = errno;
    ::close(fd);
    errno = saved;
    return ok;
}

} // namespace

bool SaveFileSafely(const std::string& path, const std::string& content)
{
    return SaveFileInPieces(path, [&content](const CSavePieceSink& write) { return write(content); });
}

bool SaveFileInPieces(const std::string& path, const std::function<bool(const CSavePieceSink&)>& produce)
{
    if (path.empty()) {
        errno = ENOENT;
        return false;
    }
    if (SaveTargetIsNotRegular(path)) {
        errno = EINVAL;
        return false;
    }
    std::string target = path;
    if (!FollowLinks(target))
        return false;
    struct stat old;
    const bool exists = ::stat(target.c_str(), &old) == 0;
    const std::string folder = FolderOf(target);
    const std::string prefix = TemporaryPrefix(target.substr(folder.size()));
    RemoveStaleTemporaries(folder, prefix);

    std::string temp;
    int fd = CreateTemporary(folder, prefix, temp);
    if (fd < 0)
        return false;
    bool ok = (!exists || KeepAttributes(fd, old)) &&
              produce([fd](std::string_view piece) { return WriteAll(fd, piece); }) && ::fsync(fd) == 0 &&
              ::rename(temp.c_str(), target.c_str()) == 0;
    int saved = errno;
    // The lock is held until the rename is done, so no other save takes the temporary for a stale one.
    if (!ok)
        ::unlink(temp.c_str());
    if (::close(fd) != 0 && ok) {
        saved = errno;
        ok = false;
    }
    if (ok && !SyncFolder(folder)) {
        saved = errno;
        ok = false;
    }
    errno = saved;
    return ok;
}

bool SaveTargetIsNotRegular(const std::string& path)
{
    // What the path opens (the system follows links such as /dev/stdout to the open file itself) must be the
    // regular file the links' texts lead to; a pipe or a terminal behind such a link is refused.
    struct stat opened, named;
    if (::stat(path.c_str(), &opened) != 0)
        return false;
    std::string target = path;
    if (!S_ISREG(opened.st_mode) || !FollowLinks(target) || ::stat(target.c_str(), &named) != 0)
        return true;
    return named.st_ino != opened.st_ino || named.st_dev != opened.st_dev;
}

bool FileExists(const std::string& path)
{
    return IsReadableRegularFile(path);
}

bool PathTaken(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 || (errno != ENOENT && errno != ENOTDIR);
}
