#pragma once
// What reading OOB lines must ask the user: warnings about types and weapons the catalogue lacks, and the class
// of a new unit type. The caller injects it; the editor shows message boxes, tests and the command line script it.
#include <cstdint>
#include <string>

class CParsePrompts
{
public:
    virtual ~CParsePrompts() = default;
    // A "Warning!" box with an exclamation icon and an OK button.
    virtual void Warning(const std::string& text) = 0;
    // The "Select unit class" question for the normalised line; 1 infantry, 2 cavalry, 3 artillery.
    virtual std::uint8_t SelectUnitClass(const std::string& line) = 0;
};

// Asks nothing: warnings are dropped and every new unit type is infantry, as closing the question gives.
class CSilentPrompts : public CParsePrompts
{
public:
    void Warning(const std::string&) override {}
    std::uint8_t SelectUnitClass(const std::string&) override { return 1; }
};
