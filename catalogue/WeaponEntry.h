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
    bool IsEndOfSection() const { return status == EndOfSection; }

    std::uint8_t status = NotReadYet; // never written; marks the end of a weapon list
    std::string key;
    double costModifier = 0;
};
