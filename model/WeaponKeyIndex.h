#pragma once
// Finds the first weapon of a type, in list order, with a given key text without walking a long weapon list for
// every OOB line (a file may give one type thousands of weapons it lacks). Short lists are walked directly.
#include "foundation/CursorList.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CTypeEntry;
class CWeaponEntry;

class CWeaponKeyIndex
{
public:
    // Lists up to this length are walked.
    static constexpr std::uint32_t WalkLimit = 24;

    explicit CWeaponKeyIndex(const CCursorList<CWeaponEntry>& weapons);

    static CWeaponEntry* Find(const CTypeEntry& type, std::string_view text);
    // Keeps the type's index up to date after a weapon was put at the front of its list, when the index
    // described the list just before (its version was versionBefore).
    static void NoteInsertedFirst(const CTypeEntry& type, CWeaponEntry& weapon, std::uint64_t versionBefore);

private:
    static constexpr std::uint32_t Empty = 0xFFFFFFFFu;

    bool Fits(const CCursorList<CWeaponEntry>& weapons) const;
    CWeaponEntry* Lookup(std::string_view text) const;
    // The slot of that key, or the empty slot where it would go.
    std::size_t SlotOf(std::string_view text) const;
    // A table of at least twice as many slots as keys, filled from the keys.
    void FillSlots(std::size_t keysToHold);

    // Each key text with the first weapon that has it; an open-addressed table of their numbers, a power of two
    // long and never more than half full (as in CTypeKeyIndex).
    std::vector<std::pair<std::string, CWeaponEntry*>> keys;
    std::vector<std::uint32_t> slots;

    const CCursorList<CWeaponEntry>* list = nullptr;
    std::uint64_t version = 0;
};
