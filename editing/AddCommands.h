#pragma once
// The Add next and Add child entries for units, leaders, supplies, structures and ships: a type chosen in "Add
// new list" becomes a new item with the type's defaults, next to the selected node or as its first child.
#include <cstdint>
#include <memory>

class CCatalogue;
class CItem;
class CSession;
class CTypeEntry;
class CUserPort;

enum class NewItemKind : std::uint8_t
{
    Unit,
    Leader,
    Supply,
    Structure,
    Ship,
};

// Edit > Add next > ...: after the selected node, which must not be a top-level one.
void AddNext(CSession& session, CUserPort& port, NewItemKind kind);
// Whether the two commands would act on the selection (the menu greys them otherwise).
bool CanAddNext(const CSession& session);
bool CanAddChild(const CSession& session);
// Edit > Add child > ...: as the first child of the selected army or structure.
void AddChild(CSession& session, CUserPort& port, NewItemKind kind);

// A new item of the chosen type with its starting values; none when the catalogue has no key for it, or when a
// unit or ship type has no weapon (its line could not be read back).
std::unique_ptr<CItem> CreateNewItem(CCatalogue& catalogue, NewItemKind kind, CTypeEntry& type);
