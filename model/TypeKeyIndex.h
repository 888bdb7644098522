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

    // Whether the index still describes the list (same length, same entries, keys and codes at both ends).
    // Types are only added at the ends; code that edits a type's key or code in place calls
    // CCatalogue::InvalidateKeyIndex.
    bool Fits(const CCursorList<CTypeEntry>& types) const;

private:
    CTypeEntry* Lookup(const std::string& text, std::uint8_t code) const;

    // Per key text, the types with that key in list order.
    std::unordered_map<std::string, std::vector<std::pair<std::uint8_t, CTypeEntry*>>> byKey;

    std::uint32_t count = 0;
    const void* firstNode = nullptr;
    const void* lastNode = nullptr;
    const CTypeEntry* firstEntry = nullptr;
    const CTypeEntry* lastEntry = nullptr;
    std::string firstKey;
    std::string lastKey;
    std::uint8_t firstCode = 0;
    std::uint8_t lastCode = 0;
};
