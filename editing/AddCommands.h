#pragma once
// The Add next and Add child entries for units, leaders, supplies, structures and ships: a type chosen in "Add
// new list" becomes a new item with the type's defaults, next to the selected node or as its first child. What
// each kind offers and starts with is its row of the item kinds (model/ItemKinds.h).
#include "foundation/Record.h"

#include <memory>

class CCatalogue;
class CItem;
class CSession;
class CTypeEntry;
class CUserPort;

// Edit > Add next > ...: after the selected node, which must not be a top-level one. `entry` is the kind the Add
// entry is named after (Unit, Leader, Supply, Structure, Ship).
void AddNext(CSession& session, CUserPort& port, RecordKind entry);
// Whether the two commands would act on the selection (the menu greys them otherwise).
bool CanAddNext(const CSession& session);
bool CanAddChild(const CSession& session);
// Edit > Add child > ...: as the first child of the selected army or structure.
void AddChild(CSession& session, CUserPort& port, RecordKind entry);

// A new item of the chosen type with its starting values, of the kind the entry adds for that type; none when
// the catalogue has no key for it, or when a unit or ship type has no weapon (its line could not be read back).
std::unique_ptr<CItem> CreateNewItem(CCatalogue& catalogue, RecordKind entry, CTypeEntry& type);
