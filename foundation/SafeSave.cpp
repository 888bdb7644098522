#include "foundation/SafeSave.h"

#include "foundation/Platform.h"
#include "foundation/ReadableFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <random>
#include <system_error>
#include <thread>

namespace {

constexpr int MaxLinkHops = 40;
constexpr std::size_t RandomPartLength = 6;

std::string FolderOf(const std::string& path)
{
    std::size_t cut = path.find_last_of(PathSeparators);
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

// The path a save writes: the file a chain of symlinks ends at (which need not exist yet).
bool FollowLinks(std::string& path)
{
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        std::string target;
        const int link = ReadSymbolicLink(path, target);
        if (link <= 0)
            return link == 0;
        path = target[0] == '/' ? target : FolderOf(path) + target;
    }
    errno = ELOOP;
    return false;
}

// A file name leaves room for the temporary's tag and random part within the system's limit.
std::string TemporaryPrefix(const std::string& name)
{
    const std::size_t tag = std::char_traits<char>::length(SaveTemporaryTag);
    const std::size_t room = LongestFileName - tag - RandomPartLength;
    return (name.size() > room ? name.substr(0, room) : name) + SaveTemporaryTag;
}

bool IsTemporaryOf(const std::string& entry, const std::string& prefix)
{
    return entry.size() == prefix.size() + RandomPartLength && entry.compare(0, prefix.size(), prefix) == 0;
}

// Temporaries that no running save holds were left by a save that was killed.
void RemoveStaleTemporaries(const std::string& folder, const std::string& prefix)
{
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (IsTemporaryOf(name, prefix))
            RemoveUnlockedTemporary(folder + name);
    }
}

std::string RandomPart()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // One per thread: recovery copies are saved beside the window's own saves.
    static thread_local std::mt19937_64 random{std::random_device{}() ^
                                               static_cast<std::uint64_t>(CurrentProcessId()) << 32};
    std::string part;
    for (std::size_t i = 0; i < RandomPartLength; ++i)
        part += letters[random() % (sizeof letters - 1)];
    return part;
}

// Creates and locks a new temporary; -1 with errno set when none can be made.
int CreateTemporary(const std::string& folder, const std::string& prefix, std::string& temp)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = folder + prefix + RandomPart();
        int fd = CreateLockedTemporary(temp);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

// This process as the mode bits see it; none where the system has no such ids (Windows).
std::optional<CWriter> ThisProcess()
{
    CWriter writer{0, {}};
    if (!CurrentUserAndGroups(writer.user, writer.groups))
        return std::nullopt;
    return writer;
}

bool LetsWrite(const std::string& path, const std::optional<CWriter>& writer, bool folder)
{
    CFileStatus st;
    if (!StatusOfPath(path, st) || (folder && !st.folder))
        return true; // the save itself fails and tells why
    if (!writer)
        return folder || MayWriteFile(path);
    return ModeLetsWrite({st.mode, st.owner, st.group}, *writer, folder);
}

} // namespace

bool ModeLetsWrite(const CModeOwner& file, const CWriter& writer, bool folder)
{
    // The POSIX bits by their values, so the rule is the same on every system: write 0222, search 0111.
    constexpr unsigned AnyWrite = 0222, OtherWrite = 02, OtherSearch = 01;
    if (writer.user == 0)
        return (file.mode & AnyWrite) != 0;
    int shift = 0;
    if (writer.user == file.owner)
        shift = 6;
    else if (std::find(writer.groups.begin(), writer.groups.end(), file.group) != writer.groups.end())
        shift = 3;
    const unsigned wanted = folder ? (OtherWrite | OtherSearch) : OtherWrite;
    return ((file.mode >> shift) & wanted) == wanted;
}

SaveRefusal SaveRefusalOf(const std::string& path, std::string* folderOut)
{
    if (SaveTargetIsNotRegular(path))
        return SaveRefusal::NotRegular;
    std::string target = path;
    if (!FollowLinks(target))
        return SaveRefusal::None;
    const std::string folder = FolderOf(target);
    if (folderOut)
        *folderOut = folder.empty() ? "./" : folder;
    const std::optional<CWriter> writer = ThisProcess();
    if (!LetsWrite(target, writer, false))
        return SaveRefusal::WriteProtected;
    if (!LetsWrite(folder.empty() ? "." : folder, writer, true))
        return SaveRefusal::FolderNotWritable;
    return SaveRefusal::None;
}

namespace {

// The latest saves, newest last. Not kept per thread: MinGW's thread-local objects with destructors crash a
// thread as it ends.
std::mutex lastSavesLock;
std::vector<std::pair<std::string, CFileStatus>> lastSaves;
constexpr std::size_t SavesKept = 16;

void ForgetLastSaveHeld(const std::string& path)
{
    std::erase_if(lastSaves, [&](const auto& save) { return save.first == path; });
}

void ForgetLastSave(const std::string& path)
{
    std::lock_guard<std::mutex> hold(lastSavesLock);
    ForgetLastSaveHeld(path);
}

void RememberLastSave(const std::string& path, const CFileStatus& placed)
{
    std::lock_guard<std::mutex> hold(lastSavesLock);
    ForgetLastSaveHeld(path);
    if (lastSaves.size() == SavesKept)
        lastSaves.erase(lastSaves.begin());
    lastSaves.emplace_back(path, placed);
}

} // namespace

bool StatusOfLastSave(const std::string& path, CFileStatus& status)
{
    std::lock_guard<std::mutex> hold(lastSavesLock);
    for (const auto& [name, placed] : lastSaves)
        if (name == path && placed.regular) {
            status = placed;
            return true;
        }
    return false;
}

CSafeSave::CSafeSave(const std::string& path) : named(path)
{
    ForgetLastSave(path);
    if (path.empty()) {
        error = ENOENT;
        return;
    }
    switch (SaveRefusalOf(path)) {
    case SaveRefusal::None:
        break;
    case SaveRefusal::NotRegular:
        error = EINVAL;
        return;
    case SaveRefusal::WriteProtected:
    case SaveRefusal::FolderNotWritable:
        error = EACCES;
        return;
    }
    target = path;
    if (!FollowLinks(target)) {
        Fail();
        return;
    }
    CFileStatus old;
    const bool exists = StatusOfPath(target, old);
    folder = FolderOf(target);
    const std::string prefix = TemporaryPrefix(target.substr(folder.size()));
    RemoveStaleTemporaries(folder, prefix);
    fd = CreateTemporary(folder, prefix, temp);
    if (fd < 0) {
        Fail();
        return;
    }
    if (exists && !KeepAttributes(fd, old))
        Fail();
}

CSafeSave::~CSafeSave()
{
    if (fd >= 0)
        FinishTemporary(fd, temp, target, false);
}

void CSafeSave::Fail()
{
    if (error == 0)
        error = errno != 0 ? errno : EIO;
    buffer.clear();
    buffer.shrink_to_fit();
}

void CSafeSave::WriteOut()
{
    WriteThrough(buffer.data(), buffer.size());
    buffer.clear();
}

void CSafeSave::WriteThrough(const char* data, std::size_t size)
{
    if (error != 0)
        return;
    if (!WriteAllTo(fd, data, size)) {
        Fail();
        return;
    }
    digest.Add(std::string_view(data, size));
    // A large file goes to the disk while the rest is made, rather than all at the end.
    written += size;
    if (written - flushStarted >= FlushStep) {
        StartFlushToDisk(fd, flushStarted, written - flushStarted);
        flushStarted = written;
    }
}

void CSafeSave::Write(std::string_view text)
{
    if (error != 0)
        return;
    if (buffer.size() + text.size() < BlockSize) {
        buffer += text;
        return;
    }
    // A large text goes out as it is, not through the buffer.
    WriteOut();
    WriteThrough(text.data(), text.size());
}

bool CSafeSave::Finish()
{
    if (!buffer.empty())
        WriteOut();
    bool ok = error == 0 && FlushToDisk(fd);
    if (!ok)
        Fail();
    CFileStatus placed;
    if (fd >= 0) {
        ok = FinishTemporary(fd, temp, target, ok, &placed);
        fd = -1;
        if (!ok)
            Fail();
    }
    if (ok && !FlushFolder(folder)) {
        Fail();
        ok = false;
    }
    if (ok) {
        RememberLastSave(named, placed);
        RememberContent(placed, digest.Value());
    }
    if (!ok)
        errno = error;
    return ok;
}

bool SaveFileSafely(const std::string& path, const std::string& content)
{
    CSafeSave save(path);
    save.Write(content);
    return save.Finish();
}

namespace {

// Writes the pieces of a save on a thread of its own, so that making the next piece and writing the last one go
// on at once: one piece is gathered while the one before is written.
class CPieceWriter
{
public:
    explicit CPieceWriter(CSafeSave& s) : save(s), failed(s.Failed()), thread([this] { Run(); }) {}
    ~CPieceWriter() { Stop(); }
    CPieceWriter(const CPieceWriter&) = delete;
    CPieceWriter& operator=(const CPieceWriter&) = delete;

    // False once a write failed.
    bool Write(std::string_view piece)
    {
        gathering += piece;
        if (gathering.size() < HandOverSize)
            return !failed.load(std::memory_order_relaxed);
        return HandOver();
    }
    // Writes what is left; the save may be finished afterwards.
    void Stop()
    {
        if (!thread.joinable())
            return;
        if (!gathering.empty())
            HandOver();
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        thread.join();
    }

private:
    static constexpr std::size_t HandOverSize = std::size_t(1) << 20;

    bool HandOver()
    {
        {
            std::unique_lock<std::mutex> lock(mutex);
            changed.wait(lock, [this] { return !full; });
            std::swap(gathering, writing);
            full = true;
        }
        changed.notify_all();
        gathering.clear();
        return !failed.load(std::memory_order_relaxed);
    }
    void Run()
    {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            changed.wait(lock, [this] { return full || stopping; });
            if (!full)
                return;
            lock.unlock();
            save.Write(writing);
            if (save.Failed())
                failed.store(true, std::memory_order_relaxed);
            writing.clear();
            lock.lock();
            full = false;
            changed.notify_all();
        }
    }

    CSafeSave& save;
    std::string gathering;
    std::string writing; // the writer's while full
    std::mutex mutex;
    std::condition_variable changed;
    bool full = false;
    bool stopping = false;
    std::atomic<bool> failed;
    std::thread thread; // last: it starts once the rest is there
};

} // namespace

bool SaveFileInPieces(const std::string& path, const std::function<bool(const CSavePieceSink&)>& produce)
{
    CSafeSave save(path);
    bool produced = false;
    {
        CPieceWriter writer(save);
        produced = produce([&writer](std::string_view piece) { return writer.Write(piece); });
        writer.Stop();
    }
    // Given up part way, the save is dropped unfinished and the old file stays.
    return produced && save.Finish();
}

bool SaveTargetIsNotRegular(const std::string& path)
{
    // What the path opens (the system follows links such as /dev/stdout to the open file itself) must be the
    // regular file the links' texts lead to; a pipe or a terminal behind such a link is refused.
    CFileStatus opened, named;
    if (!StatusOfPath(path, opened))
        return false;
    std::string target = path;
    if (!opened.regular || !FollowLinks(target) || !StatusOfPath(target, named))
        return true;
    return named.number != opened.number || named.device != opened.device;
}

bool FileExists(const std::string& path)
{
    return IsReadableRegularFile(path);
}

bool PathTaken(const std::string& path)
{
    CFileStatus status;
    return StatusOfPath(path, status) || (errno != ENOENT && errno != ENOTDIR);
}
