#include "model/TypeKeyIndex.h"

#include "catalogue/Catalogue.h"
#include "catalogue/TypeEntry.h"

#include <memory>

namespace {

bool Accepts(std::uint8_t wanted, std::uint8_t code)
{
    return wanted == 0 || code == wanted;
}

} // namespace

CTypeKeyIndex::CTypeKeyIndex(const CCursorList<CTypeEntry>& types) : list(&types), version(types.Version())
{
    byKey.reserve(types.Count());
    for (auto* e = types.First(); e; e = e->next)
        byKey[e->data->key].emplace_back(e->data->classCode, e->data.get());
}

bool CTypeKeyIndex::Fits(const CCursorList<CTypeEntry>& types) const
{
    return &types == list && types.Version() == version;
}

CTypeEntry* CTypeKeyIndex::Find(const CCatalogue& catalogue, const std::string& text, std::uint8_t code)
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

CTypeEntry* CTypeKeyIndex::Lookup(const std::string& text, std::uint8_t code) const
{
    auto it = byKey.find(text);
    if (it == byKey.end())
        return nullptr;
    for (const auto& [typeCode, entry] : it->second)
        if (Accepts(code, typeCode))
            return entry;
    return nullptr;
}
