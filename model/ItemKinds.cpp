/*
 * Keeps what differs between the item kinds in one table, so that code handling items looks up a
 * row instead of switching on the kind. A row's functions cast the item to the class its own
 * create function makes, without a check, so they may only be given items of that row's kind. The
 * starting functions run after the item has received its type and class, because they derive its
 * first values from them.
 */
#include "model/ItemKinds.h"

#include "catalogue/Catalogue.h"
#include "model/Army.h"
#include "model/Gunboat.h"
#include "model/IndianLeader.h"
#include "model/Leader.h"
#include "model/Ship.h"
#include "model/Structure.h"
#include "model/Supply.h"
#include "model/SupplyEx.h"
#include "model/Unit.h"

namespace {

// The table needs functions of one exact pointer type, so this wrapper returns the base pointer
// whatever class it makes.
template <class Item>
std::unique_ptr<CItem> Make()
{
    return std::make_unique<Item>();
}

// The field is a template argument, which leaves a plain function the table can point to. The
// result points into the item and is valid only while the item lives.
template <class Item, auto Field>
std::int16_t* StrengthOf(CItem& item)
{
    return &(static_cast<Item&>(item).*Field);
}

// Null when the type has no weapons.
CWeaponEntry* FirstWeapon(const CTypeEntry& type)
{
    auto* first = type.weapons.First();
    return first ? first->data.get() : nullptr;
}

// A unit or ship: the type's first weapon, a quarter of the class's strength and its base quality. Without a
// weapon its line could not be read back.
template <class Troop>
bool StartTroop(Troop& troop, const CTypeEntry& type)
{
    troop.weapon = FirstWeapon(type);
    if (troop.classEntry) {
        // Integer division rounds down: a maximum of 1000 starts at 250, one of 3 at 0. Without a
        // class entry, strength and quality stay as the item was constructed.
        troop.strength = static_cast<std::int16_t>(troop.classEntry->maximumStrength / 4);
        troop.quality = troop.classEntry->baseQuality;
    }
    troop.picture = 0;
    troop.icon = 0;
    return troop.weapon != nullptr;
}

bool StartUnit(CItem& item, const CTypeEntry& type, const CCatalogue& catalogue)
{
    auto& unit = static_cast<CUnit&>(item);
    unit.reserved = catalogue.newUnitReservedValue;
    return StartTroop(unit, type);
}

bool StartShip(CItem& item, const CTypeEntry& type, const CCatalogue&)
{
    return StartTroop(static_cast<CShip&>(item), type);
}

bool StartLeader(CItem& item, const CTypeEntry&, const CCatalogue& catalogue)
{
    auto& leader = static_cast<CLeader&>(item);
    // The class's base quality serves as the leader's leadership; without a class the constructed
    // value stays.
    if (leader.classEntry)
        leader.leadership = leader.classEntry->baseQuality;
    leader.thirdValue = catalogue.newLeaderThirdValue;
    return true;
}

bool StartSupply(CItem& item, const CTypeEntry&, const CCatalogue&)
{
    auto& supply = static_cast<CSupply&>(item);
    supply.supplyPoints = 6;
    supply.picture = 0;
    return true;
}

bool StartAsIs(CItem&, const CTypeEntry&, const CCatalogue&)
{
    return true;
}

using K = RecordKind;

// The values are matched to the members of CItemKind by position, so a member added in the middle
// shifts every row. Indian leaders name Leader as the kind they are added by, and their class code
// 5 sets them apart from leaders with code 4. The last three rows have no start function, so code
// must check addedBy or the pointer before calling it.
const CItemKind kinds[] = {
    {K::Unit, Make<CUnit>, "unit", "units", true, false, StrengthOf<CUnit, &CUnit::strength>,
     K::Unit, 1, 3, false, true, true, StartUnit},
    {K::Leader, Make<CLeader>, "leader", "leaders", true, false, nullptr,
     K::Leader, 4, 4, false, true, true, StartLeader},
    {K::IndianLeader, Make<CIndianLeader>, "Indian leader", "Indian leaders", true, false, nullptr,
     K::Leader, 5, 5, true, true, true, StartLeader},
    {K::Supply, Make<CSupply>, "supply", "supplies", true, false, StrengthOf<CSupply, &CSupply::supplyPoints>,
     K::Supply, 6, 6, false, false, true, StartSupply},
    {K::Ship, Make<CShip>, "ship", "ships", true, false, StrengthOf<CShip, &CShip::strength>,
     K::Ship, 7, 7, false, true, true, StartShip},
    {K::Structure, Make<CStructure>, "structure", "structures", true, true, nullptr,
     K::Structure, 8, 8, false, false, false, StartAsIs},
    {K::Army, Make<CArmy>, "army", "armies", false, true, nullptr, K::Item, 0, 0, false, false, false, nullptr},
    {K::SupplyEx, Make<CSupplyEx>, "supply variant", "supply variants", false, false, nullptr,
     K::Item, 0, 0, false, false, false, nullptr},
    {K::Gunboat, Make<CGunboat>, "gunboat", "gunboats", false, false, nullptr,
     K::Item, 0, 0, false, false, false, nullptr},
};

} // namespace

std::span<const CItemKind> ItemKinds()
{
    return kinds;
}

// The row lives in the static table, so the pointer may be kept.
const CItemKind* FindItemKind(RecordKind kind)
{
    for (const CItemKind& row : kinds)
        if (row.kind == kind)
            return &row;
    return nullptr;
}

std::unique_ptr<CItem> CreateItem(std::uint8_t itemKind)
{
    const CItemKind* row = FindItemKind(static_cast<RecordKind>(itemKind));
    return row ? row->create() : nullptr;
}
