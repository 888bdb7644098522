#include "foundation/LineReader.h"

#include "foundation/BlockRead.h"
#include "foundation/Platform.h"

#include <bit>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define BRONDEL_LINE_END_SSE2 1
#else
#define BRONDEL_LINE_END_SSE2 0
#endif

namespace
{
// The first "\n" or "\r" in [p, end), or end. One pass for both characters: a search for one of them alone
// would run on past the line to wherever the other is (through the whole buffer in a file of lone "\r" ends).
const char* FirstLineEnd(const char* p, const char* end)
{
#if BRONDEL_LINE_END_SSE2
    const __m128i newline = _mm_set1_epi8('\n');
    const __m128i carriageReturn = _mm_set1_epi8('\r');
    for (; end - p >= 16; p += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i ends = _mm_or_si128(_mm_cmpeq_epi8(chunk, newline), _mm_cmpeq_epi8(chunk, carriageReturn));
        if (const int mask = _mm_movemask_epi8(ends))
            return p + std::countr_zero(static_cast<unsigned>(mask));
    }
#endif
    for (; p != end; ++p)
        if (*p == '\n' || *p == '\r')
            return p;
    return end;
}
} // namespace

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
    digest = CContentDigest();
    if (opened && !StatusOfDescriptor(fd, openedAs))
        openedAs = CFileStatus{};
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
    if (n > 0) {
        digest.Add(std::string_view(text).substr(had));
        return true;
    }
    if (n < 0)
        failure = ReadFailure::ReadError;
    // Read to its end, unchanged meanwhile: what the file held is known by its digest.
    CFileStatus now;
    if (n == 0 && StatusOfDescriptor(fd, now) && SameFileState(now, openedAs))
        RememberContent(openedAs, digest.Value());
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
    const char* end = FirstLineEnd(base + from, base + size);
    return end == base + size ? std::string::npos : static_cast<std::size_t>(end - base);
}

std::size_t CLineReader::EndLength(std::size_t at) const
{
    const char* end = text.data() + offset + at;
    if (*end == '\n')
        return 1;
    // "\r": two more characters tell "\r\n" and "\r\r\n" from a lone "\r".
    std::size_t left = Unread() - at;
    if (left < 3) [[unlikely]] {
        while (Unread() < at + 3 && Fill()) {
        }
        end = text.data() + offset + at;
        left = Unread() - at;
    }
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
            // A line cut short by a read error is not the file's line: nothing may act on it (ask about it).
            if (!ReadFailed())
                line = std::string_view(text.data() + offset, Unread());
            offset = text.size();
            return !ReadFailed();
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
    if (ReadFailed())
        return false;
    line = cut;
    return true;
}
