#pragma once
#include "foundation/Record.h"

#include <cstdint>
#include <string>

class CKeyEntry : public CRecord
{
public:
    CKeyEntry() : CRecord(RecordKind::KeyEntry) {}

    void WriteRecord(std::string& out, std::uint8_t indentation) const override;
    void ReadRecord(CLineReader& in) override;
    // Only the terminator line ends a section; an entry whose code byte is 255 is an entry like any other.
    bool IsEndOfSection() const { return sectionEnd; }

    std::uint8_t itemKind = NotReadYet; // the kind of item an OOB line with this key creates
    std::uint8_t group = 0;
    std::string key; // compared character for character, blanks included

    // Set by ReadRecord when the line read was the section's terminator.
    bool sectionEnd = false;
};
