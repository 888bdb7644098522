#pragma once
// Number and printf-style formatting in the C locale, whatever locale the process runs in.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

// printf-style formatting with the C locale's decimal point. The format must be a literal of the program.
std::string FormatC(const char* format, ...) __attribute__((format(printf, 1, 2)));

void AppendInt(std::string& out, long long value);
// Six significant digits in general notation, as "%g" writes them.
void AppendG(std::string& out, double value);
std::string FormatG(double value);
// The same six significant digits for a file that its own reader reads back, which knows no exponent form:
// a value "%g" would write as 5e-05 or 1.23457e+06 is written 0.00005 or 1234570. Only a magnitude too large or
// too small to write plainly within a line keeps the exponent form.
void AppendPlainG(std::string& out, double value);

// A number read from a file stored in an integer field: truncated toward zero and kept in the field's width
// (the low bits, as a two's-complement conversion keeps them); never undefined, however large the text was.
template <class Int>
Int ToField(double value)
{
    static_assert(std::is_integral_v<Int>);
    using U = std::make_unsigned_t<Int>;
    // Inside the 64-bit range the conversion itself truncates toward zero: an OOB load reads several numbers a
    // line, and a truncation of its own (a call, or several steps where the processor has no instruction for it)
    // cost more than the rest of reading them. NaN fails both comparisons.
    if (value > -9223372036854775808.0 && value < 9223372036854775808.0)
        return static_cast<Int>(static_cast<U>(static_cast<std::uint64_t>(static_cast<std::int64_t>(value))));
    if (!std::isfinite(value))
        return 0;
    double t = std::trunc(value);
    std::uint64_t bits;
    if (std::fabs(t) < 9223372036854775808.0) {
        bits = static_cast<std::uint64_t>(static_cast<std::int64_t>(t));
    } else {
        // Beyond 64 bits only the low bits count; fmod and the addition below are exact at this magnitude.
        constexpr double two64 = 18446744073709551616.0;
        double m = std::fmod(t, two64);
        if (m < 0)
            m += two64;
        bits = m >= two64 ? 0 : static_cast<std::uint64_t>(m);
    }
    return static_cast<Int>(static_cast<U>(bits));
}
