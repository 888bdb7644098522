/*
 * Turns numbers and printf-style arguments into text, appended to the caller's string or returned
 * as a new one. The number functions write through std::to_chars, which ignores the process
 * locale, into a stack buffer; FormatC goes through FormatInCLocale. AppendPlainG starts from the
 * same six-digit text as AppendG and rewrites it only when it holds an exponent.
 */
#include "foundation/TextFormat.h"

#include "foundation/Platform.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <string_view>

std::string FormatC(const char* format, ...)
{
    char small[256];
    va_list args;
    va_start(args, format);
    int n = FormatInCLocale(small, sizeof small, format, args);
    va_end(args);
    std::string result;
    if (n < 0) {
        result.clear();
    } else if (static_cast<std::size_t>(n) < sizeof small) {
        result.assign(small, static_cast<std::size_t>(n));
    } else {
        // n leaves out the terminator, so 300 characters need 301 bytes here. The arguments are
        // started again because the first pass used them up.
        result.resize(static_cast<std::size_t>(n) + 1);
        va_start(args, format);
        FormatInCLocale(result.data(), result.size(), format, args);
        va_end(args);
        result.resize(static_cast<std::size_t>(n));
    }
    return result;
}

void AppendInt(std::string& out, long long value)
{
    char buffer[24];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    // By length: the append of a pointer range goes the slow way of a general replace.
    out.append(buffer, static_cast<std::size_t>(r.ptr - buffer));
}

void AppendG(std::string& out, double value)
{
    char buffer[32];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    out.append(buffer, r.ptr);
}

void AppendPlainG(std::string& out, double value)
{
    char buffer[32];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    const std::string_view general(buffer, static_cast<std::size_t>(r.ptr - buffer));
    const std::size_t e = general.find('e');
    int exponent = 0;
    if (e != std::string_view::npos) {
        const char* digits = general.data() + e + 1;
        // from_chars takes no leading plus, so "+06" is read from its 0, while "-05" keeps its
        // sign.
        std::from_chars(digits + (*digits == '+' ? 1 : 0), general.data() + general.size(), exponent);
    }
    // Text without an exponent, "inf" and "nan" included, is already plain.
    if (e == std::string_view::npos || exponent < -20 || exponent > 15) {
        out += general;
        return;
    }
    // The value as "%g" rounded it, written with as many decimals as its six digits need.
    double rounded = 0;
    std::from_chars(general.data(), general.data() + general.size(), rounded);
    // For 5e-05 the exponent is -5, giving 10 decimals: 0.0000500000, trimmed below to 0.00005.
    // For 1.23457e+06 none are needed.
    const int decimals = exponent < 5 ? 5 - exponent : 0;
    char plain[64];
    r = std::to_chars(plain, plain + sizeof plain, rounded, std::chars_format::fixed, decimals);
    std::string_view text(plain, static_cast<std::size_t>(r.ptr - plain));
    // Without decimals the zeros are part of the number: trimming 1000000 would leave 1.
    if (decimals > 0) {
        while (text.back() == '0')
            text.remove_suffix(1);
        if (text.back() == '.')
            text.remove_suffix(1);
    }
    out += text;
}

std::string FormatG(double value)
{
    std::string s;
    AppendG(s, value);
    return s;
}
