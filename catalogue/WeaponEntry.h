#pragma once
#include "foundation/Record.h"

#include <cstdint>
#include <string>

class CWeaponEntry : public CRecord
{
public:
    CWeaponEntry() : CRecord(RecordKind::WeaponEntry) {}

    void WriteRecord(std::string& out, std::uint8_t indentation) const override;
    void ReadRecord(CLineReader& in) override;
    // Only the terminator line ends a section; an entry whose code byte is 255 is an entry like any other.
    bool IsEndOfSection() const { return sectionEnd; }

    std::uint8_t status = NotReadYet; // never written; marks the end of a weapon list
    std::string key;
    double costModifier = 0;

    // Set by ReadRecord when the line read was the section's terminator.
    bool sectionEnd = false;
};
