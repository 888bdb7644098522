#pragma once
// The common base of the nine item classes of an order of battle: references into the catalogue, the virtual
// operations every item answers, the catalogue lookups and the resolution of a line's key.
#include "foundation/Record.h"
#include "foundation/SmallBlocks.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class CCatalogue;
class CClassEntry;
class CFieldParser;
class CKeyEntry;
class COobNode;
class COobTree;
class CParsePrompts;
class CTypeEntry;
class CWeaponEntry;

// Categories and modes of GetTotal.
enum TotalCategory : int
{
    AllItems = 0,
    Infantry = 1,
    Cavalry = 2,
    Artillery = 3,
    Supplies = 4,
    Leaders = 5,
};

enum TotalMode : int
{
    CostTotal = 0,
    ItemCount = 1,
    Headcount = 2,
};

class CItem : public CRecord
{
public:
    CItem() : CRecord(RecordKind::Item) {}
    // Copies keep the references into the catalogue (they are not owned); Clone copies through the base.
    CItem(const CItem&) = default;

    // A large order of battle holds one item per line: they come from the small-block regions.
    static void* operator new(std::size_t size) { return TakeSmallBlock(size); }
    static void operator delete(void* block, std::size_t size) noexcept { GiveBackSmallBlock(block, size); }

    // The line need not be normalised; the item normalises it and resolves its key, then reads it with
    // ParseResolved. The line must start with a key of the catalogue.
    virtual void ParseLine(const std::string& line, CParsePrompts& prompts);
    // Appends the item's OOB line, without indentation or line end.
    virtual void FormatLine(std::string& out) const;
    // Appends the item's report fragment.
    virtual void WriteHtml(std::string& out, const COobTree& tree, const COobNode* node, unsigned options) const;
    virtual double GetCost() const;
    // Men, leaders or guns the item stands for.
    virtual double GetHeadcount() const;
    // Sum over a subtree by category and mode (formations); the item's own cost for every other class.
    virtual double GetTotal(const COobTree* tree, const COobNode* node, TotalCategory category, TotalMode mode) const;
    virtual CKeyEntry* FindKey(const std::string& text) const;
    virtual CKeyEntry* FindKeyByKind(std::uint8_t kind) const;
    virtual CClassEntry* FindClass(const CTypeEntry* type) const;
    // Code 0 accepts any class code.
    virtual CTypeEntry* FindType(std::string_view text, std::uint8_t code) const;
    virtual CWeaponEntry* FindWeapon(std::string_view text, const CTypeEntry* type) const;
    // Reads the item from a line already normalised with a blank as separator (the parser holds it) whose key is
    // already resolved, so a reader that did both for its own needs does not do them again. The read position
    // may be anywhere; reading starts right after the key text.
    virtual void ParseResolved(CFieldParser& line, CKeyEntry& resolved, CParsePrompts& prompts);

    // The first key, in catalogue order, that the line starts with (or that starts with the whole line).
    CKeyEntry* MatchKey(const std::string& line) const;
    // The same for a line already normalised with a blank as separator.
    CKeyEntry* MatchNormalisedKey(std::string_view normalised) const;

    // A copy of the item with the same references, for editors' working copies.
    virtual std::unique_ptr<CItem> Clone() const;

    // The icon of the item's type entry, 0 when none.
    int TypeIcon() const;
    // The text of the key entry, empty when none.
    const std::string& KeyText() const;
    // The code of the class entry, or -1 when the item has none.
    int ClassCode() const;

    // Get data's "found" flag: it clears it on every item, then sets it to 1 on those its data file names.
    // First: it fills the room after the base's kind.
    std::int16_t foundByGetData = 0;
    CKeyEntry* key = nullptr;
    CClassEntry* classEntry = nullptr;
    CTypeEntry* type = nullptr;
    CWeaponEntry* weapon = nullptr;
    CCatalogue* catalogue = nullptr;

protected:
    explicit CItem(RecordKind k) : CRecord(k) {}
    CItem& operator=(const CItem&) = default;

    // The start shared by every ParseResolved: the item takes the key and the read position goes right after the
    // key text.
    void StartFields(CFieldParser& parser, CKeyEntry& resolved);
    // The end shared by every ParseResolved: the rest of the line is the name.
    void ReadName(CFieldParser& parser);
    // A weapon entry created for a text the type lacks, put at the front of the type's weapon list; none when
    // the item has no type to hold it, or when the target file could not hold the text (see NewType).
    CWeaponEntry* AddWeapon(std::string_view weaponKey);
    // Reads a weapon text of the line: the weapon of the item's type that it names; else a warning about the line
    // that ends with what warningEnd says and a weapon created for the text. Returns the text the item is to keep
    // so that the line writes back unchanged: empty when the catalogue had the weapon.
    std::string_view ReadWeapon(std::string_view text, std::string_view line, CParsePrompts& prompts,
                                std::string (*warningEnd)(const CItem& item));
    // The weapon's key, else the text kept for a weapon the catalogue lacked.
    const std::string& WeaponText(const std::string& kept) const;
    // A type entry for a text the catalogue lacks, not yet in the catalogue. None when the target file could not
    // hold the text as a key (empty, holding a '|', too long for a line): an entry written for it would read
    // back as another one, and a new one would be made at every load. The item then keeps the text itself.
    std::unique_ptr<CTypeEntry> NewType(std::uint8_t classCode, std::string_view typeKey, std::string typeName) const;
    // Puts a new type at the front of the type list.
    CTypeEntry* AddType(std::unique_ptr<CTypeEntry> created);
};

// Whether the item may be named so. An army's or structure's line is its key and name alone: with a blank name, or
// one that leaves the line at most two characters long or makes it read "Begin", "End" or "</T>", it would not be
// read back as an item, and everything below it would move up into the formation above. Other kinds take any name.
bool TakesName(const CItem& item, const std::string& name);

// The item that an OOB line of this item kind creates (units, leaders, Indian leaders, supplies, ships,
// structures, armies, supply variants, gunboats), or none for any other kind.
std::unique_ptr<CItem> CreateItem(std::uint8_t itemKind);
