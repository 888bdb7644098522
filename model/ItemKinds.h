#pragma once
// Every kind of item an order of battle holds, one row each: how one is made, what the summaries call it, what
// the editing commands and Get data may do with it and what a new one starts with. Adding a kind means its row
// here, its item class, its editor (editors/EditProperties.cpp) and the view of that editor (qt/ViewFactory.cpp);
// a test opens the editor and its view for every row.
#include "foundation/Record.h"

#include <cstdint>
#include <memory>
#include <span>

class CCatalogue;
class CItem;
class CTypeEntry;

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
};

// In the order of their kind codes.
std::span<const CItemKind> ItemKinds();
// The row of a kind; none for a kind that is no item of an order of battle.
const CItemKind* FindItemKind(RecordKind kind);
