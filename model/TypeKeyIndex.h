#pragma once
// Finds the first type entry, in catalogue order, with a given key text and class code without walking a long
// type list for every OOB line. Short lists are walked directly; the index is only built for long ones.
#include "foundation/CursorList.h"

#include <cstdint>
#include <string>
#include <unordered_map>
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
    static CTypeEntry* Find(const CCatalogue& catalogue, const std::string& text, std::uint8_t code);

    // Whether the index still describes the list: the same list, with no entry added or removed since. Code that
    // edits a type's key or code in place calls CCatalogue::InvalidateKeyIndex.
    bool Fits(const CCursorList<CTypeEntry>& types) const;

private:
    CTypeEntry* Lookup(const std::string& text, std::uint8_t code) const;

    // Per key text, the types with that key in list order.
    std::unordered_map<std::string, std::vector<std::pair<std::uint8_t, CTypeEntry*>>> byKey;

    // The list the index was built from, and its version then.
    const CCursorList<CTypeEntry>* list = nullptr;
    std::uint64_t version = 0;
};
