#pragma once
// The first class entry, in catalogue order, of each class code: every OOB line asks for its type's class, and
// a table answers at once where a walk of the class list compared codes one by one.
#include "foundation/CursorList.h"

#include <array>
#include <cstdint>

class CCatalogue;
class CClassEntry;

class CClassCodeIndex
{
public:
    explicit CClassCodeIndex(const CCursorList<CClassEntry>& classes);

    // Through the catalogue's cached table, made again when the class list is not the one it was made from.
    static CClassEntry* Find(const CCatalogue& catalogue, std::uint8_t code);

private:
    std::array<CClassEntry*, 256> first{};
    const CCursorList<CClassEntry>* list = nullptr;
    std::uint64_t version = 0;
};
