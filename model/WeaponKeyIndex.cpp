#include "model/WeaponKeyIndex.h"

#include "catalogue/TypeEntry.h"
#include "catalogue/WeaponEntry.h"

#include <memory>

CWeaponKeyIndex::CWeaponKeyIndex(const CCursorList<CWeaponEntry>& weapons) : list(&weapons), version(weapons.Version())
{
    first.reserve(weapons.Count());
    for (auto* e = weapons.First(); e; e = e->next)
        first.emplace(e->data->key, e->data.get()); // an earlier weapon with the same key stays
}

bool CWeaponKeyIndex::Fits(const CCursorList<CWeaponEntry>& weapons) const
{
    return &weapons == list && weapons.Version() == version;
}

CWeaponEntry* CWeaponKeyIndex::Find(const CTypeEntry& type, std::string_view text)
{
    const auto& weapons = type.weapons;
    if (weapons.Count() <= WalkLimit) {
        for (auto* e = weapons.First(); e; e = e->next)
            if (e->data->key == text)
                return e->data.get();
        return nullptr;
    }
    if (!type.weaponIndex || !type.weaponIndex->Fits(weapons))
        type.weaponIndex = std::make_shared<CWeaponKeyIndex>(weapons);
    auto it = type.weaponIndex->first.find(std::string(text));
    CWeaponEntry* found = it == type.weaponIndex->first.end() ? nullptr : it->second;
    // An answer that no longer fits its entry shows a key edited in place.
    if (found && found->key != text) {
        type.weaponIndex = std::make_shared<CWeaponKeyIndex>(weapons);
        it = type.weaponIndex->first.find(std::string(text));
        found = it == type.weaponIndex->first.end() ? nullptr : it->second;
    }
    return found;
}

void CWeaponKeyIndex::NoteInsertedFirst(const CTypeEntry& type, CWeaponEntry& weapon, std::uint64_t versionBefore)
{
    CWeaponKeyIndex* index = type.weaponIndex.get();
    if (!index || index->list != &type.weapons || index->version != versionBefore ||
        type.weapons.First()->data.get() != &weapon)
        return;
    index->first[weapon.key] = &weapon;
    index->version = type.weapons.Version();
}
