#pragma once
#include "catalogue/WeaponEntry.h"
#include "foundation/CursorList.h"
#include "foundation/Record.h"

#include <cstdint>
#include <memory>
#include <string>

class CWeaponKeyIndex;

class CTypeEntry : public CRecord
{
public:
    CTypeEntry() : CRecord(RecordKind::TypeEntry) {}

    void WriteRecord(std::string& out, std::uint8_t indentation) const override;
    void ReadRecord(CLineReader& in) override;
    // Only the terminator line ends a section; an entry whose code byte is 255 is an entry like any other.
    bool IsEndOfSection() const { return sectionEnd; }

    std::uint8_t classCode = NotReadYet;
    std::int32_t icon = 0;
    std::string key;
    double costModifier = 0;
    CCursorList<CWeaponEntry> weapons;

    // Set by ReadRecord when the line read was the section's terminator.
    bool sectionEnd = false;

    // Cache of the index that finds weapons by key in a long list (model/WeaponKeyIndex.h), rebuilt when the
    // list changes and kept up to date by the weapons the model creates.
    mutable std::shared_ptr<CWeaponKeyIndex> weaponIndex;
};
