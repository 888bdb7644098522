#pragma once
#include "foundation/Record.h"

#include <cstdint>
#include <string>

class CClassEntry : public CRecord
{
public:
    CClassEntry() : CRecord(RecordKind::ClassEntry) {}

    void WriteRecord(std::string& out, std::uint8_t indentation) const override;
    void ReadRecord(CLineReader& in) override;
    // Only the terminator line ends a section; an entry whose code byte is 255 is an entry like any other.
    bool IsEndOfSection() const { return sectionEnd; }

    std::uint8_t classCode = NotReadYet;
    std::int16_t baseQuality = 0;
    double qualityFactor = 0;
    double pricePerMan = 0;
    std::int16_t menPerPoint = 0;
    std::int16_t maximumStrength = 0;

    // Set by ReadRecord when the line read was the section's terminator.
    bool sectionEnd = false;
};
