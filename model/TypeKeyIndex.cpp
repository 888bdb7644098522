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

CTypeKeyIndex::CTypeKeyIndex(const CCursorList<CTypeEntry>& types)
{
    count = types.Count();
    byKey.reserve(count);
    for (auto* e = types.First(); e; e = e->next)
        byKey[e->data->key].emplace_back(e->data->classCode, e->data.get());
    if (auto* f = types.First()) {
        firstNode = f;
        firstEntry = f->data.get();
        firstKey = firstEntry->key;
        firstCode = firstEntry->classCode;
    }
    if (auto* l = types.Last()) {
        lastNode = l;
        lastEntry = l->data.get();
        lastKey = lastEntry->key;
        lastCode = lastEntry->classCode;
    }
}

bool CTypeKeyIndex::Fits(const CCursorList<CTypeEntry>& types) const
{
    if (types.Count() != count)
        return false;
    auto* f = types.First();
    auto* l = types.Last();
    if (!f)
        return firstNode == nullptr;
    return f == firstNode && l == lastNode && f->data.get() == firstEntry && l->data.get() == lastEntry &&
           f->data->key == firstKey && l->data->key == lastKey && f->data->classCode == firstCode &&
           l->data->classCode == lastCode;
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
    // An answer that no longer fits its entry shows a list changed in a way the ends did not reveal.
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
