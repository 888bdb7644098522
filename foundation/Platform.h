#pragma once
// The operating system's services the program needs beyond the standard library, with a POSIX and a Win32
// implementation. Nothing else calls the system directly, so everything below the Qt front end builds for both.
// Paths are UTF-8 (converted to UTF-16 at this boundary on Windows); files are open descriptors of the C runtime.
// A call that fails sets errno.
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The full path of the running executable, or argv0 (empty when none) when the system cannot tell.
std::string RunningExecutablePath(const char* argv0);
// A folder that exists and that this process may create files in.
bool IsWritableFolder(const std::string& path);
// The user's home folder without a trailing separator: HOME (USERPROFILE on Windows), else the system's record of
// the user; empty when neither is known.
std::string UserHomeFolder();
// The running process's number.
unsigned long CurrentProcessId();
// The effective user and its groups (the effective one and the supplementary ones), as file modes name them; false
// where the system has no such ids (Windows).
bool CurrentUserAndGroups(unsigned& user, std::vector<unsigned>& groups);

// The program's arguments after its name, in UTF-8 (Windows hands main() the ANSI code page's form).
std::vector<std::string> CommandLineArguments(int argc, char** argv);
// Standard output and error write bytes as they are (Windows would turn each "\n" into "\r\n").
void UseBinaryStandardOutput();

// What the system tells of a file. Two paths name one file when device and file number are the same.
struct CFileStatus
{
    bool regular = false;
    bool folder = false;
    std::uint64_t device = 0;
    std::uint64_t number = 0;
    std::uint64_t size = 0;
    std::int64_t modified = 0; // in the system's own unit
    // When the file's content or attributes last changed, in the same unit: a writer can put the modification time
    // back, never this one.
    std::int64_t changed = 0;
    std::uint64_t links = 1; // names the file has
    unsigned mode = 0;         // permission bits (POSIX)
    unsigned owner = 0;
    unsigned group = 0;
};
// The file path leads to (links followed); false with errno (ENOENT, ENOTDIR when nothing is there).
bool StatusOfPath(const std::string& path, CFileStatus& status);
bool StatusOfDescriptor(int fd, CFileStatus& status);
// This process may write the existing file at path (its permissions, or Windows' read-only attribute, allow it).
bool MayWriteFile(const std::string& path);
// The symbolic link at path: 1 with its text in target, 0 when path is no link (or nothing, or cannot be looked
// at), -1 when it is a link whose text cannot be read.
int ReadSymbolicLink(const std::string& path, std::string& target);

// The path with its links resolved: the file a link leads to, in its folder's name with no link in it. A missing
// file keeps its name in its folder's resolved name; a path that cannot be resolved stays as it is. On Windows
// only a link at the file's own name is resolved.
std::string ResolvedPath(const std::string& path);

// Opens for reading without blocking on a FIFO and without taking a terminal; -1 on failure.
int OpenForReading(const std::string& path);
// Up to size bytes; 0 at the end, -1 on an error.
long ReadDescriptor(int fd, void* buffer, std::size_t size);
int CloseDescriptor(int fd);

// A new file for a save, created exclusively (errno EEXIST when the name is taken) and locked against another
// save's clean-up of stale temporaries until FinishTemporary; -1 on failure.
int CreateLockedTemporary(const std::string& path);
// Deletes the file at path unless a running save holds it (a leftover of a killed save); links are not followed.
void RemoveUnlockedTemporary(const std::string& path);
// Writes every byte, retrying after interruptions.
bool WriteAllTo(int fd, std::string_view content);
bool WriteAllTo(int fd, const char* data, std::size_t size);
// Gives the new file the old one's permissions, and its owner and group where the process may.
bool KeepAttributes(int fd, const CFileStatus& old);
// Flushes the file's content to the disk.
bool FlushToDisk(int fd);
// Starts writing size bytes of the file from offset to the disk without waiting for them, so that a later
// FlushToDisk has less to wait for; does nothing where the system offers no such call.
void StartFlushToDisk(int fd, std::uint64_t offset, std::uint64_t size);
// Ends a save's temporary: when ok, puts it in place of target (replacing it in one step, written through to the
// disk); otherwise, or when that fails, deletes it. The descriptor is closed in either case. True when target now
// holds the temporary's content; placed, when given, then tells what the system says of the file put in place, as
// it was before any other program could reach it by target's name (on Windows, just after the rename).
bool FinishTemporary(int fd, const std::string& temp, const std::string& target, bool ok,
                     CFileStatus* placed = nullptr);
// Flushes a folder's entries (a rename in it) to the disk; a no-op where the system writes them through.
bool FlushFolder(const std::string& folder);
// The characters that end a folder's part of a path.
#ifdef _WIN32
inline constexpr const char* PathSeparators = "/\\";
#else
inline constexpr const char* PathSeparators = "/";
#endif
// The longest file name the file system takes, in bytes of UTF-8 at the most.
constexpr std::size_t LongestFileName = 255;

// A folder at path (its parent must exist); true also when one is there already.
bool MakeFolder(const std::string& path);
// Deletes the file at path (a link itself, not what it names).
bool RemoveFile(const std::string& path);
// The names of the regular files in folder (ending in a separator); none when it cannot be read.
std::vector<std::string> FileNamesIn(const std::string& folder);

// A zeroed region of memory for the rest of the process's life, at least size bytes, aligned for any object and to
// the system's large pages. None on failure.
void* TakeLargeRegion(std::size_t size);
// Makes the pages of a part of a region (at a page boundary, a whole number of pages) in one call rather than a
// fault each: about what large pages saved, without their stalls when memory must be compacted for them.
void PrepareRegionPart(void* part, std::size_t size);
// The size of the system's large pages the regions are aligned to (a multiple of every smaller page).
constexpr std::size_t LargeRegionAlignment = std::size_t(2) << 20;

// --- Advisory locks held while a descriptor is open ------------------------------------------------------------
// Opens the file at path (made when missing; a link is not followed) for reading and writing and takes an
// exclusive advisory lock on it without waiting. The lock goes when the descriptor is closed, also when the
// process ends in any way. Two descriptors conflict even inside one process. -1 on failure, with held true when
// another descriptor holds the lock (errno says why otherwise). Only a regular file with no other name is taken
// or written: anything else at path (a folder, a link, a hard link to another file, a file this process may not
// open) gives -1 with held and, when given, foreign true, since nobody can tell who put it there.
int TakeFileLock(const std::string& path, bool& held, bool* foreign = nullptr);
// Another descriptor, of this process or another, holds the lock of the file at path; false when the file is
// missing or nobody holds it.
bool IsFileLockHeld(const std::string& path);
// The locked file's whole content becomes content.
bool ReplaceLockedContent(int fd, std::string_view content);
// Removes the file while it is still locked, so no other process takes a lock on a name about to go, then closes
// the descriptor.
void RemoveLockedFile(int fd, const std::string& path);
// The name the user logged in with, and the name of this computer; empty when the system cannot tell.
std::string CurrentUserName();
std::string ComputerName();
// A time (seconds since 1970-01-01 UTC) in local time, as the program shows times: "2026-12-19 01:02".
std::string LocalTimeText(std::int64_t seconds);

// vsnprintf in the C locale, whatever locale the process has set: numbers are written with a point.
int FormatInCLocale(char* buffer, std::size_t size, const char* format, std::va_list args);
