#pragma once
#include "catalogue/CatalogueEntry.h"

#include <cstdint>
#include <string>

class CWeaponEntry : public CCatalogueEntry
{
public:
    CWeaponEntry() : CCatalogueEntry(RecordKind::WeaponEntry) {}

    void WriteRecord(std::string& out, std::uint8_t indentation) const override;
    void ReadRecord(CLineReader& in) override;

    std::uint8_t status = NotReadYet; // never written; marks the end of a weapon list
    std::string key;
    double costModifier = 0;
};
