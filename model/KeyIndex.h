#pragma once
// Resolves a normalised OOB line to the first key entry, in catalogue order, whose key and the line agree on
// their first n characters (n the smaller length), without walking the key list: a trie over the key texts
// whose nodes know the earliest key ending there and the earliest key below them.
#include "foundation/CursorList.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CCatalogue;
class CKeyEntry;

class CKeyIndex
{
public:
    explicit CKeyIndex(const CCursorList<CKeyEntry>& keys);

    // Resolves through the catalogue's cached index, rebuilt first when the key list is not the one it was
    // built from.
    static CKeyEntry* Match(const CCatalogue& catalogue, std::string_view normalised);
    // The same, telling also whether a key earlier in the list extends the answer's text (as "U 1" extends "U ",
    // and every key the empty one): a line resolved to it may then be written back as one that the earlier key
    // takes. False when there is no answer.
    static CKeyEntry* Match(const CCatalogue& catalogue, std::string_view normalised, bool& extendedEarlier);
    // The resolution rule for one key: both agree on their first n characters, n the smaller length.
    static bool Agrees(std::string_view key, std::string_view line);

    CKeyEntry* Match(std::string_view normalised) const;
    // Whether the index still describes the list: the same list, with no entry added or removed since. A key
    // text edited in place is not seen: such code calls CCatalogue::InvalidateKeyIndex.
    bool Fits(const CCursorList<CKeyEntry>& keys) const;

private:
    static constexpr std::uint32_t None = 0xFFFFFFFFu;

    struct Node
    {
        std::uint32_t firstEnding = None; // earliest key whose text ends at this node
        std::uint32_t firstBelow = None;  // earliest key whose text passes through or ends at this node
        std::vector<std::pair<unsigned char, std::uint32_t>> children; // sorted by character
    };

    // The catalogue position of the line's key, None when there is none.
    std::uint32_t Find(std::string_view normalised) const;
    // The catalogue's index, made again first when it does not fit the key list.
    static const CKeyIndex& Current(const CCatalogue& catalogue);
    std::uint32_t Child(std::uint32_t node, unsigned char c) const;
    std::uint32_t AddChild(std::uint32_t node, unsigned char c);

    std::vector<Node> nodes;
    // The root's children by character: every line takes that first step, and the root has the most children.
    std::array<std::uint32_t, 256> firstStep;
    std::vector<CKeyEntry*> entries; // by catalogue position
    // By catalogue position: whether no earlier key extends this one (or has its text). A line that starts with
    // such a key, once it has answered a line, resolves to it, whatever the other keys are.
    std::vector<std::uint8_t> alone;
    // By a line's first character, the last key such a line resolved to, when it is alone: a file's lines are
    // of a few kinds, interleaved, and a line that starts with one of these keys is answered by one comparison
    // (no two of them can start one line).
    mutable std::array<std::uint32_t, 256> lastByFirst;
    // By catalogue position: whether an earlier key extends this one (see Match). Never true of a key alone.
    std::vector<std::uint8_t> extendedEarlier;

    // The list the index was built from, and its version then.
    const CCursorList<CKeyEntry>* list = nullptr;
    std::uint64_t version = 0;
};
