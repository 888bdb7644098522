/*
 * Answers weapon lookups by key text, walking short lists and hashing long ones. Find builds the
 * index on first need, stores it in the type and rebuilds it when the list's version has moved on.
 * NoteInsertedFirst spares that rebuild after an insertion at the front, where the new weapon must
 * win over an older one with the same key.
 */
#include "model/WeaponKeyIndex.h"

#include "catalogue/TypeEntry.h"
#include "catalogue/WeaponEntry.h"
#include "model/TextHash.h"

#include <memory>

CWeaponKeyIndex::CWeaponKeyIndex(const CCursorList<CWeaponEntry>& weapons) : list(&weapons), version(weapons.Version())
{
    // Sized for the whole list beforehand, so the loop below can add keys without growing the
    // table.
    FillSlots(weapons.Count());
    for (auto* e = weapons.First(); e; e = e->next) {
        const std::size_t slot = SlotOf(e->data->key);
        if (slots[slot] != Empty)
            continue; // an earlier weapon with the same key stays first
        slots[slot] = static_cast<std::uint32_t>(keys.size());
        keys.emplace_back(e->data->key, e->data.get());
    }
}

bool CWeaponKeyIndex::Fits(const CCursorList<CWeaponEntry>& weapons) const
{
    // The address check turns away an index that was built over another list, even if the version
    // numbers agree.
    return &weapons == list && weapons.Version() == version;
}

CWeaponEntry* CWeaponKeyIndex::Find(const CTypeEntry& type, std::string_view text)
{
    const auto& weapons = type.weapons;
    if (weapons.Count() <= WalkLimit) {
        for (auto* e = weapons.First(); e; e = e->next)
            if (SameKeyText(e->data->key, text))
                return e->data.get();
        return nullptr;
    }
    if (!type.weaponIndex || !type.weaponIndex->Fits(weapons))
        type.weaponIndex = std::make_shared<CWeaponKeyIndex>(weapons);
    CWeaponEntry* found = type.weaponIndex->Lookup(text);
    // An answer that no longer fits its entry shows a key edited in place.
    if (found && !SameKeyText(found->key, text)) {
        type.weaponIndex = std::make_shared<CWeaponKeyIndex>(weapons);
        found = type.weaponIndex->Lookup(text);
    }
    return found;
}

void CWeaponKeyIndex::NoteInsertedFirst(const CTypeEntry& type, CWeaponEntry& weapon, std::uint64_t versionBefore)
{
    CWeaponKeyIndex* index = type.weaponIndex.get();
    // An index that missed an earlier change is left with its old version, so the next indexed
    // Find rebuilds it.
    if (!index || index->list != &type.weapons || index->version != versionBefore ||
        type.weapons.First()->data.get() != &weapon)
        return;
    index->version = type.weapons.Version();
    std::size_t slot = index->SlotOf(weapon.key);
    if (index->slots[slot] != Empty) {
        index->keys[index->slots[slot]].second = &weapon; // the new weapon comes first
        return;
    }
    // Eight slots hold four keys; a fifth makes 10 > 8 and the table grows to 16. The slot must
    // then be sought again, because the mask has changed.
    if (2 * (index->keys.size() + 1) > index->slots.size()) {
        index->FillSlots(index->keys.size() + 1);
        slot = index->SlotOf(weapon.key);
    }
    index->slots[slot] = static_cast<std::uint32_t>(index->keys.size());
    index->keys.emplace_back(weapon.key, &weapon);
}

CWeaponEntry* CWeaponKeyIndex::Lookup(std::string_view text) const
{
    const std::uint32_t k = slots[SlotOf(text)];
    return k == Empty ? nullptr : keys[k].second;
}

std::size_t CWeaponKeyIndex::SlotOf(std::string_view text) const
{
    const std::size_t mask = slots.size() - 1;
    std::size_t slot = HashKeyText(text) & mask;
    // Ends because at least half of the slots are empty; the mask wraps the search from the last
    // slot to the first.
    while (slots[slot] != Empty && !SameKeyText(keys[slots[slot]].first, text))
        slot = (slot + 1) & mask;
    return slot;
}

void CWeaponKeyIndex::FillSlots(std::size_t keysToHold)
{
    // Starting at 8 keeps the mask valid for an empty list; 25 keys need 50 slots and get 64.
    std::size_t size = 8;
    while (size < 2 * keysToHold)
        size *= 2;
    slots.assign(size, Empty);
    for (std::size_t k = 0; k < keys.size(); ++k)
        slots[SlotOf(keys[k].first)] = static_cast<std::uint32_t>(k);
}
