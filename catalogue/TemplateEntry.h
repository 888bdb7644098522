#pragma once
#include "foundation/Record.h"

#include <cstdint>
#include <string>

class CTemplateEntry : public CRecord
{
public:
    CTemplateEntry() : CRecord(RecordKind::TemplateEntry) {}

    void WriteRecord(std::string& out, std::uint8_t indentation) const override;
    void ReadRecord(CLineReader& in) override;
    // Only the terminator line ends a section; an entry whose code byte is 255 is an entry like any other.
    bool IsEndOfSection() const { return sectionEnd; }

    std::uint8_t itemKind = NotReadYet;
    std::uint8_t group = 0;
    std::uint8_t side = 0;
    // Position in the template library file; not stored in the target file. Wider than a byte, so that the
    // templates after the 256th still find their own section.
    std::uint32_t index = 0;
    double cost = 0;

    // Set by ReadRecord when the line read was the section's terminator.
    bool sectionEnd = false;
};
