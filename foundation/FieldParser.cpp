#include "foundation/FieldParser.h"

#include <array>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define BRONDEL_TIDY_SSE2 1
#else
#define BRONDEL_TIDY_SSE2 0
#endif

namespace {

const std::array<double, 256>& NegativePowersOfTen()
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (std::size_t k = 0; k < t.size(); ++k)
            t[k] = std::pow(10.0, -static_cast<double>(k));
        return t;
    }();
    return table;
}

// Whether [p, end), which starts with no separator, is already tidy: no tab, no separator next to another and
// none at the end.
bool IsTidy(const char* p, const char* end, char sep)
{
    if (p == end)
        return true;
    if (end[-1] == sep)
        return false;
#if BRONDEL_TIDY_SSE2
    // Sixteen characters at a time: no tab, and no separator right after another (the one before the block
    // counts for its first character).
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i separator = _mm_set1_epi8(sep);
    const char* const start = p;
    unsigned before = 0;
    for (; end - p >= 16; p += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const unsigned tabs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, tab)));
        const unsigned seps = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, separator)));
        if (tabs | (seps & ((seps << 1) | before)))
            return false;
        before = seps >> 15;
    }
    if (p != end && end - start >= 16) {
        // The rest as the last sixteen characters: the ones seen again passed already, with their neighbours.
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(end - 16));
        const unsigned tabs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, tab)));
        const unsigned seps = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, separator)));
        return !(tabs | (seps & (seps << 1)));
    }
#endif
    for (const char* q = p; q != end; ++q)
        if (*q == '\t' || (*q == sep && (q + 1 == end || q[1] == sep)))
            return false;
    return true;
}

} // namespace

CFieldParser::CFieldParser(const CFieldParser& other)
    : line(other.line), field(other.field), position(other.position), separator(other.separator)
{
    text = other.OwnsLine() ? std::string_view(line) : other.text;
}

CFieldParser& CFieldParser::operator=(const CFieldParser& other)
{
    if (this != &other) {
        line = other.line;
        field = other.field;
        position = other.position;
        separator = other.separator;
        text = other.OwnsLine() ? std::string_view(line) : other.text;
    }
    return *this;
}

void CFieldParser::SetLine(std::string_view from)
{
    Take(from, false);
}

void CFieldParser::SetLineInPlace(std::string_view from)
{
    Take(from, true);
}

void CFieldParser::Take(std::string_view from, bool inPlace)
{
    // The OOB reader calls this for every line of a file, so the usual line, already tidy once its indentation
    // is dropped, is taken as it stands (or in one copy); any other is tidied a character at a time.
    position = 0;
    const char sep = separator;
    const char* in = from.data();
    const char* const end = in + from.size();
    while (in != end && (*in == sep || *in == '\t'))
        ++in; // leading separators are dropped
    if (IsTidy(in, end, sep)) {
        std::size_t n = static_cast<std::size_t>(end - in);
        if (n > MaxLine)
            n = in[MaxLine - 1] == sep ? MaxLine - 1 : MaxLine; // a cut right after a separator drops it
        if (inPlace) {
            text = std::string_view(in, n);
        } else {
            line.assign(in, n);
            text = line;
        }
        return;
    }
    const std::size_t rest = static_cast<std::size_t>(end - in);
    const std::size_t limit = rest < MaxLine ? rest : MaxLine;
    line.resize(limit);
    char* const out = line.data();
    std::size_t length = 0;
    while (in != end && length < limit) {
        const char c = *in++;
        if (c != sep && c != '\t') {
            out[length++] = c;
            continue;
        }
        while (in != end && (*in == sep || *in == '\t'))
            ++in;
        if (in == end || length + 1 >= limit)
            break; // so is a trailing one, and one the cut would leave last
        out[length++] = sep;
    }
    line.resize(length);
    text = line;
}

void CFieldParser::SeekField(std::uint8_t n)
{
    if (n == 0) {
        position = 0;
        return;
    }
    unsigned seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == separator && ++seen == n) {
            position = i + 1;
            return;
        }
    }
    position = text.size();
}

double CFieldParser::ReadNumber()
{
    field.clear();
    const std::size_t size = text.size();
    if (position >= size)
        return 0;
    const char* const chars = text.data();
    const char sep = separator;
    double sign = 1;
    bool fraction = false;
    std::size_t digits = 0;
    if (chars[position] == '-') {
        sign = -1;
        ++position;
    }
    // The leading digits are summed as an integer while it stays below 2^53, where every step of the sum in
    // doubles is exact too: the same value without a floating-point step per digit. Anything else goes on below.
    std::uint64_t whole = 0;
    for (int n = 0; n < 15 && position < size; ++n, ++position) {
        const unsigned d = static_cast<unsigned char>(chars[position]) - static_cast<unsigned>('0');
        if (d > 9)
            break;
        whole = whole * 10 + d;
    }
    double value = static_cast<double>(whole);
    for (; position < size && chars[position] != sep; ++position) {
        const char c = chars[position];
        if (c >= '0' && c <= '9') {
            const int d = c - '0';
            if (fraction) {
                ++digits;
                value += d * NegativePowersOfTen()[digits & 0xFF];
            } else {
                value = value * 10 + d;
            }
        } else if (c == '.') {
            fraction = true;
        }
    }
    return sign * value;
}

std::string CFieldParser::ReadField()
{
    field.assign(ReadFieldView());
    return field;
}

std::string CFieldParser::Remainder()
{
    field.assign(RemainderView());
    return field;
}

std::string_view CFieldParser::RemainderView() const
{
    if (position >= text.size())
        return {};
    return text.substr(position, MaxLine);
}

bool CFieldParser::Matches(const std::string& other) const
{
    std::size_t n = other.size() < text.size() ? other.size() : text.size();
    return text.substr(0, n) == std::string_view(other).substr(0, n);
}

std::string CFieldParser::NextField()
{
    std::string v = ReadField();
    ++position;
    return v;
}

