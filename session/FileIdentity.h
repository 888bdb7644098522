#pragma once
// What the session saw of each of its files when it last read or wrote it, so that a write never silently
// replaces what another program (another editor, a shell, version control) put there in the meantime.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CRecord;
struct CFileStatus;
class CUserPort;

// A file as the system describes it: a save renames a new file over the old one (a new file number), an edit in
// place changes the size or the modification time, and the change time too, which no writer can put back.
struct CFileIdentity
{
    bool present = false;
    std::uint64_t device = 0;
    std::uint64_t number = 0;
    std::uint64_t size = 0;
    std::int64_t modified = 0; // nanoseconds on POSIX, 100 ns units on Windows
    std::int64_t changed = 0;  // the same unit

    // The file path leads to now; not present when nothing (or no regular file) is there.
    static CFileIdentity Of(const std::string& path);
    static CFileIdentity Of(const CFileStatus& status);
    bool operator==(const CFileIdentity&) const = default;
};

// The digest of what path holds while it is the file identity describes; false when it is not (or cannot be read).
bool DigestOf(const std::string& path, const CFileIdentity& identity, std::uint64_t& digest);

class CKnownFiles
{
public:
    // path, as it is on disk now, is what the session read or wrote.
    void Record(const std::string& path) { Record(path, CFileIdentity::Of(path)); }
    // path was seen as seen (taken before it was read, so a change during the read is never missed).
    void Record(const std::string& path, const CFileIdentity& seen);
    // The session's save of path has just put its file there: recorded as the save left it, so that another
    // program's change right after it is still seen as a change.
    void RecordWritten(const std::string& path);
    void Clear() { kept.clear(); }
    // The identity kept for path, found by name or else as the same file; none when it was never recorded.
    const CFileIdentity* Find(const std::string& path) const;
    // path is on disk and is no longer what the session last read or wrote. A file never recorded, or one that
    // is gone, has not changed: writing it replaces nothing of another program's. A file whose identity changed
    // but whose bytes are still those read or written (touched, written again with the same lines, a link to an
    // identical copy) has not changed either: it is kept as the file now is.
    bool ChangedOnDisk(const std::string& path) const;
    // A small file about to be written with content: when it changed on disk but holds content already (another
    // editor on the same workspace wrote the same lines), writing it loses nothing, so it counts as seen.
    void TakeIfHolds(const std::string& path, std::string_view content);
    // The same for a record file (a workspace) about to be written with record.
    void TakeIfHolds(const std::string& path, const CRecord& record);

private:
    struct CKnown
    {
        std::string path;
        CFileIdentity identity;
        // The digest of the bytes read or written, when it is known.
        bool digested = false;
        std::uint64_t digest = 0;
    };
    CKnown* FindKnown(const std::string& path) const;
    // Only ever replaced by the same content under a new identity.
    mutable std::vector<CKnown> kept;
};

// Before a save writes paths (in this order): asks for each one that another program changed since it was read
// or written whether to replace it. False at the first No: the save then writes none of them.
bool MayReplaceFiles(const CKnownFiles& known, CUserPort& port, const std::vector<std::string>& paths);
