#include "foundation/Platform.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#ifdef _WIN32

#include <fcntl.h>
#include <cwchar>
#include <io.h>
#include <windows.h>

#include <shellapi.h>

namespace {

std::wstring Wide(const std::string& utf8)
{
    // MultiByteToWideChar treats a length of zero as an error, so empty text is answered here.
    if (utf8.empty())
        return {};
    // The first call only measures. The length is passed in, so no terminating null is counted
    // into n.
    const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
    return wide;
}

std::string Utf8(const wchar_t* wide, std::size_t length)
{
    if (length == 0)
        return {};
    const int size = static_cast<int>(length);
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, wide, size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide, size, utf8.data(), n, nullptr, nullptr);
    return utf8;
}

// errno for the thread's last Win32 error.
void SetErrnoFromLastError()
{
    // Callers look at errno, which Win32 calls do not set. A code not listed becomes EACCES, so a
    // sharing violation reads as a refused access.
    switch (::GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
        errno = ENOENT;
        break;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        errno = EEXIST;
        break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        errno = ENOSPC;
        break;
    case ERROR_DIRECTORY:
        errno = ENOTDIR;
        break;
    default:
        errno = EACCES;
        break;
    }
}

// The handle still belongs to the descriptor, so it must not be closed on its own.
HANDLE HandleOf(int fd)
{
    return reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
}

int DescriptorOf(HANDLE h, int flags)
{
    // The result of CreateFileW comes straight in here, so its error is read before another call
    // can replace it.
    if (h == INVALID_HANDLE_VALUE) {
        SetErrnoFromLastError();
        return -1;
    }
    // On success the descriptor owns the handle and closing it closes both; on failure the handle
    // is closed here, or it would leak. _O_BINARY stops the C runtime from translating line ends.
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(h), flags | _O_BINARY);
    if (fd < 0)
        ::CloseHandle(h);
    return fd;
}

bool StatusOfHandle(HANDLE h, CFileStatus& status)
{
    status = CFileStatus{};
    // A console, a pipe or a device opened by its name is no disk file, and tells nothing more.
    if (::GetFileType(h) != FILE_TYPE_DISK)
        return true;
    BY_HANDLE_FILE_INFORMATION info;
    if (!::GetFileInformationByHandle(h, &info)) {
        SetErrnoFromLastError();
        return false;
    }
    status.folder = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    status.regular = !status.folder;
    status.device = info.dwVolumeSerialNumber;
    status.number = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    status.size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    status.modified = static_cast<std::int64_t>((static_cast<std::uint64_t>(info.ftLastWriteTime.dwHighDateTime) << 32) |
                                                info.ftLastWriteTime.dwLowDateTime);
    status.mode = (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) ? 0444 : 0666;
    status.links = info.nNumberOfLinks;
    FILE_BASIC_INFO times{};
    status.changed = ::GetFileInformationByHandleEx(h, FileBasicInfo, &times, sizeof times)
                         ? static_cast<std::int64_t>(times.ChangeTime.QuadPart)
                         : status.modified;
    return true;
}

} // namespace

std::string RunningExecutablePath(const char* argv0)
{
    std::wstring buffer(32768, L'\0');
    const DWORD n = ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    // A result as large as the buffer means the path was cut, so argv0 is used instead.
    if (n > 0 && n < buffer.size())
        return Utf8(buffer.data(), n);
    return argv0 ? std::string(argv0) : std::string();
}

bool IsWritableFolder(const std::string& path)
{
    const DWORD attributes = ::GetFileAttributesW(Wide(path).c_str());
    if (path.empty() || attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    // Windows tells a folder's write permission only by trying.
    const std::string probe = path + "/.brondel-write-probe-" + std::to_string(CurrentProcessId());
    // CREATE_NEW never opens a file that is already there, and the process id in the name keeps
    // two running copies apart. Closing the handle deletes the probe, even when the process ends
    // early.
    HANDLE h = ::CreateFileW(Wide(probe).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    ::CloseHandle(h);
    return true;
}

std::string UserHomeFolder()
{
    std::string home;
    if (const char* h = std::getenv("USERPROFILE"); h && *h)
        home = h;
    else if (const char* drive = std::getenv("HOMEDRIVE"), *rest = std::getenv("HOMEPATH"); drive && rest)
        home = std::string(drive) + rest;
    while (home.size() > 1 && (home.back() == '/' || home.back() == '\\'))
        home.pop_back();
    return home;
}

unsigned long CurrentProcessId()
{
    return ::GetCurrentProcessId();
}

bool CurrentUserAndGroups(unsigned&, std::vector<unsigned>&)
{
    // Windows accounts have no such numbers; false tells the caller so, and both arguments stay as
    // they were.
    return false;
}

std::vector<std::string> CommandLineArguments(int argc, char** argv)
{
    int n = 0;
    std::vector<std::string> words;
    // argv arrives in the system's code page, which cannot hold every character, so the wide
    // command line is split afresh and turned into the UTF-8 that Wide expects. Word 0 is the
    // program and is skipped; the array is one block, released with a single LocalFree.
    if (wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &n)) {
        for (int i = 1; i < n; ++i)
            words.push_back(Utf8(wide[i], std::wcslen(wide[i])));
        ::LocalFree(wide);
        return words;
    }
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void UseBinaryStandardOutput()
{
    // Text already buffered has to go out under the old mode, before the switch changes how line
    // ends are written.
    std::fflush(stdout);
    std::fflush(stderr);
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
}

bool StatusOfPath(const std::string& path, CFileStatus& status)
{
    if (path.empty()) {
        errno = ENOENT;
        return false;
    }
    // Backup semantics let a folder be opened too; no access is asked for, so nothing is taken from others.
    HANDLE h = ::CreateFileW(Wide(path).c_str(), FILE_READ_ATTRIBUTES,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                             FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        SetErrnoFromLastError();
        return false;
    }
    const bool ok = StatusOfHandle(h, status);
    ::CloseHandle(h);
    return ok;
}

bool StatusOfDescriptor(int fd, CFileStatus& status)
{
    return StatusOfHandle(HandleOf(fd), status);
}

bool MayWriteFile(const std::string& path)
{
    // Only the attributes are looked at, so an access list may still refuse the write.
    const DWORD attributes = ::GetFileAttributesW(Wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY));
}

int ReadSymbolicLink(const std::string&, std::string&)
{
    // Links on Windows are followed by the system itself when a file is opened.
    return 0;
}

std::string ResolvedPath(const std::string& path)
{
    const DWORD attributes = ::GetFileAttributesW(Wide(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return path;
    HANDLE h = ::CreateFileW(Wide(path).c_str(), FILE_READ_ATTRIBUTES,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                             FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return path;
    std::wstring buffer(32768, L'\0');
    const DWORD n = ::GetFinalPathNameByHandleW(h, buffer.data(), static_cast<DWORD>(buffer.size()), 0);
    ::CloseHandle(h);
    if (n == 0 || n >= buffer.size())
        return path;
    std::size_t from = 0;
    if (buffer.compare(0, 8, L"\\\\?\\UNC\\") == 0) {
        buffer[6] = L'\\';
        from = 6;
    } else if (buffer.compare(0, 4, L"\\\\?\\") == 0) {
        from = 4;
    }
    return Utf8(buffer.data() + from, n - from);
}

int OpenForReading(const std::string& path)
{
    // All three share flags are given, so others may write, rename or delete the file while it is
    // being read.
    return DescriptorOf(::CreateFileW(Wide(path).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr),
                        _O_RDONLY);
}

long ReadDescriptor(int fd, void* buffer, std::size_t size)
{
    // _read returns its count as an int, so one call asks for at most 0x40000000 bytes; a larger
    // request simply comes back short.
    const unsigned chunk = size > 0x40000000u ? 0x40000000u : static_cast<unsigned>(size);
    return ::_read(fd, buffer, chunk);
}

int CloseDescriptor(int fd)
{
    return ::_close(fd);
}

int CreateLockedTemporary(const std::string& path)
{
    // Opened without FILE_SHARE_DELETE: no other save can delete it while this one writes it.
    return DescriptorOf(::CreateFileW(Wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr),
                        _O_WRONLY);
}

void RemoveUnlockedTemporary(const std::string& path)
{
    // Folders and reparse points such as links are left alone, whatever their name.
    const DWORD attributes = ::GetFileAttributesW(Wide(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
        ::DeleteFileW(Wide(path).c_str()); // refused while a running save has it open
}

bool WriteAllTo(int fd, std::string_view content)
{
    return WriteAllTo(fd, content.data(), content.size());
}

bool WriteAllTo(int fd, const char* p, std::size_t left)
{
    while (left > 0) {
        // _write also counts in an int, so large content goes out in pieces: 0x60000000 bytes need
        // at least two calls.
        const unsigned chunk = left > 0x40000000u ? 0x40000000u : static_cast<unsigned>(left);
        const int n = ::_write(fd, p, chunk);
        if (n <= 0) {
            // A write of nothing sets no error and would repeat forever, so it is turned into EIO.
            if (n == 0)
                errno = EIO;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

bool KeepAttributes(int, const CFileStatus&)
{
    // A new file takes the folder's permissions; a read-only old file cannot be replaced anyway.
    return true;
}

void StartFlushToDisk(int, std::uint64_t, std::uint64_t) {}

bool FlushToDisk(int fd)
{
    if (::FlushFileBuffers(HandleOf(fd)))
        return true;
    SetErrnoFromLastError();
    return false;
}

bool FinishTemporary(int fd, const std::string& temp, const std::string& target, bool ok, CFileStatus* placed)
{
    // Windows renames only a closed file, and may set its modification time when it closes it.
    int saved = errno;
    if (::_close(fd) != 0 && ok) {
        saved = errno;
        ok = false;
    }
    if (ok && !::MoveFileExW(Wide(temp).c_str(), Wide(target).c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        SetErrnoFromLastError();
        saved = errno;
        ok = false;
    }
    if (!ok)
        ::DeleteFileW(Wide(temp).c_str());
    else if (placed && !StatusOfPath(target, *placed))
        *placed = CFileStatus{};
    errno = saved;
    return ok;
}

bool FlushFolder(const std::string&)
{
    // MOVEFILE_WRITE_THROUGH has already written the rename through.
    return true;
}

// The pages come zero-filled; null means the region could not be had.
void* TakeLargeRegion(std::size_t size)
{
    // Committed as touched; large pages would need a privilege the user seldom has.
    return ::VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

void PrepareRegionPart(void*, std::size_t) {}

namespace {

// One byte far beyond any content is locked: Windows' locks keep others from reading the bytes they cover, and the
// holder's record must stay readable.
constexpr DWORD LockedByteHigh = 1;

bool LockByte(HANDLE h, DWORD flags)
{
    OVERLAPPED at{};
    at.OffsetHigh = LockedByteHigh;
    return ::LockFileEx(h, flags | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) != 0;
}

void UnlockByte(HANDLE h)
{
    OVERLAPPED at{};
    at.OffsetHigh = LockedByteHigh;
    ::UnlockFileEx(h, 0, 1, 0, &at);
}

bool DeletePending(HANDLE h)
{
    FILE_STANDARD_INFO info{};
    return ::GetFileInformationByHandleEx(h, FileStandardInfo, &info, sizeof info) && info.DeletePending;
}

} // namespace

int TakeFileLock(const std::string& path, bool& held, bool* foreign)
{
    held = false;
    if (foreign)
        *foreign = false;
    auto refuse = [&] {
        held = true;
        if (foreign)
            *foreign = true;
        errno = EACCES;
        return -1;
    };
    for (int attempt = 0; attempt < 8; ++attempt) {
        // Shared for deleting too, so the holder can remove the file while others look at it. A link is opened
        // itself, not followed.
        HANDLE h = ::CreateFileW(Wide(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            // A holder that is removing the file leaves it pending deletion until its handle closes.
            if (::GetLastError() == ERROR_ACCESS_DENIED && attempt + 1 < 8) {
                ::Sleep(10);
                continue;
            }
            const DWORD error = ::GetLastError();
            const DWORD attributes = ::GetFileAttributesW(Wide(path).c_str());
            if (error == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES)
                return refuse();
            ::SetLastError(error);
            SetErrnoFromLastError();
            return -1;
        }
        BY_HANDLE_FILE_INFORMATION info;
        if (::GetFileType(h) != FILE_TYPE_DISK || !::GetFileInformationByHandle(h, &info) ||
            (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0 ||
            info.nNumberOfLinks != 1) {
            ::CloseHandle(h);
            return refuse();
        }
        if (!LockByte(h, LOCKFILE_EXCLUSIVE_LOCK)) {
            held = ::GetLastError() == ERROR_LOCK_VIOLATION;
            SetErrnoFromLastError();
            ::CloseHandle(h);
            return -1;
        }
        // Locked just as the previous holder removed it: the name goes with that holder's handle.
        if (!DeletePending(h))
            return DescriptorOf(h, _O_RDWR);
        ::CloseHandle(h);
    }
    errno = EACCES;
    return -1;
}

bool IsFileLockHeld(const std::string& path)
{
    HANDLE h = ::CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    bool held = false;
    if (::GetFileType(h) == FILE_TYPE_DISK) {
        if (LockByte(h, 0))
            UnlockByte(h);
        else
            held = ::GetLastError() == ERROR_LOCK_VIOLATION;
    }
    ::CloseHandle(h);
    return held;
}

bool ReplaceLockedContent(int fd, std::string_view content)
{
    if (::_lseeki64(fd, 0, SEEK_SET) != 0 || ::_chsize_s(fd, 0) != 0)
        return false;
    return WriteAllTo(fd, content);
}

void RemoveLockedFile(int fd, const std::string& path)
{
    // Opened with FILE_SHARE_DELETE, the file is removed once the handle is closed.
    ::DeleteFileW(Wide(path).c_str());
    ::_close(fd);
}

std::string CurrentUserName()
{
    wchar_t name[256];
    DWORD size = sizeof name / sizeof name[0];
    if (::GetUserNameW(name, &size) && size > 0)
        return Utf8(name, size - 1);
    const char* user = std::getenv("USERNAME");
    return user ? std::string(user) : std::string();
}

std::string ComputerName()
{
    wchar_t name[256];
    DWORD size = sizeof name / sizeof name[0];
    if (::GetComputerNameExW(ComputerNameDnsHostname, name, &size) ||
        (size = sizeof name / sizeof name[0], ::GetComputerNameW(name, &size)))
        return Utf8(name, size);
    return {};
}

std::string LocalTimeText(std::int64_t seconds)
{
    const __time64_t t = seconds;
    struct tm local{};
    char text[32];
    if (::_localtime64_s(&local, &t) != 0 || std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local) == 0)
        return {};
    return text;
}

int FormatInCLocale(char* buffer, std::size_t size, const char* format, std::va_list args)
{
    // Nothing on Windows changes the C runtime's locale from "C" (the Qt front end is not built here).
    return std::vsnprintf(buffer, size, format, args);
}

// --- Recovery copies: a folder of their own, listed and removed ---------------------------------------------------

bool MakeFolder(const std::string& path)
{
    if (::CreateDirectoryW(Wide(path).c_str(), nullptr) || ::GetLastError() == ERROR_ALREADY_EXISTS)
        return true;
    SetErrnoFromLastError();
    return false;
}

bool RemoveFile(const std::string& path)
{
    if (::DeleteFileW(Wide(path).c_str()))
        return true;
    SetErrnoFromLastError();
    return false;
}

std::vector<std::string> FileNamesIn(const std::string& folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAW found;
    HANDLE h = ::FindFirstFileW(Wide(folder + "*").c_str(), &found);
    if (h == INVALID_HANDLE_VALUE)
        return names;
    do {
        if (!(found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
            names.push_back(Utf8(found.cFileName, std::wcslen(found.cFileName)));
    } while (::FindNextFileW(h, &found));
    ::FindClose(h);
    return names;
}

#else

#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <locale.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void Fill(const struct stat& st, CFileStatus& status)
{
    status.regular = S_ISREG(st.st_mode);
    status.folder = S_ISDIR(st.st_mode);
    status.device = static_cast<std::uint64_t>(st.st_dev);
    status.number = static_cast<std::uint64_t>(st.st_ino);
    status.size = static_cast<std::uint64_t>(st.st_size);
    status.modified = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    status.mode = static_cast<unsigned>(st.st_mode & 07777);
    status.owner = static_cast<unsigned>(st.st_uid);
    status.group = static_cast<unsigned>(st.st_gid);
    status.changed = static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    status.links = static_cast<std::uint64_t>(st.st_nlink);
}

locale_t CLocale()
{
    // Made on the first call and kept for the life of the process, so it is never freed.
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// The open file is still the one at path (nobody removed or replaced it meanwhile).
bool SameFileAs(int fd, const std::string& path)
{
    struct stat mine, named;
    return ::fstat(fd, &mine) == 0 && ::stat(path.c_str(), &named) == 0 && mine.st_ino == named.st_ino &&
           mine.st_dev == named.st_dev;
}

} // namespace

std::string RunningExecutablePath(const char* argv0)
{
    char buffer[PATH_MAX];
    // readlink adds no terminating null, so the length comes from n. A full buffer may hold a cut
    // path and is refused.
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    if (n > 0 && static_cast<std::size_t>(n) < sizeof buffer)
        return std::string(buffer, static_cast<std::size_t>(n));
    return argv0 ? std::string(argv0) : std::string();
}

bool IsWritableFolder(const std::string& path)
{
    struct stat st{};
    // Creating a file in a folder takes both write and search permission on it.
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
           ::access(path.c_str(), W_OK | X_OK) == 0;
}

std::string UserHomeFolder()
{
    std::string home;
    // An empty HOME counts as unset, and the user database is asked instead. Its record lies in
    // storage the library reuses, so the folder is copied at once.
    if (const char* h = std::getenv("HOME"); h && *h)
        home = h;
    else if (const struct passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
        home = pw->pw_dir;
    // The last character always stays, so "/" remains the root while "/home/x//" becomes
    // "/home/x".
    while (home.size() > 1 && home.back() == '/')
        home.pop_back();
    return home;
}

unsigned long CurrentProcessId()
{
    return static_cast<unsigned long>(::getpid());
}

bool CurrentUserAndGroups(unsigned& user, std::vector<unsigned>& groups)
{
    // The effective ids are taken, as file access is judged by them and not by the real ones.
    user = static_cast<unsigned>(::geteuid());
    groups.assign(1, static_cast<unsigned>(::getegid()));
    // A size of 0 only asks for the count. The list may name the effective group again, so groups
    // can hold it twice.
    const int count = ::getgroups(0, nullptr);
    if (count > 0) {
        std::vector<gid_t> supplementary(static_cast<std::size_t>(count));
        const int n = ::getgroups(count, supplementary.data());
        for (int i = 0; i < n; ++i)
            groups.push_back(static_cast<unsigned>(supplementary[static_cast<std::size_t>(i)]));
    }
    return true;
}

std::vector<std::string> CommandLineArguments(int argc, char** argv)
{
    // With argc 0 both ends are argv itself and the list is empty; otherwise the program name is
    // skipped.
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void UseBinaryStandardOutput()
{
}

bool StatusOfPath(const std::string& path, CFileStatus& status)
{
    struct stat st;
    // stat follows links, so the status is that of the file a link leads to.
    if (::stat(path.c_str(), &st) != 0)
        return false;
    Fill(st, status);
    return true;
}

bool StatusOfDescriptor(int fd, CFileStatus& status)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return false;
    Fill(st, status);
    return true;
}

bool MayWriteFile(const std::string& path)
{
    return !path.empty() && ::access(path.c_str(), W_OK) == 0;
}

// Gives 1 with the target filled in, 0 when the path is no link or cannot be looked at, and -1
// when a link cannot be read or its target may have been cut.
int ReadSymbolicLink(const std::string& path, std::string& target)
{
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return 0;
    target.assign(PATH_MAX, '\0');
    ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= target.size())
        return -1;
    // The text is as the link holds it: a relative target counts from the link's own folder, not
    // from the current one.
    target.resize(static_cast<std::size_t>(n));
    return 1;
}

std::string ResolvedPath(const std::string& path)
{
    if (path.empty())
        return path;
    if (char* full = ::realpath(path.c_str(), nullptr)) {
        std::string resolved = full;
        std::free(full);
        return resolved;
    }
    // Not there yet: its folder resolved, its own name kept.
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    char* full = ::realpath(folder.c_str(), nullptr);
    if (!full)
        return path;
    std::string resolved = full;
    std::free(full);
    if (resolved.back() != '/')
        resolved += '/';
    return resolved + path.substr(slash == std::string::npos ? 0 : slash + 1);
}

int OpenForReading(const std::string& path)
{
    // Non-blocking, in case the path is a FIFO: its open must not wait for a writer.
    return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

long ReadDescriptor(int fd, void* buffer, std::size_t size)
{
    return static_cast<long>(::read(fd, buffer, size));
}

int CloseDescriptor(int fd)
{
    return ::close(fd);
}

int CreateLockedTemporary(const std::string& path)
{
    // The kernel applies the umask to the mode, so the process's own is never changed.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0)
        return -1;
    // Another save's clean-up may have taken the new file for a stale one before it was locked.
    if (::flock(fd, LOCK_EX) == 0 && SameFileAs(fd, path))
        return fd;
    ::close(fd);
    errno = EEXIST;
    return -1;
}

void RemoveUnlockedTemporary(const std::string& path)
{
    // O_NOFOLLOW refuses a link, and O_NONBLOCK keeps a FIFO of this name from holding up the
    // call. The unlink below happens while the lock is still held, which is what lets
    // CreateLockedTemporary notice it.
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat st;
    // A running save holds a lock on its temporary until it is renamed; one that nobody holds was left by a save
    // that was killed.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlink(path.c_str());
    ::close(fd);
}

bool WriteAllTo(int fd, std::string_view content)
{
    return WriteAllTo(fd, content.data(), content.size());
}

bool WriteAllTo(int fd, const char* p, std::size_t left)
{
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        // A signal that arrives before any byte is written is no failure, so the same piece is
        // tried again. A short write just moves p and left on.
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

bool KeepAttributes(int fd, const CFileStatus& old)
{
    // The owner and group where the process may give them (root, or a group it belongs to), then the mode,
    // which a change of owner may have cut.
    if (::fchown(fd, old.owner, old.group) != 0 && ::fchown(fd, static_cast<uid_t>(-1), old.group) != 0) {
    }
    // The mode alone decides the result: an ordinary user often cannot give a file its old owner,
    // and that does not count as a failure.
    return ::fchmod(fd, old.mode) == 0;
}

bool FlushToDisk(int fd)
{
    // This covers the file's content and status but not its name in the folder, which FlushFolder
    // sees to.
    return ::fsync(fd) == 0;
}

void StartFlushToDisk(int fd, std::uint64_t offset, std::uint64_t size)
{
#ifdef SYNC_FILE_RANGE_WRITE
    ::sync_file_range(fd, static_cast<off_t>(offset), static_cast<off_t>(size), SYNC_FILE_RANGE_WRITE);
#else
    (void)fd;
    (void)offset;
    (void)size;
#endif
}

bool FinishTemporary(int fd, const std::string& temp, const std::string& target, bool ok, CFileStatus* placed)
{
    // A rename keeps the file's number, size and modification time, so what the descriptor says now is what
    // target will hold, before another program can change it there.
    if (ok && placed && !StatusOfDescriptor(fd, *placed))
        *placed = CFileStatus{};
    // The lock is held until the rename is done, so no other save takes the temporary for a stale one.
    if (ok)
        ok = ::rename(temp.c_str(), target.c_str()) == 0;
    int saved = errno;
    // The rename itself sets the change time: taken again, unless the file already holds another's write.
    CFileStatus renamed;
    if (ok && placed && StatusOfDescriptor(fd, renamed) && renamed.number == placed->number &&
        renamed.size == placed->size && renamed.modified == placed->modified)
        *placed = renamed;
    if (!ok)
        ::unlink(temp.c_str());
    if (::close(fd) != 0 && ok) {
        saved = errno;
        ok = false;
    }
    errno = saved;
    return ok;
}

bool FlushFolder(const std::string& folder)
{
    // An empty folder, as FolderPart gives for a bare file name, means the current one.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Some file systems cannot sync a folder and answer EINVAL or ENOTSUP; that counts as done,
    // since nothing more can be asked of them.
    bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
    int saved = errno;
    ::close(fd);
    errno = saved;
    return ok;
}

void* TakeLargeRegion(std::size_t size)
{
    // Mapped with room to start at a large-page boundary; the parts before and after it go back.
    const std::size_t mapped = size + LargeRegionAlignment;
    void* raw = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + LargeRegionAlignment - 1) & ~(LargeRegionAlignment - 1);
    if (aligned > start)
        ::munmap(raw, aligned - start);
    if (const std::size_t tail = start + mapped - (aligned + size); tail > 0)
        ::munmap(reinterpret_cast<void*>(aligned + size), tail);
    // No large-page advice: where the system compacts memory to honour it, the first touch of a region after a
    // few idle seconds stalled for whole seconds (system time 3 to 4 times a warm run's); see PrepareRegionPart.
    return reinterpret_cast<void*>(aligned);
}

void PrepareRegionPart(void* part, std::size_t size)
{
    // Advice only: an older system leaves the pages to their faults.
#ifdef MADV_POPULATE_WRITE
    ::madvise(part, size, MADV_POPULATE_WRITE);
#else
    (void)part;
    (void)size;
#endif
}

int TakeFileLock(const std::string& path, bool& held, bool* foreign)
{
    held = false;
    auto refuse = [&] {
        held = true;
        if (foreign)
            *foreign = true;
        errno = EACCES;
        return -1;
    };
    if (foreign)
        *foreign = false;
    for (int attempt = 0; attempt < 8; ++attempt) {
        int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd < 0 && (errno == ELOOP || errno == EISDIR || errno == ENXIO))
            return refuse();
        if (fd < 0 && errno == EACCES) {
            struct stat there;
            if (::lstat(path.c_str(), &there) != 0) {
                // Nothing there, and no file may be made (a read-only folder).
                errno = EACCES;
                return -1;
            }
            // Another user's file, left behind when nobody holds it, gives way to a new one; one that cannot be
            // opened at all may be held by anybody.
            const int look = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            if (look < 0)
                return refuse();
            struct stat st;
            const bool plain = ::fstat(look, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1;
            const bool taken = plain && ::flock(look, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
            ::close(look);
            if (!plain)
                return refuse();
            if (taken) {
                held = true;
                return -1;
            }
            if (::unlink(path.c_str()) == 0)
                continue;
            errno = EACCES;
        }
        if (fd < 0)
            return -1;
        struct stat st;
        // A hard link there is another file's name: its content must never become a lock record.
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) {
            ::close(fd);
            return refuse();
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            held = error == EWOULDBLOCK;
            errno = error;
            return -1;
        }
        // The previous holder may have removed the file between the open and the lock: a lock on a file that is
        // no longer at path would keep nobody out.
        if (SameFileAs(fd, path))
            return fd;
        ::close(fd);
    }
    errno = EAGAIN;
    return -1;
}

bool IsFileLockHeld(const std::string& path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    // A shared lock is refused exactly while someone holds the exclusive one.
    const bool held = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_SH | LOCK_NB) != 0 &&
                      errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

bool ReplaceLockedContent(int fd, std::string_view content)
{
    if (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0)
        return false;
    return WriteAllTo(fd, content);
}

void RemoveLockedFile(int fd, const std::string& path)
{
    if (SameFileAs(fd, path))
        ::unlink(path.c_str());
    ::close(fd);
}

std::string CurrentUserName()
{
    if (const struct passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_name && *pw->pw_name)
        return pw->pw_name;
    for (const char* variable : {"USER", "LOGNAME"})
        if (const char* user = std::getenv(variable); user && *user)
            return user;
    return {};
}

std::string ComputerName()
{
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return {};
    return name;
}

std::string LocalTimeText(std::int64_t seconds)
{
    const time_t t = static_cast<time_t>(seconds);
    struct tm local{};
    char text[32];
    if (!::localtime_r(&t, &local) || std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local) == 0)
        return {};
    return text;
}

int FormatInCLocale(char* buffer, std::size_t size, const char* format, std::va_list args)
{
    locale_t previous = uselocale(CLocale());
    const int n = std::vsnprintf(buffer, size, format, args);
    uselocale(previous);
    return n;
}


// --- Recovery copies: a folder of their own, listed and removed ---------------------------------------------------

bool MakeFolder(const std::string& path)
{
    return ::mkdir(path.c_str(), 0777) == 0 || errno == EEXIST;
}

bool RemoveFile(const std::string& path)
{
    return ::unlink(path.c_str()) == 0;
}

std::vector<std::string> FileNamesIn(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        struct stat st;
        const std::string name = entry->d_name;
        if (::lstat((folder + name).c_str(), &st) == 0 && S_ISREG(st.st_mode))
            names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

#endif
