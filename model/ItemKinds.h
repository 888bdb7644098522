#pragma once
// Every kind of item an order of battle holds, one row each: how one is made, what the summaries call it, what
// the editing commands and Get data may do with it, what a new one starts with, the values its editor changes with
// their ranges (which the spreadsheet exchanges too) and its lines in a new order of battle. Adding a kind means
// its row here, its item class, its editor (editors/EditProperties.cpp) and the view of that editor
// (qt/ViewFactory.cpp); a test opens the editor and its view for every row.
#include "foundation/Record.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

class CCatalogue;
class CItem;
class CKeyEntry;
class CTypeEntry;

// Whether a kind code names an item of an order of battle. A switch without a default: a new code must be sorted
// here, and then needs its row.
constexpr bool IsItemKind(RecordKind kind)
{
    switch (kind) {
    case RecordKind::Unit:
    case RecordKind::Leader:
    case RecordKind::IndianLeader:
    case RecordKind::Supply:
    case RecordKind::Ship:
    case RecordKind::Structure:
    case RecordKind::Army:
    case RecordKind::SupplyEx:
    case RecordKind::Gunboat:
        return true;
    case RecordKind::Item:
    case RecordKind::RecentEntry:
    case RecordKind::OrderOfBattle:
    case RecordKind::Workspace:
    case RecordKind::Catalogue:
    case RecordKind::RecentList:
    case RecordKind::KeyEntry:
    case RecordKind::ClassEntry: // and WeaponEntry, which shares its code
    case RecordKind::TypeEntry:
    case RecordKind::AttachedOobEntry:
    case RecordKind::TemplateEntry:
    case RecordKind::Record:
        return false;
    }
    return false;
}

// A value an item's editor changes; each but the reserved value is also a column of the spreadsheet exchange.
enum class ItemValue : std::uint8_t
{
    Strength, // a troop's strength points, a supply's supply points
    Quality,  // a troop's quality, a leader's leadership
    Picture,
    Icon,
    ThirdValue,
    Reserved,
};

// How a value is shown and given.
enum class ValueForm : std::uint8_t
{
    Plain,
    // Strength points, which may also be shown and given in men (the class's men per point each).
    Points,
    // A magnitude whose sign is the fanatic mark.
    FanaticSigned,
};

// A bound that the editor sets a value to when the value lies beyond it (a number outside the field's range is
// refused instead).
enum class ValueClamp : std::uint8_t
{
    None,
    ClassMaximumStrength, // the class's maximum strength, no lower bound
    CatalogueQuality,     // the catalogue's quality minimum and maximum
};

struct CValueRange
{
    long low;
    long high;
};

struct CValueRule
{
    ItemValue value;
    // The value's name in messages where it is not its column's ("leadership"); none for the column's.
    const char* name;
    ValueForm form;
    // The editor's field refuses a number outside it.
    CValueRange field;
    ValueClamp clamp;
    // Whether the editor may change it under this catalogue, and what to say when it may not; none: always.
    bool (*changeable)(const CCatalogue& catalogue);
    const char* unchangeableWhy;
    std::int32_t (*get)(const CItem& item);
    void (*set)(CItem& item, std::int32_t value);
};

struct CItemKind
{
    RecordKind kind;
    std::unique_ptr<CItem> (*create)();
    // Its name for one and for several, in lower case as the summaries print them.
    const char* singular;
    const char* plural;
    // Copy and Cut may mark it.
    bool markable;
    // Other items may go under it.
    bool holdsItems;
    // The number Get data reads and writes (men, supply points, a ship's strength); none for the kinds it leaves
    // as they are.
    std::int16_t* (*strength)(CItem& item);

    // --- Adding, by Edit > Add next and Add child --------------------------------------------------------------
    // The kind whose Add entry adds it (its own, or that of the kind it is added with); Item for a kind no Add
    // entry adds.
    RecordKind addedBy;
    // The class codes of the types "Add new list" offers for it.
    std::uint8_t lowestCode;
    std::uint8_t highestCode;
    // Only ever added as a child.
    bool childOnly;
    // Its key is the catalogue's first key of its kind; otherwise the key the chosen type names.
    bool keyOfKind;
    // Its editor opens right after it was added.
    bool editWhenAdded;
    // Gives a new item of the chosen type its starting values (the item has its catalogue, key, type and class);
    // false when the item could not be read back from its line.
    bool (*start)(CItem& item, const CTypeEntry& type, const CCatalogue& catalogue);

    // --- Editing and the spreadsheet exchange ------------------------------------------------------------------
    // How many characters its editor's "Name" takes.
    int nameLength;
    // Its values, in the order of their columns.
    std::span<const CValueRule> values;
    // The type and weapon keys it is exchanged with (as the files hold them); none where it has none.
    const std::string* (*typeKey)(const CItem& item);
    const std::string* (*weaponKey)(const CItem& item);
    // What its editor shows as "Cost modifier".
    double (*costModifier)(const CItem& item);

    // --- A new order of battle -----------------------------------------------------------------------------------
    // Appends the lines a new order of battle starts with for the first key of a group when the key is of this
    // kind; none for a kind that starts none.
    void (*newFileLines)(std::string& out, const CKeyEntry& key);

    // The rule of one of its values; none when it has no such value.
    const CValueRule* Rule(ItemValue value) const;
};

// In the order of their kind codes.
std::span<const CItemKind> ItemKinds();
// The row of a kind; none for a kind that is no item of an order of battle.
const CItemKind* FindItemKind(RecordKind kind);

// The bounds a rule's clamp gives for an item (the class's maximum strength, the catalogue's quality bounds);
// the whole range of long when it has none, or without a class.
CValueRange ClampBounds(const CValueRule& rule, const CItem& item, const CCatalogue& catalogue);
// The value within those bounds, as the editor keeps it.
long Clamped(const CValueRule& rule, const CItem& item, const CCatalogue& catalogue, long value);
