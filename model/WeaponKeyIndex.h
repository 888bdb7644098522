#pragma once
// Finds the first weapon of a type, in list order, with a given key text without walking a long weapon list for
// every OOB line (a file may give one type thousands of weapons it lacks). Short lists are walked directly.
#include "foundation/CursorList.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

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
    bool Fits(const CCursorList<CWeaponEntry>& weapons) const;

    std::unordered_map<std::string, CWeaponEntry*> first; // the first weapon with each key text
    const CCursorList<CWeaponEntry>* list = nullptr;
    std::uint64_t version = 0;
};
