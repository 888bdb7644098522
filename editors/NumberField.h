#pragma once
// The editors' unsigned decimal fields: a text typed into a digits-only control, read back with a range check.
#include <optional>
#include <string>

class CUserPort;

struct CNumberRange
{
    long low = 0;
    long high = 0;
};

// The whole text as an unsigned decimal number within the range, or none (a text with anything but digits,
// an empty text, a number outside the range).
std::optional<long> ParseNumber(const std::string& text, CNumberRange range);
// The same; a refused text is reported with a message that names the field (its caption) and the range.
std::optional<long> ReadNumber(CUserPort& port, const std::string& text, CNumberRange range, const char* field);
// "Quality: please enter a number from 1 to 6."
std::string RangeMessage(CNumberRange range, const char* field);

// "%g " as the editors' cost fields show a number.
std::string CostText(double value);
