#include "foundation/LineReader.h"

#include "foundation/BlockRead.h"
#include "foundation/Platform.h"

#include <cstring>

void CLineReader::Close() const
{
    if (fd >= 0)
        CloseDescriptor(fd);
    fd = -1;
}

bool CLineReader::Open(const std::string& path)
{
    Close();
    text.clear();
    offset = 0;
    failure = ReadFailure::None;
    fd = OpenRegularFile(path, failure);
    opened = fd >= 0;
    return opened;
}

void CLineReader::SetText(std::string content)
{
    Close();
    text = std::move(content);
    offset = 0;
    failure = ReadFailure::None;
    opened = true;
}

bool CLineReader::Fill() const
{
    if (fd < 0)
        return false;
    if (offset > 0) {
        text.erase(0, offset);
        offset = 0;
    }
    const std::size_t had = text.size();
    text.resize(had + BlockSize);
    const long n = ReadBlock(fd, text.data() + had, BlockSize);
    text.resize(had + (n > 0 ? static_cast<std::size_t>(n) : 0));
    if (n > 0)
        return true;
    if (n < 0)
        failure = ReadFailure::ReadError;
    Close();
    return false;
}

bool CLineReader::AtEnd() const
{
    return offset >= text.size() && !Fill();
}

std::size_t CLineReader::FindEnd(std::size_t from) const
{
    const char* base = text.data() + offset;
    const std::size_t size = Unread();
    if (from >= size)
        return std::string::npos;
    const void* nl = std::memchr(base + from, '\n', size - from);
    const std::size_t limit = nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - base) : size;
    const void* cr = std::memchr(base + from, '\r', limit - from);
    if (cr)
        return static_cast<std::size_t>(static_cast<const char*>(cr) - base);
    return nl ? limit : std::string::npos;
}

std::size_t CLineReader::EndLength(std::size_t at) const
{
    if (text[offset + at] == '\n')
        return 1;
    // "\r": two more characters tell "\r\n" and "\r\r\n" from a lone "\r".
    while (Unread() < at + 3 && Fill()) {
    }
    const char* end = text.data() + offset + at;
    const std::size_t left = Unread() - at;
    if (left >= 2 && end[1] == '\n')
        return 2;
    if (left >= 3 && end[1] == '\r' && end[2] == '\n')
        return 3;
    return 1;
}

bool CLineReader::ReadLineView(std::string_view& line)
{
    line = {};
    hadEnd = false;
    if (AtEnd())
        return false;
    std::size_t searched = 0;
    for (;;) {
        const std::size_t at = FindEnd(searched);
        if (at != std::string::npos) {
            const std::size_t endLength = EndLength(at);
            line = std::string_view(text.data() + offset, at < MaxLine ? at : MaxLine);
            offset += at + endLength;
            hadEnd = true;
            return true;
        }
        searched = Unread();
        if (searched > MaxLine)
            break;
        if (!Fill()) {
            line = std::string_view(text.data() + offset, Unread());
            offset = text.size();
            return true;
        }
    }
    // A long line: keep its first MaxLine characters and drop the rest block by block as it is read.
    cut.assign(text.data() + offset, MaxLine);
    offset = text.size();
    for (;;) {
        if (!Fill())
            break;
        const std::size_t at = FindEnd(0);
        if (at != std::string::npos) {
            offset += at + EndLength(at);
            hadEnd = true;
            break;
        }
        offset = text.size();
    }
    line = cut;
    return true;
}
