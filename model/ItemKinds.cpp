/*
 * Keeps one table row per kind of item, with the functions that create, start, read, change and
 * price it, so callers need no switch over kinds. FindItemKind turns a kind code into its row, and
 * CreateItem uses that to build a bare item, which the row's start function fills once type and
 * class are set. Values are changed through rules: Rule finds one, Clamped brings a number within
 * its bounds, and the rule's set function stores it. The row functions cast without a check, so an
 * item may only be passed to those of its own row.
 */
#include "model/ItemKinds.h"

#include "catalogue/Catalogue.h"
#include "catalogue/ClassEntry.h"
#include "catalogue/KeyEntry.h"
#include "catalogue/TypeEntry.h"
#include "catalogue/WeaponEntry.h"
#include "model/Army.h"
#include "model/Gunboat.h"
#include "model/IndianLeader.h"
#include "model/Leader.h"
#include "model/Ship.h"
#include "model/Structure.h"
#include "model/Supply.h"
#include "model/SupplyEx.h"
#include "model/Unit.h"

#include <array>
#include <limits>
#include <type_traits>

namespace {

// Gives every class a creator with the same signature, which is what lets the table hold them as
// plain function pointers.
template <class Item>
std::unique_ptr<CItem> Make()
{
    return std::make_unique<Item>();
}

// Points into the item itself, so writing through the result changes the item, and the pointer is
// good only while the item lives. The member must be exactly 16 bits wide, as no conversion
// happens here.
template <class Item, auto Field>
std::int16_t* StrengthOf(CItem& item)
{
    return &(static_cast<Item&>(item).*Field);
}

// Null when the type lists no weapon. The pointer does not pass ownership; the entry stays with
// the list.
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
    // Set before anything else but judged only at the end: without a weapon the other values are
    // still filled in and the function returns false.
    troop.weapon = FirstWeapon(type);
    if (troop.classEntry) {
        // Integer division drops the remainder: a maximum of 1000 starts at 250, one of 3 at 0.
        // Without a class, strength and quality stay as the item was created.
        troop.strength = static_cast<std::int16_t>(troop.classEntry->maximumStrength / 4);
        troop.quality = troop.classEntry->baseQuality;
    }
    troop.picture = 0;
    troop.icon = 0;
    return troop.weapon != nullptr;
}

// Only units have a reserved value, so it is set here and the rest is left to the start shared
// with ships.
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

// Used by the Indian leader's row too, so it goes through CLeader. Leadership takes the class's
// base quality, the same member that gives a troop its quality.
bool StartLeader(CItem& item, const CTypeEntry&, const CCatalogue& catalogue)
{
    auto& leader = static_cast<CLeader&>(item);
    if (leader.classEntry)
        leader.leadership = leader.classEntry->baseQuality;
    leader.thirdValue = catalogue.newLeaderThirdValue;
    return true;
}

bool StartSupply(CItem& item, const CTypeEntry&, const CCatalogue&)
{
    auto& supply = static_cast<CSupply&>(item);
    // Lies within the 1 to 80 that the SupplyPoints rule accepts.
    supply.supplyPoints = 6;
    supply.picture = 0;
    return true;
}

// For structures, whose row lists no values to start. Returning true lets the addition go ahead.
bool StartAsIs(CItem&, const CTypeEntry&, const CCatalogue&)
{
    return true;
}

// A field of the item class as a value of any width.
template <class Item, auto Field>
std::int32_t Get(const CItem& item)
{
    // Widening to 32 bits gives members of different widths one getter signature.
    return static_cast<const Item&>(item).*Field;
}

// Narrows to the member's own width without a check, so the value must already fit: 40000 put into
// a 16-bit member would come out as -25536. The rules' ranges are what keep such numbers away.
template <class Item, auto Field>
void Set(CItem& item, std::int32_t value)
{
    auto& field = static_cast<Item&>(item).*Field;
    field = static_cast<std::remove_reference_t<decltype(field)>>(value);
}

// Has to agree with the message in the Reserved rule of unitValues, which names the same limit of
// 3.
bool ReservedChangeable(const CCatalogue& catalogue)
{
    return catalogue.unitReservedMode >= 3;
}

bool ThirdValueChangeable(const CCatalogue& catalogue)
{
    return catalogue.leaderThirdValueMode != 0;
}

constexpr long MaxStrength = 10000; // in strength points
// Bounds the magnitude only; with the fanatic mark as sign, stored values may run from -10 to 10.
constexpr long MaxQuality = 10;
constexpr long MaxPicture = 10000;
constexpr long MaxIcon = 10000;

using V = ItemValue;
using F = ValueForm;
using L = ValueClamp;

// The unit's, ship's and gunboat's: strength points clamped to the class's maximum strength, a quality clamped to
// the catalogue's bounds with the fanatic mark as its sign, a picture.
template <class Troop>
constexpr CValueRule TroopStrength = {V::Strength, nullptr, F::Points, {0, MaxStrength}, L::ClassMaximumStrength,
                                      nullptr, nullptr, Get<Troop, &Troop::strength>, Set<Troop, &Troop::strength>};
template <class Troop>
constexpr CValueRule TroopQuality = {V::Quality, nullptr, F::FanaticSigned, {0, MaxQuality}, L::CatalogueQuality,
                                     nullptr, nullptr, Get<Troop, &Troop::quality>, Set<Troop, &Troop::quality>};
// A vessel keeps its picture number in 16 bits, so the field's range must fit them.
static_assert(MaxPicture <= std::numeric_limits<std::int16_t>::max());
template <class Troop>
constexpr CValueRule TroopPicture = {V::Picture, nullptr, F::Plain, {0, MaxPicture}, L::None, nullptr, nullptr,
                                     Get<Troop, &Troop::picture>, Set<Troop, &Troop::picture>};

// The order is that of the columns, so a new rule's place in the list matters. Reserved is the one
// rule here that the catalogue can lock.
const CValueRule unitValues[] = {
    TroopStrength<CUnit>,
    TroopQuality<CUnit>,
    TroopPicture<CUnit>,
    {V::Icon, nullptr, F::Plain, {0, MaxIcon}, L::None, nullptr, nullptr, Get<CUnit, &CUnit::icon>,
     Set<CUnit, &CUnit::icon>},
    {V::Reserved, nullptr, F::Plain, {0, 10000}, L::None, ReservedChangeable,
     "the catalogue's unit reserved mode is below 3", Get<CUnit, &CUnit::reserved>, Set<CUnit, &CUnit::reserved>},
};

// The shared rules are made for CVessel and serve gunboats as well; only the icon needs CShip.
const CValueRule shipValues[] = {
    TroopStrength<CVessel>,
    TroopQuality<CVessel>,
    TroopPicture<CVessel>,
    {V::Icon, nullptr, F::Plain, {0, MaxIcon}, L::None, nullptr, nullptr, Get<CShip, &CShip::icon>,
     Set<CShip, &CShip::icon>},
};

const CValueRule gunboatValues[] = {
    TroopStrength<CVessel>,
    TroopQuality<CVessel>,
    TroopPicture<CVessel>,
};

// "leadership" replaces the column's name in messages. With no clamp, a number outside 1 to 6 is
// not pulled into range by Clamped.
const CValueRule leaderValues[] = {
    {V::Quality, "leadership", F::Plain, {1, 6}, L::None, nullptr, nullptr, Get<CLeader, &CLeader::leadership>,
     Set<CLeader, &CLeader::leadership>},
    // Kept in 16 bits, so the field accepts what that holds.
    {V::ThirdValue, nullptr, F::Plain, {0, 32767}, L::None, ThirdValueChangeable,
     "the catalogue's leader third value mode is 0", Get<CLeader, &CLeader::thirdValue>,
     Set<CLeader, &CLeader::thirdValue>},
};

// Two limits work in turn: with a class maximum of 40, the field accepts 60 and the clamp then
// lowers it to 40, while 90 is already outside the field.
constexpr CValueRule SupplyPoints = {V::Strength, nullptr, F::Points, {1, 80}, L::ClassMaximumStrength, nullptr,
                                     nullptr, Get<CSupplyItem, &CSupplyItem::supplyPoints>,
                                     Set<CSupplyItem, &CSupplyItem::supplyPoints>};

// A supply keeps its picture number in 16 bits, a supply variant in 32; the field accepts what the item can hold,
// up to 100000.
const CValueRule supplyValues[] = {
    SupplyPoints,
    {V::Picture, nullptr, F::Plain, {0, 32767}, L::None, nullptr, nullptr, Get<CSupplyItem, &CSupplyItem::picture>,
     Set<CSupplyItem, &CSupplyItem::picture>},
};

const CValueRule supplyVariantValues[] = {
    SupplyPoints,
    {V::Picture, nullptr, F::Plain, {0, 100000}, L::None, nullptr, nullptr, Get<CSupplyItem, &CSupplyItem::picture>,
     Set<CSupplyItem, &CSupplyItem::picture>},
};

// The key a unit or leader line names, or the text the line named when the catalogue lacked it.
const std::string* UnitTypeKey(const CItem& item)
{
    // Points into the type entry or the item, so the result must not outlive either. An item
    // without a type yields its kept text, possibly empty, but never null.
    return item.type ? &item.type->key : &static_cast<const CUnit&>(item).TypeKey();
}

const std::string* LeaderTypeKey(const CItem& item)
{
    return item.type ? &item.type->key : &static_cast<const CLeader&>(item).typeKey.Text();
}

// For kinds that keep no text for an unknown type: without a type entry there is no key to give,
// hence null.
const std::string* OwnTypeKey(const CItem& item)
{
    return item.type ? &item.type->key : nullptr;
}

const std::string* UnitWeaponKey(const CItem& item)
{
    return item.weapon ? &item.weapon->key : &static_cast<const CUnit&>(item).WeaponKey();
}

const std::string* VesselWeaponKey(const CItem& item)
{
    return item.weapon ? &item.weapon->key : &static_cast<const CVessel&>(item).weaponKey.Text();
}

// Fills the column for kinds without such a key, so callers can call the row's function without
// testing it and need only test the result.
const std::string* NoKey(const CItem&)
{
    return nullptr;
}

template <class Item>
double CostModifierOf(const CItem& item)
{
    return static_cast<const Item&>(item).CostModifier();
}

// The entry stores the modifier as a difference from 1, so 0.5 gives 1.5. An item without a type
// gives 0.
double TypeCostModifier(const CItem& item)
{
    return item.type ? item.type->costModifier + 1 : 0;
}

// An army with a leader, for every side.
void NewArmyLines(std::string& out, const CKeyEntry& key)
{
    // Nothing is inserted between the key and the name, so any separator has to come with the key.
    // The leader sits between Begin and End, which places it under the army, and is named after
    // it: "North" gets "North Leader".
    out += key.key + key.name + "\n\tBegin\n\tL 4 4 0 " + key.name + " Leader\n\tEnd\n";
}

// A single line without a Begin and End block, as a gunboat holds no items.
void NewGunboatLines(std::string& out, const CKeyEntry& key)
{
    out += key.key + "4 6 Z 0 " + key.name + "\n";
}

void NewSupplyVariantLines(std::string& out, const CKeyEntry& key)
{
    out += key.key + "6 0 " + key.name + "\n";
}

using K = RecordKind;

// The shorter length is for structures and armies, the two kinds that hold other items.
constexpr int NameLength = 50;
constexpr int FormationNameLength = 40;

// Rows are filled by position, so a member inserted into CItemKind shifts all that follow it in
// every row. Rows with K::Item as addedBy have a null start and codes of 0, and strength and
// newFileLines are null in many rows, so test these pointers before calling. The Indian leader is
// added through the leader's entry but has class code 5 and is child only.
const CItemKind kinds[] = {
    {K::Unit, Make<CUnit>, "unit", "units", true, false, StrengthOf<CUnit, &CUnit::strength>,
     K::Unit, 1, 3, false, true, true, StartUnit,
     NameLength, unitValues, UnitTypeKey, UnitWeaponKey, CostModifierOf<CUnit>, nullptr},
    {K::Leader, Make<CLeader>, "leader", "leaders", true, false, nullptr,
     K::Leader, 4, 4, false, true, true, StartLeader,
     NameLength, leaderValues, LeaderTypeKey, NoKey, CostModifierOf<CLeader>, nullptr},
    {K::IndianLeader, Make<CIndianLeader>, "Indian leader", "Indian leaders", true, false, nullptr,
     K::Leader, 5, 5, true, true, true, StartLeader,
     NameLength, leaderValues, LeaderTypeKey, NoKey, CostModifierOf<CLeader>, nullptr},
    {K::Supply, Make<CSupply>, "supply", "supplies", true, false, StrengthOf<CSupply, &CSupply::supplyPoints>,
     K::Supply, 6, 6, false, false, true, StartSupply,
     NameLength, supplyValues, OwnTypeKey, NoKey, TypeCostModifier, nullptr},
    {K::Ship, Make<CShip>, "ship", "ships", true, false, StrengthOf<CShip, &CShip::strength>,
     K::Ship, 7, 7, false, true, true, StartShip,
     NameLength, shipValues, NoKey, VesselWeaponKey, CostModifierOf<CVessel>, nullptr},
    {K::Structure, Make<CStructure>, "structure", "structures", true, true, nullptr,
     K::Structure, 8, 8, false, false, false, StartAsIs,
     FormationNameLength, {}, OwnTypeKey, NoKey, TypeCostModifier, nullptr},
    {K::Army, Make<CArmy>, "army", "armies", false, true, nullptr, K::Item, 0, 0, false, false, false, nullptr,
     FormationNameLength, {}, OwnTypeKey, NoKey, TypeCostModifier, NewArmyLines},
    {K::SupplyEx, Make<CSupplyEx>, "supply variant", "supply variants", false, false, nullptr,
     K::Item, 0, 0, false, false, false, nullptr,
     NameLength, supplyVariantValues, OwnTypeKey, NoKey, TypeCostModifier, NewSupplyVariantLines},
    {K::Gunboat, Make<CGunboat>, "gunboat", "gunboats", false, false, nullptr,
     K::Item, 0, 0, false, false, false, nullptr,
     NameLength, gunboatValues, NoKey, VesselWeaponKey, CostModifierOf<CVessel>, NewGunboatLines},
};

} // namespace

std::span<const CItemKind> ItemKinds()
{
    return kinds;
}

const CItemKind* FindItemKind(RecordKind kind)
{
    // By code, made once: the exports and the update look a kind up for every item.
    static const auto byCode = [] {
        // One slot for each value a byte can have, so no code can index past the end. The braces
        // set all slots to null, and codes without a row keep that.
        std::array<const CItemKind*, 256> table{};
        for (const CItemKind& row : kinds)
            table[static_cast<std::uint8_t>(row.kind)] = &row;
        return table;
    }();
    return byCode[static_cast<std::uint8_t>(kind)];
}

// The pointer leads into a static array and stays valid. Structures and armies have an empty list,
// so they get null for every value.
const CValueRule* CItemKind::Rule(ItemValue value) const
{
    for (const CValueRule& rule : values)
        if (rule.value == value)
            return &rule;
    return nullptr;
}

CValueRange ClampBounds(const CValueRule& rule, const CItem& item, const CCatalogue& catalogue)
{
    constexpr long lowest = std::numeric_limits<long>::min();
    constexpr long highest = std::numeric_limits<long>::max();
    // Cases that break out share the unlimited range at the end. A class maximum leaves the low
    // side open, so small strengths are held back by the rule's field range alone.
    switch (rule.clamp) {
    case ValueClamp::None:
        break;
    case ValueClamp::ClassMaximumStrength:
        if (item.classEntry)
            return {lowest, item.classEntry->maximumStrength};
        break;
    case ValueClamp::CatalogueQuality:
        return {catalogue.qualityMinimum, catalogue.qualityMaximum};
    }
    return {lowest, highest};
}

// Low is applied before high, so if the bounds ever cross, high wins: with 5 and 3, a value of 4
// goes to 5 and then to 3. With bounds of 2 and 8, 10 becomes 8 and 1 becomes 2.
long Clamped(const CValueRule& rule, const CItem& item, const CCatalogue& catalogue, long value)
{
    const CValueRange bounds = ClampBounds(rule, item, catalogue);
    if (value < bounds.low)
        value = bounds.low;
    if (value > bounds.high)
        value = bounds.high;
    return value;
}

// Takes the raw code and returns null when no row matches, so the caller must test the result,
// which it then owns. The row's start function is not run here.
std::unique_ptr<CItem> CreateItem(std::uint8_t itemKind)
{
    const CItemKind* row = FindItemKind(static_cast<RecordKind>(itemKind));
    return row ? row->create() : nullptr;
}
