#include "foundation/LineReader.h"

#include <cstdio>
#include <cstring>
#include <memory>

bool CLineReader::Open(const std::string& path)
{
    text.clear();
    offset = 0;
    opened = false;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        return false;
    char buffer[1 << 16];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        text.append(buffer, n);
    opened = true;
    return true;
}

void CLineReader::SetText(std::string content)
{
    text = std::move(content);
    offset = 0;
    opened = true;
}

bool CLineReader::ReadLine(std::string& line)
{
    line.clear();
    hadEnd = false;
    if (offset >= text.size())
        return false;
    const char* start = text.data() + offset;
    std::size_t left = text.size() - offset;
    const void* nl = std::memchr(start, '\n', left);
    std::size_t length = nl ? static_cast<const char*>(nl) - start : left;
    offset += nl ? length + 1 : length;
    hadEnd = nl != nullptr;
    if (length > 0 && start[length - 1] == '\r')
        --length;
    line.assign(start, length < MaxLine ? length : MaxLine);
    return true;
}
