#pragma once
// Finds the first type entry, in catalogue order, with a given key text and class code without walking a long
// type list for every OOB line. Short lists are walked directly; the index is only built for long ones.
#include "foundation/CursorList.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CCatalogue;
class CTypeEntry;

class CTypeKeyIndex
{
public:
    // Lists up to this length are walked.
    static constexpr std::uint32_t WalkLimit = 24;

    explicit CTypeKeyIndex(const CCursorList<CTypeEntry>& types);

    // The first type with that key whose class code equals code (any class code when code is 0).
    static CTypeEntry* Find(const CCatalogue& catalogue, std::string_view text, std::uint8_t code);

    // Keeps the catalogue's index up to date after a type was put at the front of the list, when the index
    // described the list just before (its version was versionBefore); a rebuild at every new type would make a
    // load that creates n types take time in proportion to n squared.
    static void NoteInsertedFirst(const CCatalogue& catalogue, CTypeEntry& type, std::uint64_t versionBefore);

    // Whether the index still describes the list: the same list, with no entry added or removed since. Code that
    // edits a type's key or code in place calls CCatalogue::InvalidateKeyIndex.
    bool Fits(const CCursorList<CTypeEntry>& types) const;

private:
    static constexpr std::uint32_t Empty = 0xFFFFFFFFu;

    // The types that share one key text, in list order.
    struct Group
    {
        std::string key;
        std::vector<std::pair<std::uint8_t, CTypeEntry*>> types;
    };

    CTypeEntry* Lookup(std::string_view text, std::uint8_t code) const;
    void AddFirst(CTypeEntry& type);
    // A table of at least twice as many slots as groups, filled from the groups.
    void FillSlots(std::size_t groupsToHold);
    // The slot of that key's group, or the empty slot where it would go.
    std::size_t SlotOf(std::string_view text) const;

    // The last answer found and what it was asked for: lines of one kind come in runs, and the answer's own key
    // is the text to compare, so a repeated question costs one comparison. Forgotten when a type is added.
    mutable CTypeEntry* lastFound = nullptr;
    mutable std::uint8_t lastCode = 0;

    std::vector<Group> groups;
    // An open-addressed table of group numbers, a power of two long and never more than half full, so a lookup
    // is one hash and a short probe (a division-free stand-in for a hash map on every OOB line).
    std::vector<std::uint32_t> slots;

    // The list the index was built from, and its version then.
    const CCursorList<CTypeEntry>* list = nullptr;
    std::uint64_t version = 0;
};
