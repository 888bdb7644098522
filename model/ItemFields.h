#pragma once
// The values of an item that comparing and merging orders of battle look at, one list per kind, each named as the
// spreadsheet and data exports name its column ("strength", "third_value"). The name and the place in the tree
// are not among them: they tell which item it is.
#include <span>
#include <string>

class CItem;

struct CItemField
{
    const char* name;
    // The value as text: numbers in decimal, type and weapon keys as the line writes them.
    std::string (*text)(const CItem& item);
    // Gives `to` the value `from` holds; both are of the same kind.
    void (*copy)(CItem& to, const CItem& from);
};

// The fields of the item's kind; "key" first for every kind.
std::span<const CItemField> ItemFields(const CItem& item);

// Whether two items of the same kind have the same field values (a quicker ItemFields walk).
bool SameFieldValues(const CItem& x, const CItem& y);
