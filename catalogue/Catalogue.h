#pragma once
// The target file in memory: the game's rules, side names and the entry tables every OOB line is resolved against.
#include "catalogue/AttachedOobEntry.h"
#include "catalogue/ClassEntry.h"
#include "catalogue/KeyEntry.h"
#include "catalogue/TemplateEntry.h"
#include "catalogue/TypeEntry.h"
#include "foundation/CursorList.h"
#include "foundation/Record.h"

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// Raised when the key section holds more entries than its limit; the entries read before stay in the catalogue.
class CCatalogueLoadError : public std::runtime_error
{
public:
    explicit CCatalogueLoadError(unsigned entries)
        : std::runtime_error("Error during the process!"), entryCount(entries) {}
    unsigned entryCount; // the entries read, the one past the limit included
};

class CClassCodeIndex;
class CKeyIndex;
class CTypeKeyIndex;

class CCatalogue : public CRecord
{
public:
    static constexpr unsigned MaxSides = 10;
    // Entries the key section may hold: with its terminator, 1000 lines.
    static constexpr unsigned MaxKeyEntries = 999;

    CCatalogue() : CRecord(RecordKind::Catalogue) {}

    void WriteRecord(std::string& out, std::uint8_t indentation) const override;
    void StreamRecord(CSafeSave& save) const override;
    void ReadRecord(CLineReader& in) override;
    // True when the file was written completely.
    virtual bool SaveFile(const std::string& filePath);
    // False when the file cannot be opened (the catalogue is then unchanged). Throws CCatalogueLoadError.
    virtual bool LoadFile(const std::string& filePath);

    std::string programFolder;
    std::string path;
    std::array<std::uint8_t, 6> iconValues{};
    std::array<std::int16_t, 12> pictureRanges{};
    std::uint8_t oobHeaderValue = 0;
    std::uint8_t newLeaderThirdValue = 0;
    std::uint8_t leaderThirdValueMode = 0;
    std::uint8_t newUnitReservedValue = 0;
    std::uint8_t unitReservedMode = 0;
    std::uint8_t shipsAllowed = 0;
    double fanaticBonus = 0;
    std::int16_t qualityMinimum = 0;
    std::int16_t qualityMaximum = 0;
    std::uint8_t sideCount = 0;
    std::array<std::string, MaxSides> sideNames;
    CCursorList<CKeyEntry> keys;
    CCursorList<CClassEntry> classes;
    CCursorList<CTypeEntry> types;
    CCursorList<CAttachedOobEntry> attached;
    std::string templateFile;
    CCursorList<CTemplateEntry> templates;

    // A type made for a text an OOB line names but the catalogue lacks, put at the front of the type list.
    CTypeEntry* InsertCreatedType(std::unique_ptr<CTypeEntry> type);

    // A weapon made for a text an OOB line names but the type lacks, put at the front of the type's weapons.
    CWeaponEntry* InsertCreatedWeapon(CTypeEntry& type, std::unique_ptr<CWeaponEntry> weapon);

    // Held by a load that may create many entries: while one is open, InsertCreatedType and InsertCreatedWeapon
    // leave the lists' element indexes to be renumbered once when the last one ends, so a load that creates n
    // entries stays linear in n.
    class CCreationRun
    {
    public:
        explicit CCreationRun(CCatalogue* c);
        ~CCreationRun();
        CCreationRun(const CCreationRun&) = delete;
        CCreationRun& operator=(const CCreationRun&) = delete;

    private:
        CCatalogue* catalogue;
    };

    // Caches of the indexes that resolve OOB lines to keys, types and classes (model/KeyIndex.h,
    // model/TypeKeyIndex.h, model/ClassCodeIndex.h), rebuilt when their list changes; code that edits a key's or
    // type's key text or a class code in place calls InvalidateKeyIndex.
    mutable std::shared_ptr<const CKeyIndex> keyIndex;
    mutable std::shared_ptr<CTypeKeyIndex> typeIndex; // kept up to date by the types the model creates
    mutable std::shared_ptr<const CClassCodeIndex> classIndex;
    void InvalidateKeyIndex() const
    {
        keyIndex.reset();
        typeIndex.reset();
        classIndex.reset();
    }

private:
    // The record's text, spill() called after each entry of its sections.
    template <class Spill>
    void WriteText(std::string& out, const Spill& spill) const;

    unsigned openRuns = 0;
    bool typesUnnumbered = false;
    std::vector<CTypeEntry*> weaponsUnnumbered; // types whose weapon lists wait for the renumbering
};
