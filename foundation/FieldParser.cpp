#include "foundation/FieldParser.h"

#include <array>
#include <cmath>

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

} // namespace

void CFieldParser::SetLine(const std::string& text)
{
    // Written through a pointer into a buffer sized once: the OOB reader calls this for every line of a file.
    position = 0;
    const char sep = separator;
    const std::size_t limit = text.size() < MaxLine ? text.size() : MaxLine;
    line.resize(limit);
    char* const out = line.data();
    const char* in = text.data();
    const char* const end = in + text.size();
    std::size_t length = 0;
    while (in != end && (*in == sep || *in == '\t'))
        ++in; // leading separators are dropped
    while (in != end && length < limit) {
        const char c = *in++;
        if (c != sep && c != '\t') {
            out[length++] = c;
            continue;
        }
        while (in != end && (*in == sep || *in == '\t'))
            ++in;
        if (in == end)
            break; // so is a trailing one
        out[length++] = sep;
    }
    line.resize(length);
}

void CFieldParser::SeekField(std::uint8_t n)
{
    if (n == 0) {
        position = 0;
        return;
    }
    unsigned seen = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == separator && ++seen == n) {
            position = i + 1;
            return;
        }
    }
    position = line.size();
}

double CFieldParser::ReadNumber()
{
    field.clear();
    if (position >= line.size())
        return 0;
    double sign = 1;
    double value = 0;
    bool fraction = false;
    std::size_t digits = 0;
    if (line[position] == '-') {
        field.push_back('-');
        sign = -1;
        ++position;
    }
    while (position < line.size() && line[position] != separator) {
        char c = line[position];
        if (c >= '0' && c <= '9') {
            int d = c - '0';
            if (fraction) {
                ++digits;
                value += d * NegativePowersOfTen()[digits & 0xFF];
            } else {
                value = value * 10 + d;
            }
        } else if (c == '.') {
            fraction = true;
        }
        field.push_back(c);
        ++position;
    }
    return sign * value;
}

std::string CFieldParser::ReadField()
{
    field.clear();
    while (position < line.size() && line[position] != separator)
        field.push_back(line[position++]);
    return field;
}

std::string CFieldParser::Remainder()
{
    field.clear();
    if (position < line.size())
        field.assign(line, position, MaxLine);
    return field;
}

bool CFieldParser::Matches(const std::string& text) const
{
    std::size_t n = text.size() < line.size() ? text.size() : line.size();
    return line.compare(0, n, text, 0, n) == 0;
}

double CFieldParser::NextNumber()
{
    double v = ReadNumber();
    ++position;
    return v;
}

std::string CFieldParser::NextField()
{
    std::string v = ReadField();
    ++position;
    return v;
}
