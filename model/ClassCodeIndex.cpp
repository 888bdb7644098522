#include "model/ClassCodeIndex.h"

#include "catalogue/Catalogue.h"
#include "catalogue/ClassEntry.h"

#include <memory>

CClassCodeIndex::CClassCodeIndex(const CCursorList<CClassEntry>& classes) : list(&classes), version(classes.Version())
{
    // Filled from the end, so that the first entry of a code is the one left.
    for (auto* e = classes.Last(); e; e = e->prev)
        first[e->data->classCode] = e->data.get();
}

CClassEntry* CClassCodeIndex::Find(const CCatalogue& catalogue, std::uint8_t code)
{
    const CClassCodeIndex* index = catalogue.classIndex.get();
    if (!index || index->list != &catalogue.classes || index->version != catalogue.classes.Version()) {
        catalogue.classIndex = std::make_shared<const CClassCodeIndex>(catalogue.classes);
        index = catalogue.classIndex.get();
    }
    return index->first[code];
}
