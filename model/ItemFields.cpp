/*
 * Describes the comparable values of an item as lists of named fields, each with a function that
 * gives the value as text and one that copies it to another item of the same kind, so callers can
 * compare and merge items without knowing their classes. ItemFields picks the list by kind code,
 * and the functions in it cast the item to the class that kind implies. SameFieldValues reads the
 * members directly instead of building texts, so it has to cover the same values as the lists: a
 * field added to one belongs in the other too.
 */
#include "model/ItemFields.h"

#include "catalogue/KeyEntry.h"
#include "catalogue/TypeEntry.h"
#include "catalogue/WeaponEntry.h"
#include "model/Leader.h"
#include "model/Ship.h"
#include "model/SupplyItem.h"
#include "model/Unit.h"

#include <cstdlib>

namespace {

// The cast is unchecked, so the kind code has to settle T first; a wrong T is undefined behaviour,
// not an error.
template <class T>
const T& As(const CItem& item)
{
    return static_cast<const T&>(item);
}

template <class T>
T& As(CItem& item)
{
    return static_cast<T&>(item);
}

std::string Number(long long value)
{
    return std::to_string(value);
}

// The sign of a quality marks a fanatic: the exports give the magnitude and the mark apart, and so do these.
std::int16_t WithMagnitude(std::int16_t quality, std::int16_t from)
{
    // Only the size comes from `from`: a quality of -3 given 5 becomes -5 and stays fanatic.
    const int magnitude = std::abs(static_cast<int>(from));
    return static_cast<std::int16_t>(quality < 0 ? -magnitude : magnitude);
}

// The counterpart that takes only the sign: 4 given -2 becomes -4. Zero cannot carry a mark, so 0
// given -5 stays 0. A full copy therefore depends on "quality" standing before "fanatic" in the
// list: 0 first becomes 5, then -5.
std::int16_t WithMark(std::int16_t quality, std::int16_t from)
{
    const int magnitude = std::abs(static_cast<int>(quality));
    return static_cast<std::int16_t>(from < 0 ? -magnitude : magnitude);
}

const CItemField keyField = {
    "key", [](const CItem& i) { return i.KeyText(); }, [](CItem& to, const CItem& from) { to.key = from.key; }};

// The reference and, for an entry the catalogue lacked, the text kept in its place travel together.
void CopyUnitType(CItem& to, const CItem& from)
{
    to.type = from.type;
    // The class goes along with the type; otherwise `to` would keep the class of the type it had
    // before.
    to.classEntry = from.classEntry;
    // Handed over even when `from` has a type, although the text is read only while type is null.
    As<CUnit>(to).SetTypeKey(As<CUnit>(from).TypeKey());
}

// T needs a strength and a signed quality. The one stored quality fills two columns: -3 reads as
// quality 3 and fanatic 1, while 3 reads as quality 3 and fanatic 0.
#define TROOP_FIELDS(T)                                                                                            \
    {"strength", [](const CItem& i) { return Number(As<T>(i).strength); },                                         \
     [](CItem& to, const CItem& from) { As<T>(to).strength = As<T>(from).strength; }},                             \
        {"quality", [](const CItem& i) { return Number(std::abs(static_cast<int>(As<T>(i).quality))); },           \
         [](CItem& to, const CItem& from) { As<T>(to).quality = WithMagnitude(As<T>(to).quality, As<T>(from).quality); }}, \
        {"fanatic", [](const CItem& i) { return Number(As<T>(i).quality < 0 ? 1 : 0); },                           \
         [](CItem& to, const CItem& from) { As<T>(to).quality = WithMark(As<T>(to).quality, As<T>(from).quality); }}

const CItemField unitFields[] = {
    keyField,
    {"type", [](const CItem& i) { return i.type ? i.type->key : As<CUnit>(i).TypeKey(); }, CopyUnitType},
    {"weapon", [](const CItem& i) { return i.weapon ? i.weapon->key : As<CUnit>(i).WeaponKey(); },
     [](CItem& to, const CItem& from) {
         to.weapon = from.weapon;
         As<CUnit>(to).SetWeaponKey(As<CUnit>(from).WeaponKey());
     }},
    TROOP_FIELDS(CUnit),
    {"picture", [](const CItem& i) { return Number(As<CUnit>(i).picture); },
     [](CItem& to, const CItem& from) { As<CUnit>(to).picture = As<CUnit>(from).picture; }},
    {"reserved", [](const CItem& i) { return Number(As<CUnit>(i).reserved); },
     [](CItem& to, const CItem& from) { As<CUnit>(to).reserved = As<CUnit>(from).reserved; }},
    {"icon", [](const CItem& i) { return Number(As<CUnit>(i).icon); },
     [](CItem& to, const CItem& from) { As<CUnit>(to).icon = As<CUnit>(from).icon; }},
};

// Goes through CVessel, so the ship and gunboat lists can share it.
const CItemField vesselWeapon = {"weapon",
                                 [](const CItem& i) { return i.weapon ? i.weapon->key : As<CVessel>(i).weaponKey.Text(); },
                                 [](CItem& to, const CItem& from) {
                                     to.weapon = from.weapon;
                                     // An empty text is assigned too, which clears whatever key
                                     // `to` had kept before.
                                     As<CVessel>(to).weaponKey = As<CVessel>(from).weaponKey.Text();
                                 }};
const CItemField vesselPicture = {"picture", [](const CItem& i) { return Number(As<CVessel>(i).picture); },
                                  [](CItem& to, const CItem& from) { As<CVessel>(to).picture = As<CVessel>(from).picture; }};

const CItemField shipFields[] = {
    keyField, vesselWeapon, TROOP_FIELDS(CVessel), vesselPicture,
    {"icon", [](const CItem& i) { return Number(As<CShip>(i).icon); },
     [](CItem& to, const CItem& from) { As<CShip>(to).icon = As<CShip>(from).icon; }},
};

// A ship's list without the icon, which is read through CShip and so is not for gunboats.
const CItemField gunboatFields[] = {keyField, vesselWeapon, TROOP_FIELDS(CVessel), vesselPicture};

#undef TROOP_FIELDS

// Serves Indian leaders as well, so its functions cast no further than CLeader.
const CItemField leaderFields[] = {
    keyField,
    {"type", [](const CItem& i) { return i.type ? i.type->key : As<CLeader>(i).typeKey.Text(); },
     [](CItem& to, const CItem& from) {
         to.type = from.type;
         to.classEntry = from.classEntry;
         As<CLeader>(to).typeKey = As<CLeader>(from).typeKey.Text();
     }},
    // The exports give a leader's leadership in their quality column, sign and all.
    {"quality", [](const CItem& i) { return Number(As<CLeader>(i).leadership); },
     [](CItem& to, const CItem& from) { As<CLeader>(to).leadership = As<CLeader>(from).leadership; }},
    {"third_value", [](const CItem& i) { return Number(As<CLeader>(i).thirdValue); },
     [](CItem& to, const CItem& from) { As<CLeader>(to).thirdValue = As<CLeader>(from).thirdValue; }},
};

// Supply points go under "strength", the column troops use for theirs. Supplies and supply
// variants are both read through CSupplyItem.
const CItemField supplyFields[] = {
    keyField,
    {"strength", [](const CItem& i) { return Number(As<CSupplyItem>(i).supplyPoints); },
     [](CItem& to, const CItem& from) { As<CSupplyItem>(to).supplyPoints = As<CSupplyItem>(from).supplyPoints; }},
    {"picture", [](const CItem& i) { return Number(As<CSupplyItem>(i).picture); },
     [](CItem& to, const CItem& from) { As<CSupplyItem>(to).picture = As<CSupplyItem>(from).picture; }},
};

const CItemField formationFields[] = {keyField};

} // namespace

// The span refers to static arrays, so it stays valid after the item is gone.
std::span<const CItemField> ItemFields(const CItem& item)
{
    switch (item.Kind()) {
    case RecordKind::Unit:
        return unitFields;
    case RecordKind::Ship:
        return shipFields;
    case RecordKind::Gunboat:
        return gunboatFields;
    case RecordKind::Leader:
    case RecordKind::IndianLeader:
        return leaderFields;
    case RecordKind::Supply:
    case RecordKind::SupplyEx:
        return supplyFields;
    default:
        // Structures and armies end up here, as does a kind without a case above: the key is their
        // one field.
        return formationFields;
    }
}

namespace {

// Returns a reference where the list's text function builds a string, so a comparison copies
// nothing. For units and leaders only: whatever is not a unit is cast to CLeader when it has no
// type.
const std::string& TypeText(const CItem& i)
{
    if (i.type)
        return i.type->key;
    if (i.Kind() == RecordKind::Unit)
        return As<CUnit>(i).TypeKey();
    return As<CLeader>(i).typeKey.Text();
}

// For units, ships and gunboats only: without a weapon entry, whatever is not a unit is cast to
// CVessel.
const std::string& WeaponText(const CItem& i)
{
    if (i.weapon)
        return i.weapon->key;
    if (i.Kind() == RecordKind::Unit)
        return As<CUnit>(i).WeaponKey();
    return As<CVessel>(i).weaponKey.Text();
}

} // namespace

// The kind of x alone decides how both items are cast. Types and weapons are compared by key text,
// so an item with a catalogue entry equals one that merely kept the same key as text.
bool SameFieldValues(const CItem& x, const CItem& y)
{
    if (x.KeyText() != y.KeyText())
        return false;
    switch (x.Kind()) {
    case RecordKind::Unit: {
        const auto& a = As<CUnit>(x);
        const auto& b = As<CUnit>(y);
        // Comparing the signed quality covers both "quality" and "fanatic". The numbers come
        // first, so the key texts are fetched only when all of them agree.
        return a.strength == b.strength && a.quality == b.quality && a.picture == b.picture &&
               a.reserved == b.reserved && a.icon == b.icon && TypeText(a) == TypeText(b) &&
               WeaponText(a) == WeaponText(b);
    }
    case RecordKind::Ship:
    case RecordKind::Gunboat: {
        const auto& a = As<CVessel>(x);
        const auto& b = As<CVessel>(y);
        // For a gunboat the kind test is already true and the || stops there, so it is never cast
        // to CShip.
        return a.strength == b.strength && a.quality == b.quality && a.picture == b.picture &&
               (x.Kind() == RecordKind::Gunboat || As<CShip>(x).icon == As<CShip>(y).icon) &&
               WeaponText(a) == WeaponText(b);
    }
    case RecordKind::Leader:
    case RecordKind::IndianLeader: {
        const auto& a = As<CLeader>(x);
        const auto& b = As<CLeader>(y);
        return a.leadership == b.leadership && a.thirdValue == b.thirdValue && TypeText(a) == TypeText(b);
    }
    case RecordKind::Supply:
    case RecordKind::SupplyEx: {
        const auto& a = As<CSupplyItem>(x);
        const auto& b = As<CSupplyItem>(y);
        return a.supplyPoints == b.supplyPoints && a.picture == b.picture;
    }
    default:
        // The key texts were found equal above, and formationFields holds nothing else.
        return true;
    }
}
