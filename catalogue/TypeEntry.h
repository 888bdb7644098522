#pragma once
#include "catalogue/CatalogueEntry.h"

#include <cstdint>
#include <string>
#include "catalogue/WeaponEntry.h"
#include "foundation/CursorList.h"

class CTypeEntry : public CCatalogueEntry
{
public:
    CTypeEntry() : CCatalogueEntry(RecordKind::TypeEntry) {}

    void WriteRecord(std::string& out, std::uint8_t indentation) const override;
    void ReadRecord(CLineReader& in) override;

    std::uint8_t classCode = NotReadYet;
    std::int32_t icon = 0;
    std::string key;
    double costModifier = 0;
    CCursorList<CWeaponEntry> weapons;
};
