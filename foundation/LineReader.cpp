#include "foundation/LineReader.h"

#include <cstring>

bool CLineReader::Open(const std::string& path)
{
    text.clear();
    offset = 0;
    opened = false;
    file.reset(std::fopen(path.c_str(), "rb"));
    if (!file)
        return false;
    opened = true;
    return true;
}

void CLineReader::SetText(std::string content)
{
    file.reset();
    text = std::move(content);
    offset = 0;
    opened = true;
}

bool CLineReader::Fill() const
{
    if (!file)
        return false;
    // Drop what has been read before growing the buffer.
    if (offset > 0) {
        text.erase(0, offset);
        offset = 0;
    }
    const std::size_t had = text.size();
    text.resize(had + BlockSize);
    const std::size_t n = std::fread(text.data() + had, 1, BlockSize, file.get());
    text.resize(had + n);
    if (n == 0) {
        file.reset();
        return false;
    }
    return true;
}

bool CLineReader::AtEnd() const
{
    return offset >= text.size() && !Fill();
}

bool CLineReader::ReadLineView(std::string_view& line)
{
    line = {};
    hadEnd = false;
    if (AtEnd())
        return false;
    std::size_t searched = offset;
    const void* nl;
    while (!(nl = std::memchr(text.data() + searched, '\n', text.size() - searched))) {
        searched = text.size() - offset; // Fill moves the unread text to the front
        if (!Fill())
            break;
        searched += offset;
    }
    const char* start = text.data() + offset;
    std::size_t length = nl ? static_cast<const char*>(nl) - start : text.size() - offset;
    offset += nl ? length + 1 : length;
    hadEnd = nl != nullptr;
    if (length > 0 && start[length - 1] == '\r')
        --length;
    line = std::string_view(start, length < MaxLine ? length : MaxLine);
    return true;
}
