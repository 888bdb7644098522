/*
 * Answers key and class code questions from a hash table whose slots hold group numbers, one group
 * per key text. Find is the way in: it walks short lists, and for long ones builds the index kept
 * in the catalogue, replacing it when the list or its version no longer fits. NoteInsertedFirst
 * carries an index over a single insertion at the front. Groups must keep list order, because
 * Lookup returns the first match.
 */
#include "model/TypeKeyIndex.h"

#include "catalogue/Catalogue.h"
#include "catalogue/TypeEntry.h"
#include "model/TextHash.h"

#include <memory>

namespace {

bool Accepts(std::uint8_t wanted, std::uint8_t code)
{
    return wanted == 0 || code == wanted;
}

} // namespace

CTypeKeyIndex::CTypeKeyIndex(const CCursorList<CTypeEntry>& types) : list(&types), version(types.Version())
{
    // There cannot be more groups than types, so the table never has to grow during the loop
    // below.
    FillSlots(types.Count());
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

void CTypeKeyIndex::FillSlots(std::size_t groupsToHold)
{
    // For 25 groups the size goes 8, 16, 32, 64, the first that is at least 50. SlotOf's mask
    // needs the power of two.
    std::size_t size = 8;
    while (size < 2 * groupsToHold)
        size *= 2;
    slots.assign(size, Empty);
    for (std::size_t g = 0; g < groups.size(); ++g)
        slots[SlotOf(groups[g].key)] = static_cast<std::uint32_t>(g);
}

void CTypeKeyIndex::NoteInsertedFirst(const CCatalogue& catalogue, CTypeEntry& type, std::uint64_t versionBefore)
{
    CTypeKeyIndex* index = catalogue.typeIndex.get();
    // If any of these fails the index is left as it was, and Find checks it with Fits before use.
    if (!index || index->list != &catalogue.types || index->version != versionBefore ||
        catalogue.types.First()->data.get() != &type)
        return;
    index->AddFirst(type);
    index->version = catalogue.types.Version();
}

void CTypeKeyIndex::AddFirst(CTypeEntry& type)
{
    // The new type may now be the first match for the remembered question.
    lastFound = nullptr;
    std::size_t slot = SlotOf(type.key);
    if (slots[slot] != Empty) {
        auto& same = groups[slots[slot]].types;
        same.insert(same.begin(), {type.classCode, &type});
        return;
    }
    // With 32 slots, a 17th group needs 34, so the table grows to 64; the mask changes with it and
    // the slot must be sought again.
    if (2 * (groups.size() + 1) > slots.size()) {
        FillSlots(groups.size() + 1);
        slot = SlotOf(type.key);
    }
    slots[slot] = static_cast<std::uint32_t>(groups.size());
    groups.push_back({type.key, {{type.classCode, &type}}});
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
            if (Accepts(code, e->data->classCode) && SameKeyText(e->data->key, text))
                return e->data.get();
        return nullptr;
    }
    if (!catalogue.typeIndex || !catalogue.typeIndex->Fits(types))
        catalogue.typeIndex = std::make_shared<CTypeKeyIndex>(types);
    CTypeEntry* found = catalogue.typeIndex->Lookup(text, code);
    // An answer that no longer fits its entry shows a type edited in place without an invalidation.
    if (found && !(SameKeyText(found->key, text) && Accepts(code, found->classCode))) {
        catalogue.typeIndex = std::make_shared<CTypeKeyIndex>(types);
        found = catalogue.typeIndex->Lookup(text, code);
    }
    return found;
}

std::size_t CTypeKeyIndex::SlotOf(std::string_view text) const
{
    const std::size_t mask = slots.size() - 1;
    std::size_t slot = HashKeyText(text) & mask;
    // Ends because at least half the slots are empty. Texts that SameKeyText holds equal must hash
    // alike, or the probe would start in the wrong place.
    while (slots[slot] != Empty && !SameKeyText(groups[slots[slot]].key, text))
        slot = (slot + 1) & mask;
    return slot;
}

CTypeEntry* CTypeKeyIndex::Lookup(std::string_view text, std::uint8_t code) const
{
    // The code must match too: for a key with codes 3 and 5 in that order, asking for 0 gives the
    // first type and asking for 5 the second.
    if (lastFound && code == lastCode && SameKeyText(lastFound->key, text))
        return lastFound;
    const std::uint32_t group = slots[SlotOf(text)];
    if (group == Empty)
        return nullptr;
    for (const auto& [typeCode, entry] : groups[group].types)
        if (Accepts(code, typeCode)) {
            lastFound = entry;
            lastCode = code;
            return entry;
        }
    return nullptr;
}
