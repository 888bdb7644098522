/*
 * Turns a path into a descriptor on a regular file, or into a reason for refusing it, and builds
 * the readers on that one gate. The block loop feeds each block to a digest and to the caller's
 * function, and the whole-file read is that loop with an append. The reason starts as None, so
 * after the loop it also tells whether the read reached the end.
 */
#include "foundation/ReadableFile.h"

#include "foundation/BlockRead.h"
#include "foundation/ContentDigest.h"
#include "foundation/Platform.h"

int OpenRegularFile(const std::string& path, ReadFailure& why)
{
    why = ReadFailure::None;
    CFileStatus st;
    // Looked at before opening: opening a device can already act on it.
    if (path.empty() || !StatusOfPath(path, st)) {
        why = ReadFailure::Missing;
        return -1;
    }
    if (!st.regular) {
        why = ReadFailure::NotRegular;
        return -1;
    }
    // Opened so that a FIFO swapped in since cannot block; looked at again once open.
    int fd = OpenForReading(path);
    if (fd < 0) {
        // Also covers a file that exists but may not be opened, hence the text "cannot be opened".
        why = ReadFailure::Missing;
        return -1;
    }
    if (!StatusOfDescriptor(fd, st) || !st.regular) {
        CloseDescriptor(fd);
        why = ReadFailure::NotRegular;
        return -1;
    }
    // The caller now owns the descriptor and must close it.
    return fd;
}

bool IsReadableRegularFile(const std::string& path)
{
    ReadFailure why;
    int fd = OpenRegularFile(path, why);
    if (fd < 0)
        return false;
    CloseDescriptor(fd);
    return true;
}

bool ReadWholeFile(const std::string& path, std::string& content, ReadFailure& why)
{
    content.clear();
    // Room for the whole file at once: growing by doubling copies a large file over and over.
    CFileStatus status;
    // The size is only a hint: a file that grows meanwhile is still appended in full.
    if (StatusOfPath(path, status) && status.regular && status.size < content.max_size())
        content.reserve(static_cast<std::size_t>(status.size));
    if (ReadFileInBlocks(path, [&content](std::string_view block) { content.append(block); }, why))
        return true;
    content.clear();
    return false;
}

bool ReadFileInBlocks(const std::string& path, const std::function<void(std::string_view)>& take, ReadFailure& why)
{
    int fd = OpenRegularFile(path, why);
    if (fd < 0)
        return false;
    CFileStatus openedAs, now;
    const bool known = StatusOfDescriptor(fd, openedAs);
    CContentDigest digest;
    char buffer[1 << 16];
    for (;;) {
        long n = ReadBlock(fd, buffer, sizeof buffer);
        if (n < 0) {
            why = ReadFailure::ReadError;
            break;
        }
        if (n == 0)
            break;
        // The view points into buffer, which the next read overwrites, so take must copy what it
        // keeps.
        const std::string_view block(buffer, static_cast<std::size_t>(n));
        digest.Add(block);
        take(block);
    }
    // Equal states before and after the read tie the digest to one state of the file; a change
    // meanwhile leaves it unremembered.
    if (why == ReadFailure::None && known && StatusOfDescriptor(fd, now) && SameFileState(now, openedAs))
        RememberContent(openedAs, digest.Value());
    CloseDescriptor(fd);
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
