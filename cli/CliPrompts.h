#pragma once
// The questions of parsing, answered on the command line: warnings are printed one per line, and the class of
// a new unit type is the one given with --unit-class.
#include "model/ParsePrompts.h"

#include <cstdint>
#include <cstdio>
#include <string>

class CCliPrompts : public CParsePrompts
{
public:
    CCliPrompts(std::FILE* warningsTo, std::uint8_t unitClass) : out(warningsTo), answer(unitClass) {}

    void Warning(const std::string& text) override;
    std::uint8_t SelectUnitClass(const std::string&) override { return answer; }

    // The box's text on one line: each line break written as " / ".
    static std::string OneLine(const std::string& text);

private:
    std::FILE* out;
    std::uint8_t answer;
};
