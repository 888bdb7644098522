/*
 * Builds a trie from the catalogue's key texts and resolves lines with it. The constructor walks
 * the list once to lay the nodes, then goes over the entries again to mark the keys that no
 * earlier key extends. The static Match goes through Current, which replaces a stale index cached
 * on the catalogue, and Find then descends by the line's characters, keeping the lowest position
 * seen. Find also remembers recent answers by first character, so even a const lookup can change
 * the index.
 */
#include "model/KeyIndex.h"

#include "catalogue/Catalogue.h"
#include "catalogue/KeyEntry.h"
#include "model/TextHash.h"

#include <algorithm>
#include <memory>

CKeyIndex::CKeyIndex(const CCursorList<CKeyEntry>& keys) : list(&keys), version(keys.Version())
{
    nodes.emplace_back();
    entries.reserve(keys.Count());
    extendedEarlier.reserve(keys.Count());
    for (auto* e = keys.First(); e; e = e->next) {
        const auto position = static_cast<std::uint32_t>(entries.size());
        CKeyEntry* entry = e->data.get();
        entries.push_back(entry);
        std::uint32_t node = 0;
        nodes[0].firstBelow = std::min(nodes[0].firstBelow, position);
        for (char c : entry->key) {
            node = AddChild(node, static_cast<unsigned char>(c));
            nodes[node].firstBelow = std::min(nodes[node].firstBelow, position);
        }
        nodes[node].firstEnding = std::min(nodes[node].firstEnding, position);
        // Every node below this one was made by an earlier key.
        extendedEarlier.push_back(!nodes[node].children.empty());
    }
    // A key that an earlier one is a prefix of never answers a line, so only the keys below its end count.
    alone.resize(entries.size());
    for (std::uint32_t position = 0; position < entries.size(); ++position) {
        std::uint32_t node = 0;
        for (char c : entries[position]->key)
            node = Child(node, static_cast<unsigned char>(c));
        // With "U 1" at 0 and "U " at 1, the node where "U " ends has firstBelow 0, so "U 1" is
        // alone and "U " is not. A repeated key is not alone either, because its node keeps the
        // earlier position.
        alone[position] = nodes[node].firstBelow == position;
    }
    firstStep.fill(None);
    lastByFirst.fill(None);
    for (const auto& [c, child] : nodes[0].children)
        firstStep[c] = child;
}

const CKeyIndex& CKeyIndex::Current(const CCatalogue& catalogue)
{
    if (!catalogue.keyIndex || !catalogue.keyIndex->Fits(catalogue.keys))
        catalogue.keyIndex = std::make_shared<const CKeyIndex>(catalogue.keys);
    return *catalogue.keyIndex;
}

CKeyEntry* CKeyIndex::Match(const CCatalogue& catalogue, std::string_view normalised)
{
    bool extended = false;
    return Match(catalogue, normalised, extended);
}

CKeyEntry* CKeyIndex::Match(const CCatalogue& catalogue, std::string_view normalised, bool& extendedEarlier)
{
    const CKeyIndex* index = &Current(catalogue);
    std::uint32_t found = index->Find(normalised);
    // An answer that no longer fits its entry shows a key text edited in place without an invalidation.
    if (found != None && !Agrees(index->entries[found]->key, normalised)) {
        catalogue.keyIndex = std::make_shared<const CKeyIndex>(catalogue.keys);
        // The assignment may have destroyed the old index, so both the pointer and the position
        // are taken afresh.
        index = catalogue.keyIndex.get();
        found = index->Find(normalised);
    }
    extendedEarlier = found != None && index->extendedEarlier[found];
    return found != None ? index->entries[found] : nullptr;
}

bool CKeyIndex::Agrees(std::string_view key, std::string_view line)
{
    return key.size() <= line.size() ? StartsWithKeyText(line, key) : StartsWithKeyText(key, line);
}

bool CKeyIndex::Fits(const CCursorList<CKeyEntry>& keys) const
{
    return &keys == list && keys.Version() == version;
}

CKeyEntry* CKeyIndex::Match(std::string_view line) const
{
    const std::uint32_t found = Find(line);
    return found != None ? entries[found] : nullptr;
}

std::uint32_t CKeyIndex::Find(std::string_view line) const
{
    const std::uint32_t known = line.empty() ? None : lastByFirst[static_cast<unsigned char>(line[0])];
    // No earlier key extends a remembered key, and none is a prefix of it, or that one would have
    // taken the line that put it here. A line starting with it therefore needs no descent.
    if (known != None && StartsWithKeyText(line, entries[known]->key))
        return known;
    std::uint32_t best = None;
    std::uint32_t node = 0;
    // With "U 1" at 0 and "U " at 1, the line "U 2" picks up 1 at the blank and stops at "2",
    // while the line "U" runs out first and takes firstBelow, which is 0.
    for (std::size_t i = 0;; ++i) {
        const Node& n = nodes[node];
        // A key ending here is a prefix of the line.
        best = std::min(best, n.firstEnding);
        if (i == line.size()) {
            // The line is a prefix of every key below.
            best = std::min(best, n.firstBelow);
            break;
        }
        // No later step can beat the first position.
        if (best == 0)
            break;
        const auto c = static_cast<unsigned char>(line[i]);
        node = i == 0 ? firstStep[c] : Child(node, c);
        if (node == None)
            break;
    }
    // A key that is not alone is left out, since a line starting with it may belong to an earlier,
    // longer key.
    if (best != None && alone[best] && !line.empty())
        lastByFirst[static_cast<unsigned char>(line[0])] = best;
    return best;
}

std::uint32_t CKeyIndex::Child(std::uint32_t node, unsigned char c) const
{
    const auto& children = nodes[node].children;
    auto it = std::lower_bound(children.begin(), children.end(), c,
                               [](const std::pair<unsigned char, std::uint32_t>& p, unsigned char v) {
                                   return p.first < v;
                               });
    return it != children.end() && it->first == c ? it->second : None;
}

std::uint32_t CKeyIndex::AddChild(std::uint32_t node, unsigned char c)
{
    std::uint32_t existing = Child(node, c);
    if (existing != None)
        return existing;
    const auto added = static_cast<std::uint32_t>(nodes.size());
    nodes.emplace_back();
    // Taken only after emplace_back, which may move the nodes and would leave an earlier reference
    // dangling.
    auto& children = nodes[node].children;
    auto it = std::lower_bound(children.begin(), children.end(), c,
                               [](const std::pair<unsigned char, std::uint32_t>& p, unsigned char v) {
                                   return p.first < v;
                               });
    children.insert(it, {c, added});
    return added;
}
