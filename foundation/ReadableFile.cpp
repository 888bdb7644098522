#include "foundation/ReadableFile.h"

#include "foundation/BlockRead.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int OpenRegularFile(const std::string& path, ReadFailure& why)
{
    why = ReadFailure::None;
    struct stat st;
    // Looked at before opening: opening a device can already act on it.
    if (path.empty() || ::stat(path.c_str(), &st) != 0) {
        why = ReadFailure::Missing;
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        why = ReadFailure::NotRegular;
        return -1;
    }
    // Non-blocking, in case the path was swapped for a FIFO since: its open must not wait for a writer.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        why = ReadFailure::Missing;
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        why = ReadFailure::NotRegular;
        return -1;
    }
    return fd;
}

bool IsReadableRegularFile(const std::string& path)
{
    ReadFailure why;
    int fd = OpenRegularFile(path, why);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool ReadWholeFile(const std::string& path, std::string& content, ReadFailure& why)
{
    content.clear();
    int fd = OpenRegularFile(path, why);
    if (fd < 0)
        return false;
    char buffer[1 << 16];
    for (;;) {
        long n = ReadBlock(fd, buffer, sizeof buffer);
        if (n < 0) {
            why = ReadFailure::ReadError;
            content.clear();
            break;
        }
        if (n == 0)
            break;
        content.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return why == ReadFailure::None;
}

const char* ReadFailureText(ReadFailure why)
{
    switch (why) {
    case ReadFailure::None:
        return "can be read";
    case ReadFailure::Missing:
        break;
    case ReadFailure::NotRegular:
        return "is not a regular file";
    case ReadFailure::ReadError:
        return "could not be read to its end";
    }
    return "cannot be opened";
}
