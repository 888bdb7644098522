/*
 * Turns typed digits into range-checked numbers, reports refused texts through the port and
 * formats costs.
 */
#include "editors/NumberField.h"

#include "foundation/TextFormat.h"
#include "ui/UserPort.h"

std::optional<long> ParseNumber(const std::string& text, CNumberRange range)
{
    // Nine digits give at most 999999999, which fits a 32-bit long, so the loop cannot overflow.
    // Leading zeros count towards the nine.
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // For "42" the value goes from 0 to 4 to 42.
        value = value * 10 + (c - '0');
    }
    if (value < range.low || value > range.high)
        return std::nullopt;
    return value;
}

std::optional<long> ReadNumber(CUserPort& port, const std::string& text, CNumberRange range, const char* field)
{
    auto value = ParseNumber(text, range);
    if (!value)
        port.ShowError(RangeMessage(range, field));
    return value;
}

std::string RangeMessage(CNumberRange range, const char* field)
{
    // A box over a form of several numbers must say which one it refused.
    return std::string(field) + FormatC(": please enter a number from %ld to %ld.", range.low, range.high);
}

std::string CostText(double value)
{
    return FormatC("%g ", value);
}
