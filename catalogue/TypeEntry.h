#pragma once
#include "catalogue/CatalogueEntry.h"
#include "catalogue/WeaponEntry.h"
#include "foundation/CursorList.h"

#include <cstdint>
#include <memory>
#include <string>

class CWeaponKeyIndex;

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

    // Cache of the index that finds weapons by key in a long list (model/WeaponKeyIndex.h), rebuilt when the
    // list changes and kept up to date by the weapons the model creates.
    mutable std::shared_ptr<CWeaponKeyIndex> weaponIndex;
};
