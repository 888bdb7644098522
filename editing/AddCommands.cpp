#include "editing/AddCommands.h"

#include "catalogue/Catalogue.h"
#include "editing/EditRules.h"
#include "editing/NewItemEditor.h"
#include "editors/AddListDlg.h"
#include "model/IndianLeader.h"
#include "model/Leader.h"
#include "model/Ship.h"
#include "model/Structure.h"
#include "model/Supply.h"
#include "model/Unit.h"
#include "session/Session.h"
#include "ui/UserPort.h"

namespace {

struct CTypeRange
{
    std::uint8_t lowest;
    std::uint8_t highest;
};

CTypeRange RangeOf(NewItemKind kind, bool child)
{
    switch (kind) {
    case NewItemKind::Unit:
        return {1, 3};
    case NewItemKind::Leader:
        // Indian leaders only ever go in as children.
        return {4, static_cast<std::uint8_t>(child ? 5 : 4)};
    case NewItemKind::Supply:
        return {6, 6};
    case NewItemKind::Structure:
        return {8, 8};
    case NewItemKind::Ship:
        return {7, 7};
    }
    return {0, 0};
}

CWeaponEntry* FirstWeapon(const CTypeEntry& type)
{
    auto* first = type.weapons.First();
    return first ? first->data.get() : nullptr;
}

template <class Troop>
void SetTroopValues(Troop& troop, const CTypeEntry& type)
{
    troop.weapon = FirstWeapon(type);
    if (troop.classEntry) {
        troop.strength = static_cast<std::int16_t>(troop.classEntry->maximumStrength / 4);
        troop.quality = troop.classEntry->baseQuality;
    }
    troop.picture = 0;
    troop.icon = 0;
}

std::unique_ptr<CItem> MakeItem(NewItemKind kind, const CTypeEntry& type)
{
    switch (kind) {
    case NewItemKind::Unit:
        return std::make_unique<CUnit>();
    case NewItemKind::Leader:
        if (type.classCode == 5)
            return std::make_unique<CIndianLeader>();
        return std::make_unique<CLeader>();
    case NewItemKind::Supply:
        return std::make_unique<CSupply>();
    case NewItemKind::Structure:
        return std::make_unique<CStructure>();
    case NewItemKind::Ship:
        return std::make_unique<CShip>();
    }
    return nullptr;
}

CKeyEntry* KeyFor(const CItem& item, NewItemKind kind, const CTypeEntry& type)
{
    switch (kind) {
    case NewItemKind::Unit:
        return item.FindKeyByKind(static_cast<std::uint8_t>(RecordKind::Unit));
    case NewItemKind::Leader:
        return item.FindKeyByKind(static_cast<std::uint8_t>(item.Kind()));
    case NewItemKind::Ship:
        return item.FindKeyByKind(static_cast<std::uint8_t>(RecordKind::Ship));
    case NewItemKind::Supply:
    case NewItemKind::Structure:
        break;
    }
    return item.FindKey(type.key);
}

// The key of the formation's own type; none when it has no type (the list is then not cut short).
const std::string* StopKey(const COobNode* formation)
{
    if (!formation || !formation->Item() || !formation->Item()->type)
        return nullptr;
    return &formation->Item()->type->key;
}

void Add(CSession& session, CUserPort& port, NewItemKind kind, COobNode* node, bool child)
{
    COobNode* parent = child ? node : RealParent(node);
    if (!parent)
        return;
    const CTypeRange range = RangeOf(kind, child);
    const std::string* stop = kind == NewItemKind::Structure ? StopKey(parent) : nullptr;
    CAddListDlg chooser(*session.Catalogue(), range.lowest, range.highest, stop ? *stop : std::string(),
                        stop ? 1 : 0);
    port.RunModal(chooser);
    CTypeEntry* type = chooser.Chosen();
    if (!type)
        return;
    std::unique_ptr<CItem> item = CreateNewItem(*session.Catalogue(), kind, *type);
    if (!item)
        return;
    const std::string name = item->name;
    COobNode* added;
    {
        CSessionStep step(session, "Add " + Quoted(name));
        added = child ? session.InsertFirst(parent, std::move(item), name, type->icon)
                      : session.InsertAfter(parent, node, std::move(item), name, type->icon);
        session.Select(added);
    }
    if (kind != NewItemKind::Structure)
        OpenNewItemEditor(session, port);
}

} // namespace

std::unique_ptr<CItem> CreateNewItem(CCatalogue& catalogue, NewItemKind kind, CTypeEntry& type)
{
    std::unique_ptr<CItem> item = MakeItem(kind, type);
    item->catalogue = &catalogue;
    item->key = KeyFor(*item, kind, type);
    if (!item->key)
        return nullptr;
    item->name = "New " + type.name;
    item->type = &type;
    item->classEntry = item->FindClass(&type);
    switch (kind) {
    case NewItemKind::Unit: {
        auto& unit = static_cast<CUnit&>(*item);
        SetTroopValues(unit, type);
        unit.reserved = catalogue.newUnitReservedValue;
        if (!unit.weapon)
            return nullptr;
        break;
    }
    case NewItemKind::Ship: {
        auto& ship = static_cast<CShip&>(*item);
        SetTroopValues(ship, type);
        if (!ship.weapon)
            return nullptr;
        break;
    }
    case NewItemKind::Leader: {
        auto& leader = static_cast<CLeader&>(*item);
        if (leader.classEntry)
            leader.leadership = leader.classEntry->baseQuality;
        leader.thirdValue = catalogue.newLeaderThirdValue;
        break;
    }
    case NewItemKind::Supply: {
        auto& supply = static_cast<CSupply&>(*item);
        supply.supplyPoints = 6;
        supply.picture = 0;
        break;
    }
    case NewItemKind::Structure:
        break;
    }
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
    return node && node->Item()->IsFormation();
}

void AddNext(CSession& session, CUserPort& port, NewItemKind kind)
{
    if (CanAddNext(session))
        Add(session, port, kind, SelectedNode(session), false);
}

void AddChild(CSession& session, CUserPort& port, NewItemKind kind)
{
    if (CanAddChild(session))
        Add(session, port, kind, SelectedNode(session), true);
}
