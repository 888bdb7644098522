#pragma once
#include "foundation/ContentDigest.h"
#include "foundation/Platform.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Writes content to path through a temporary file beside it that is renamed over the old file only when every
// byte is written and flushed to the disk, then flushes the folder, so a failed or interrupted save never leaves
// a damaged file and a save reported done survives a power loss. A symlink is followed: the file it names is
// replaced, not the link. A path that exists and is not a regular file (a device, a FIFO, a folder) is refused.
// The old file's mode is kept, and its owner and group where the process may set them; a new file gets the
// mode the umask gives. Temporaries left by a killed save of the same file are removed. A save that
// SaveRefusalOf refuses writes nothing. True when the file was written completely; otherwise errno tells why
// (EINVAL for a target that is not a regular file, EACCES for a refused file or folder).
bool SaveFileSafely(const std::string& path, const std::string& content);
// The same for content made piece by piece, so that a large file is never held whole: produce hands each piece to
// the sink it is given, which is false once a write failed. False from produce gives up the save, leaving the old
// file as it was.
using CSavePieceSink = std::function<bool(std::string_view)>;
bool SaveFileInPieces(const std::string& path, const std::function<bool(const CSavePieceSink&)>& produce);

// The same save for a writer that makes its text piece by piece: what it appends to Text() goes out to the
// temporary file whenever a block's worth has gathered, so the whole text is never held. Finish puts the file in
// place; a save destroyed unfinished leaves the old file as it was. Refusals and errors are those of
// SaveFileSafely; after the first one, further text is dropped and Finish returns false with errno telling why.
class CSafeSave
{
public:
    explicit CSafeSave(const std::string& path);
    ~CSafeSave();
    CSafeSave(const CSafeSave&) = delete;
    CSafeSave& operator=(const CSafeSave&) = delete;

    // Append here, then call Spill between records.
    std::string& Text() { return buffer; }
    void Spill()
    {
        if (buffer.size() >= BlockSize)
            WriteOut();
    }
    void Write(std::string_view text);
    // A write has failed: nothing more goes out, and Finish will say so.
    bool Failed() const { return error != 0; }
    bool Finish();

private:
    static constexpr std::size_t BlockSize = std::size_t(1) << 18;
    static constexpr std::uint64_t FlushStep = std::uint64_t(8) << 20;

    void WriteOut();
    void WriteThrough(const char* data, std::size_t size);
    void Fail();

    std::string buffer;
    CContentDigest digest; // of the bytes written
    std::string named;  // the path as the caller gave it
    std::string target; // the file the links lead to
    std::string folder;
    std::string temp;
    int fd = -1;
    int error = 0; // errno of the first failure; 0 while all goes well
    std::uint64_t written = 0;      // bytes written to the temporary
    std::uint64_t flushStarted = 0; // the bytes before this are on their way to the disk
};

// What the system said of the file that the last save of path put in place, taken before another program could
// reach it there: a look at path afterwards may already see that program's change. False when the last save of
// path failed or there was none (only the latest few paths are kept).
bool StatusOfLastSave(const std::string& path, CFileStatus& status);

// Why a save to path is refused before anything is written.
enum class SaveRefusal
{
    None,
    NotRegular,        // the path (its links followed) is a folder, a device, a FIFO
    WriteProtected,    // the file exists and its mode does not let this user write it
    FolderNotWritable, // the file could only be replaced in place, which a failed save would leave damaged
};
// folder, when given, receives the folder the save writes in (that of the file the links lead to).
SaveRefusal SaveRefusalOf(const std::string& path, std::string* folder = nullptr);

// Decided from the mode bits, never from the process's privileges, so root keeps away from a file that nobody
// may write as everyone else does. Root may write what has any write bit; another user needs the bit of the one
// class it falls in: owner, else one of its groups, else other. A folder also needs the search bit.
struct CModeOwner
{
    unsigned mode;
    unsigned owner;
    unsigned group;
};
struct CWriter
{
    unsigned user;
    std::vector<unsigned> groups; // the effective group and the supplementary ones
};
bool ModeLetsWrite(const CModeOwner& file, const CWriter& writer, bool folder);

// True when path (its symlinks followed) exists and is not a regular file: a save to it is refused.
bool SaveTargetIsNotRegular(const std::string& path);

// True when a regular file of that path can be opened for reading.
bool FileExists(const std::string& path);
// Whether anything is at path, readable or not (a file, a folder, a device); a dangling link is nothing.
bool PathTaken(const std::string& path);

// The part every temporary of a save of path has after the file's own name; a killed save leaves a file named
// "<name>.brondel-save-XXXXXX" beside it.
inline constexpr const char* SaveTemporaryTag = ".brondel-save-";
