#include "model/TypeKeyIndex.h"

#include "catalogue/Catalogue.h"
#include "catalogue/TypeEntry.h"

#include <memory>

namespace {

bool Accepts(std::uint8_t wanted, std::uint8_t code)
{
    return wanted == 0 || code == wanted;
}

// FNV-1a: type keys are a few characters, for which this loop is cheaper than the library's hash.
std::size_t Hash(std::string_view text)
{
    std::uint64_t h = 14695981039346656037ULL;
    for (char c : text)
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return static_cast<std::size_t>(h);
}

} // namespace

CTypeKeyIndex::CTypeKeyIndex(const CCursorList<CTypeEntry>& types) : list(&types), version(types.Version())
{
    std::size_t size = 8;
    while (size < 2 * static_cast<std::size_t>(types.Count()))
        size *= 2;
    slots.assign(size, Empty);
    for (auto* e = types.First(); e; e = e->next) {
        CTypeEntry* type = e->data.get();
        const std::size_t slot = SlotOf(type->key);
        if (slots[slot] == Empty) {
            slots[slot] = static_cast<std::uint32_t>(groups.size());
            groups.push_back({type->key, {}});
        }
        groups[slots[slot]].types.emplace_back(type->classCode, type);
    }
}

bool CTypeKeyIndex::Fits(const CCursorList<CTypeEntry>& types) const
{
    return &types == list && types.Version() == version;
}

CTypeEntry* CTypeKeyIndex::Find(const CCatalogue& catalogue, std::string_view text, std::uint8_t code)
{
    const auto& types = catalogue.types;
    if (types.Count() <= WalkLimit) {
        for (auto* e = types.First(); e; e = e->next)
            if (Accepts(code, e->data->classCode) && e->data->key == text)
                return e->data.get();
        return nullptr;
    }
    if (!catalogue.typeIndex || !catalogue.typeIndex->Fits(types))
        catalogue.typeIndex = std::make_shared<const CTypeKeyIndex>(types);
    CTypeEntry* found = catalogue.typeIndex->Lookup(text, code);
    // An answer that no longer fits its entry shows a type edited in place without an invalidation.
    if (found && !(found->key == text && Accepts(code, found->classCode))) {
        catalogue.typeIndex = std::make_shared<const CTypeKeyIndex>(types);
        found = catalogue.typeIndex->Lookup(text, code);
    }
    return found;
}

std::size_t CTypeKeyIndex::SlotOf(std::string_view text) const
{
    const std::size_t mask = slots.size() - 1;
    std::size_t slot = Hash(text) & mask;
    while (slots[slot] != Empty && groups[slots[slot]].key != text)
        slot = (slot + 1) & mask;
    return slot;
}

CTypeEntry* CTypeKeyIndex::Lookup(std::string_view text, std::uint8_t code) const
{
    const std::uint32_t group = slots[SlotOf(text)];
    if (group == Empty)
        return nullptr;
    for (const auto& [typeCode, entry] : groups[group].types)
        if (Accepts(code, typeCode))
            return entry;
    return nullptr;
}
