#include "editing/AddCommands.h"

#include "catalogue/Catalogue.h"
#include "editing/EditRules.h"
#include "editing/NewItemEditor.h"
#include "editors/AddListDlg.h"
#include "model/Item.h"
#include "model/ItemKinds.h"
#include "model/NameLine.h"
#include "model/LineReadBack.h"
#include "model/OobTree.h"
#include "session/Session.h"
#include "ui/UserPort.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

// Starts inverted, so the first matching row sets both ends through min and max, and a range no
// row has touched is recognised by lowest > highest.
struct CTypeRange
{
    std::uint8_t lowest = 255;
    std::uint8_t highest = 0;
};

// The class codes "Add new list" offers for the entry: those of every kind it adds there.
CTypeRange RangeOf(RecordKind entry, bool child)
{
    CTypeRange range;
    for (const CItemKind& row : ItemKinds())
        if (row.addedBy == entry && (child || !row.childOnly)) {
            // The result is one span over the matching rows: codes 10 to 19 and 30 to 39 would
            // give 10 to 39.
            range.lowest = std::min(range.lowest, row.lowestCode);
            range.highest = std::max(range.highest, row.highestCode);
        }
    return range;
}

// The kind the entry adds for a type: the one whose class codes hold the type's (the chooser offers no other
// types; failing that, the entry's own kind).
const CItemKind* KindFor(RecordKind entry, const CTypeEntry& type)
{
    // The first matching row wins, so the order of the table matters where code ranges overlap.
    for (const CItemKind& row : ItemKinds())
        if (row.addedBy == entry && type.classCode >= row.lowestCode && type.classCode <= row.highestCode)
            return &row;
    const CItemKind* own = FindItemKind(entry);
    return own && own->addedBy == entry ? own : nullptr;
}

// The key of the formation's own type; none when it has no type (the list is then not cut short).
const std::string* StopKey(const COobNode* formation)
{
    if (!formation || !formation->Item() || !formation->Item()->type)
        return nullptr;
    return &formation->Item()->type->key;
}

void Add(CSession& session, CUserPort& port, RecordKind entry, const COobNode* node, bool child)
{
    const COobNode* parent = child ? node : RealParent(node);
    if (!parent)
        return;
    const CTypeRange range = RangeOf(entry, child);
    if (range.lowest > range.highest)
        return;
    const std::string* stop = entry == RecordKind::Structure ? StopKey(parent) : nullptr;
    CAddListDlg chooser(*session.Catalogue(), range.lowest, range.highest, stop ? *stop : std::string(),
                        stop ? 1 : 0);
    port.RunModal(chooser);
    CTypeEntry* type = chooser.Chosen();
    if (!type)
        return;
    std::unique_ptr<CItem> item = CreateNewItem(*session.Catalogue(), entry, *type);
    if (!item)
        return;
    // Named after its type, as its line will read back one level below parent.
    item->name = ReadBackName(*item, item->name, parent->Depth());
    // Its starting values must make a line that reads back as the new item.
    if (const std::string refusal = ReadBackRefusal(*item); !refusal.empty()) {
        port.ShowError(refusal);
        return;
    }
    const bool edit = FindItemKind(item->Kind())->editWhenAdded;
    const std::string name = item->name;
    const COobNode* added;
    {
        CSessionStep step(session, "Add " + Quoted(name));
        added = child ? step.InsertFirst(parent, std::move(item), name, type->icon)
                      : step.InsertAfter(parent, node, std::move(item), name, type->icon);
        session.Select(added);
    }
    if (edit)
        OpenNewItemEditor(session, port);
}

} // namespace

std::unique_ptr<CItem> CreateNewItem(CCatalogue& catalogue, RecordKind entry, CTypeEntry& type)
{
    const CItemKind* row = KindFor(entry, type);
    if (!row || !row->start)
        return nullptr;
    std::unique_ptr<CItem> item = row->create();
    item->catalogue = &catalogue;
    // Some kinds have one key for the whole kind, others a key for each type; without a key no
    // item is made.
    item->key = row->keyOfKind ? item->FindKeyByKind(static_cast<std::uint8_t>(row->kind)) : item->FindKey(type.key);
    if (!item->key)
        return nullptr;
    item->name = "New " + type.name;
    item->type = &type;
    item->classEntry = item->FindClass(&type);
    // The row's start function fills in the defaults and can refuse the type; the half-built item
    // is then freed and the caller gets null.
    if (!row->start(*item, type, catalogue))
        return nullptr;
    return item;
}

bool CanAddNext(const CSession& session)
{
    // A top-level army has no parent to go under.
    const COobNode* node = SelectedNode(session);
    return node && RealParent(node);
}

bool CanAddChild(const CSession& session)
{
    const COobNode* node = SelectedNode(session);
    const CItemKind* row = node ? FindItemKind(node->Item()->Kind()) : nullptr;
    return row && row->holdsItems;
}

void AddNext(CSession& session, CUserPort& port, RecordKind entry)
{
    // Tested again here, so a call made while the menu entry is greyed does nothing.
    if (CanAddNext(session))
        Add(session, port, entry, SelectedNode(session), false);
}

void AddChild(CSession& session, CUserPort& port, RecordKind entry)
{
    if (CanAddChild(session))
        Add(session, port, entry, SelectedNode(session), true);
}
