/*
 * Works out how one version of a tree became another and puts each difference into words. Both
 * trees are flattened into arrays in tree order, linked by index, and the constructor pairs old
 * entries with new ones, from the strictest rule to the loosest: same identity under a paired
 * parent, then renamed, then moved anywhere. The pairs live in toAfter and toBefore, which mirror
 * each other and hold -1 for an unpaired entry. Changes only reads the finished pairs, and
 * ChangeText turns one change into a sentence. Entries and changes point at the nodes, so both
 * trees must outlive them.
 */
#include "model/TreeMatch.h"

#include "model/Item.h"
#include "model/ItemFields.h"
#include "model/OobTree.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace {

// What makes two items count as the same one across the trees, whatever their other values. The
// views borrow their text, so an identity is good only while the trees stay unchanged.
struct CIdentity
{
    RecordKind kind;
    std::string_view key;
    std::string_view name;
    bool operator==(const CIdentity&) const = default;
};

struct CIdentityHash
{
    std::size_t operator()(const CIdentity& i) const
    {
        const std::hash<std::string_view> h;
        return h(i.name) * 31 + h(i.key) * 7 + static_cast<std::size_t>(i.kind);
    }
};

CIdentity IdentityOf(const CTreeMatch::CEntry& e)
{
    const CItem* item = e.node->Item();
    return {item->Kind(), item->KeyText(), item->name};
}

// Entry 0 is the root, and a parent's index is lower than those of all its descendants; the passes
// below rely on both.
std::vector<CTreeMatch::CEntry> Flatten(const COobTree& tree)
{
    std::vector<CTreeMatch::CEntry> entries;
    entries.reserve(tree.NodeCount() + 1);
    entries.push_back({tree.Root()});
    std::vector<int> open{0};
    std::vector<int> lastChild{-1};
    lastChild.reserve(entries.capacity());
    WalkSubtree(tree.Root(), [&](const COobNode* node, int depth) {
        // open holds the path from the root to the last node visited, one index per level. Cutting
        // it to the node's depth leaves the parent at the back: at depth 2 after a node at depth
        // 3, the root and the depth 1 entry remain. The root's children have depth 1, so open is
        // never empty here.
        open.resize(static_cast<std::size_t>(depth));
        const int parent = open.back();
        const int index = static_cast<int>(entries.size());
        CTreeMatch::CEntry e{node, parent};
        // Remembering the last child of each entry lets a sibling be linked, and its row counted
        // from 0, without walking the chain again.
        const int previous = lastChild[static_cast<std::size_t>(parent)];
        if (previous < 0) {
            entries[static_cast<std::size_t>(parent)].firstChild = index;
        } else {
            entries[static_cast<std::size_t>(previous)].nextSibling = index;
            e.row = entries[static_cast<std::size_t>(previous)].row + 1;
        }
        lastChild[static_cast<std::size_t>(parent)] = index;
        entries.push_back(e);
        lastChild.push_back(-1);
        open.push_back(index);
    });
    return entries;
}

bool SameFields(const CItem& x, const CItem& y)
{
    return SameFieldValues(x, y);
}

} // namespace

CTreeMatch::CTreeMatch(const COobTree& b, const COobTree& a) : before(Flatten(b)), after(Flatten(a))
{
    toAfter.assign(before.size(), -1);
    toBefore.assign(after.size(), -1);
    // The roots are paired outright; their items are not compared, here or later.
    toAfter[0] = 0;
    toBefore[0] = 0;
    pending.push_back(0);
    // Pairing children queues further pairs, so this runs until the queue is empty, and a match
    // spreads down as far as identities agree. Each pass is followed by it, because the next,
    // looser pass must see only what is truly left over.
    const auto settle = [this] {
        while (!pending.empty()) {
            const int x = pending.back();
            pending.pop_back();
            PairChildren(x, toAfter[static_cast<std::size_t>(x)]);
        }
    };
    settle();
    // A renamed formation is known by the children it kept, before its children could pass for moved ones.
    renamedFormationsOnly = true;
    PairRenamed();
    settle();
    renamedFormationsOnly = false;
    for (int round = 0; round < 2; ++round) {
        PairMoved();
        settle();
        // A round whose rename pass pairs nothing gives another round nothing new to start from.
        const bool more = PairRenamed();
        settle();
        if (!more)
            break;
    }
}

// Pairs are made here only, apart from the roots, so the two maps stay mirrors; a pair is never
// undone. The old index is queued when either side has children.
void CTreeMatch::Pair(int b, int a)
{
    toAfter[static_cast<std::size_t>(b)] = a;
    toBefore[static_cast<std::size_t>(a)] = b;
    if (before[static_cast<std::size_t>(b)].firstChild >= 0 || after[static_cast<std::size_t>(a)].firstChild >= 0)
        pending.push_back(b);
}

// Pairs the children of two paired entries by identity; either may have none. With old children A,
// B, C and new ones A, C, the loop pairs A in step and stops at B against C. The map then holds B
// and C, C is found in it, and B stays unpaired for the later passes.
void CTreeMatch::PairChildren(int b, int a)
{
    int x = before[static_cast<std::size_t>(b)].firstChild;
    int y = after[static_cast<std::size_t>(a)].firstChild;
    // Unchanged siblings pair in step; only what follows the first difference is looked up.
    while (x >= 0 && y >= 0 && toAfter[static_cast<std::size_t>(x)] < 0 && toBefore[static_cast<std::size_t>(y)] < 0 &&
           IdentityOf(before[static_cast<std::size_t>(x)]) == IdentityOf(after[static_cast<std::size_t>(y)]) &&
           SameLine(x, y)) {
        Pair(x, y);
        x = before[static_cast<std::size_t>(x)].nextSibling;
        y = after[static_cast<std::size_t>(y)].nextSibling;
    }
    if (x < 0 || y < 0)
        return;
    std::unordered_map<CIdentity, CCandidates, CIdentityHash> left;
    for (int i = x; i >= 0; i = before[static_cast<std::size_t>(i)].nextSibling)
        if (toAfter[static_cast<std::size_t>(i)] < 0)
            left[IdentityOf(before[static_cast<std::size_t>(i)])].list.push_back(i);
    for (int j = y; j >= 0; j = after[static_cast<std::size_t>(j)].nextSibling) {
        if (toBefore[static_cast<std::size_t>(j)] >= 0)
            continue;
        auto found = left.find(IdentityOf(after[static_cast<std::size_t>(j)]));
        if (found != left.end())
            PairFrom(found->second, j);
    }
}

// Duplicates pair in their order, but one with the same values (among the next few) first, so a duplicate removed
// or changed is the one reported. Candidates paired meanwhile are passed over, never taken out one by one.
void CTreeMatch::PairFrom(CCandidates& candidates, int a)
{
    std::vector<int>& list = candidates.list;
    std::size_t& head = candidates.head;
    const auto free = [this](int x) { return toAfter[static_cast<std::size_t>(x)] < 0; };
    // Pairs are never undone, so head only moves forward, and a long run of duplicates is not
    // scanned from its start each time.
    while (head < list.size() && !free(list[head]))
        ++head;
    if (head == list.size())
        return;
    // The first free candidate is taken when none of those looked at has the same values. Of old
    // duplicates with values 1, 2, 3 and new ones with 2, 3, the new ones take the old 2 and 3,
    // which leaves 1 over. Only free candidates count towards the limit of 16.
    std::size_t chosen = head;
    for (std::size_t i = head, looked = 0; i < list.size() && looked < 16; ++i) {
        if (!free(list[i]))
            continue;
        ++looked;
        if (SameLine(list[i], a)) {
            chosen = i;
            break;
        }
    }
    const int x = list[chosen];
    Pair(x, a);
}

bool CTreeMatch::SameLine(int b, int a) const
{
    const CItem& x = *before[static_cast<std::size_t>(b)].node->Item();
    const CItem& y = *after[static_cast<std::size_t>(a)].node->Item();
    // The kind is compared first, so the fields are compared only between items of one kind.
    // Neither index may be the root's.
    return x.Kind() == y.Kind() && x.name == y.name && SameFieldValues(x, y);
}

// Pairs leftovers with the same identity wherever they stand in the tree. The queue is empty on
// entry, as the constructor settles before each call.
void CTreeMatch::PairMoved()
{
    std::unordered_map<CIdentity, CCandidates, CIdentityHash> left;
    for (std::size_t i = 1; i < before.size(); ++i)
        if (toAfter[i] < 0)
            left[IdentityOf(before[i])].list.push_back(static_cast<int>(i));
    if (left.empty())
        return;
    // Tree order reaches a formation before its contents, so a moved formation is paired first and
    // takes its children along, rather than each child being matched on its own.
    for (std::size_t j = 1; j < after.size(); ++j) {
        if (toBefore[j] >= 0)
            continue;
        auto found = left.find(IdentityOf(after[j]));
        if (found == left.end())
            continue;
        PairFrom(found->second, static_cast<int>(j));
        // Its children are paired under it before they are looked for anywhere else.
        while (!pending.empty()) {
            const int x = pending.back();
            pending.pop_back();
            PairChildren(x, toAfter[static_cast<std::size_t>(x)]);
        }
    }
}

// One child with the same identity is enough, whether or not that child is paired already. Two
// formations without children also pass; one with children and one without do not.
bool CTreeMatch::SharesAChild(int b, int a) const
{
    std::unordered_set<CIdentity, CIdentityHash> kept;
    for (int x = before[static_cast<std::size_t>(b)].firstChild; x >= 0; x = before[static_cast<std::size_t>(x)].nextSibling)
        kept.insert(IdentityOf(before[static_cast<std::size_t>(x)]));
    if (kept.empty())
        return after[static_cast<std::size_t>(a)].firstChild < 0;
    for (int y = after[static_cast<std::size_t>(a)].firstChild; y >= 0; y = after[static_cast<std::size_t>(y)].nextSibling)
        if (kept.count(IdentityOf(after[static_cast<std::size_t>(y)])))
            return true;
    return false;
}

// Looks only among the unpaired children of parents that are already paired, and tells whether it
// paired anything, which decides if the constructor goes round again.
bool CTreeMatch::PairRenamed()
{
    bool paired = false;
    for (std::size_t p = 0; p < after.size(); ++p) {
        const int b = toBefore[p];
        if (b < 0 || after[p].firstChild < 0 || before[static_cast<std::size_t>(b)].firstChild < 0)
            continue;
        for (int y = after[p].firstChild; y >= 0; y = after[static_cast<std::size_t>(y)].nextSibling) {
            if (toBefore[static_cast<std::size_t>(y)] >= 0)
                continue;
            const CItem& newItem = *after[static_cast<std::size_t>(y)].node->Item();
            if (renamedFormationsOnly && !newItem.IsFormation())
                continue;
            for (int x = before[static_cast<std::size_t>(b)].firstChild; x >= 0;
                 x = before[static_cast<std::size_t>(x)].nextSibling) {
                if (toAfter[static_cast<std::size_t>(x)] >= 0)
                    continue;
                const CItem& oldItem = *before[static_cast<std::size_t>(x)].node->Item();
                if (oldItem.Kind() != newItem.Kind())
                    continue;
                // The same name with another key; or a new name for what else stayed as it was, or where it was.
                bool same = oldItem.name == newItem.name;
                if (!same && oldItem.KeyText() == newItem.KeyText()) {
                    // For a formation, position alone is no evidence; its children must speak for
                    // it. Another item passes when it kept its row or its fields: one pushed from
                    // row 1 to row 2 by an insertion still pairs if its fields are equal.
                    if (newItem.IsFormation())
                        same = SharesAChild(x, y);
                    else
                        same = before[static_cast<std::size_t>(x)].row == after[static_cast<std::size_t>(y)].row ||
                               SameFields(oldItem, newItem);
                }
                if (same) {
                    // The first old sibling that fits is taken, and the break keeps the new item
                    // from being paired twice.
                    Pair(x, y);
                    paired = true;
                    break;
                }
            }
        }
    }
    return paired;
}

bool CTreeMatch::SameValues(int b, int a) const
{
    const CItem& x = *before[static_cast<std::size_t>(b)].node->Item();
    const CItem& y = *after[static_cast<std::size_t>(a)].node->Item();
    return x.name == y.name && SameFields(x, y);
}

void CTreeMatch::AddValueChanges(int b, int a, std::vector<CTreeChange>& out) const
{
    const CItem& x = *before[static_cast<std::size_t>(b)].node->Item();
    const CItem& y = *after[static_cast<std::size_t>(a)].node->Item();
    const COobNode* bn = before[static_cast<std::size_t>(b)].node;
    const COobNode* an = after[static_cast<std::size_t>(a)].node;
    if (x.name != y.name)
        out.push_back({CTreeChange::What::Renamed, bn, an, "name", x.name, y.name});
    // The field list of the old item is read on both, which needs items of one kind; every pairing
    // rule ensures that. The name is reported apart, as a rename.
    for (const CItemField& f : ItemFields(x)) {
        std::string old = f.text(x), now = f.text(y);
        if (old != now)
            out.push_back({CTreeChange::What::Changed, bn, an, f.name, std::move(old), std::move(now)});
    }
}

void CTreeMatch::AddRemoved(int b, std::vector<CTreeChange>& out) const
{
    out.push_back({CTreeChange::What::Removed, before[static_cast<std::size_t>(b)].node, nullptr, "", {}, {}});
    // Children paired elsewhere are left out, since they show up as moved. Unpaired items below
    // such a child are listed when Changes reaches the child's new place, so each removed item is
    // listed once.
    for (int x = before[static_cast<std::size_t>(b)].firstChild; x >= 0; x = before[static_cast<std::size_t>(x)].nextSibling)
        if (toAfter[static_cast<std::size_t>(x)] < 0)
            AddRemoved(x, out);
}

// Lists the changes in the new tree's order, each surviving parent followed by the children it
// lost; those lost at the top level come first. One item can give several entries, such as a move
// and a changed field.
std::vector<CTreeChange> CTreeMatch::Changes() const
{
    // Among the children that stayed with their formation, the longest run in their old order stands still; the
    // others were reordered.
    std::vector<char> reordered(after.size(), 0);
    std::vector<int> stayed, rows, tails, tailAt, previous;
    for (std::size_t p = 0; p < after.size(); ++p) {
        const int b = toBefore[p];
        if (b < 0 || after[p].firstChild < 0)
            continue;
        stayed.clear();
        rows.clear();
        for (int y = after[p].firstChild; y >= 0; y = after[static_cast<std::size_t>(y)].nextSibling) {
            const int x = toBefore[static_cast<std::size_t>(y)];
            // Only children whose old parent is this one's partner are compared by row; rows from
            // another parent would mean nothing here.
            if (x >= 0 && before[static_cast<std::size_t>(x)].parent == b) {
                stayed.push_back(y);
                rows.push_back(before[static_cast<std::size_t>(x)].row);
            }
        }
        if (std::is_sorted(rows.begin(), rows.end()))
            continue;
        tails.clear();
        tailAt.clear();
        previous.assign(rows.size(), -1);
        // Finds the longest rising run of old rows. tails[k] is the smallest row that ends a run
        // of length k + 1, tailAt is its index, and previous links each index to the one before it
        // in its run. For old A, B, C and new B, C, A the rows are 1, 2, 0: the run is 1, 2, so B
        // and C stand still and only A is reordered, from position 1 to 3.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto at = static_cast<std::size_t>(std::lower_bound(tails.begin(), tails.end(), rows[i]) - tails.begin());
            if (at == tails.size()) {
                tails.push_back(rows[i]);
                tailAt.push_back(static_cast<int>(i));
            } else {
                tails[at] = rows[i];
                tailAt[at] = static_cast<int>(i);
            }
            previous[i] = at > 0 ? tailAt[at - 1] : -1;
        }
        for (int y : stayed)
            reordered[static_cast<std::size_t>(y)] = 1;
        // tails itself may mix rows of different runs, so the run is read back through previous,
        // from its last index to its first.
        for (int i = tailAt.empty() ? -1 : tailAt.back(); i >= 0; i = previous[static_cast<std::size_t>(i)])
            reordered[static_cast<std::size_t>(stayed[static_cast<std::size_t>(i)])] = 0;
    }

    std::vector<CTreeChange> out;
    const auto addRemovedChildren = [&](int b) {
        for (int x = before[static_cast<std::size_t>(b)].firstChild; x >= 0; x = before[static_cast<std::size_t>(x)].nextSibling)
            if (toAfter[static_cast<std::size_t>(x)] < 0)
                AddRemoved(x, out);
    };
    addRemovedChildren(0);
    for (std::size_t a = 1; a < after.size(); ++a) {
        const int b = toBefore[a];
        const COobNode* an = after[a].node;
        if (b < 0) {
            // Every unpaired item gets its own entry, so an added formation is followed by entries
            // for its added contents.
            out.push_back({CTreeChange::What::Added, nullptr, an, "", {}, {}});
            continue;
        }
        const CEntry& be = before[static_cast<std::size_t>(b)];
        // If the old parent was removed, its partner is -1, which equals no parent index here, so
        // the surviving child counts as moved.
        if (toAfter[static_cast<std::size_t>(be.parent)] != after[a].parent)
            out.push_back({CTreeChange::What::Moved, be.node, an, "", {}, {}});
        else if (reordered[a])
            out.push_back({CTreeChange::What::Reordered, be.node, an, "", std::to_string(be.row + 1),
                           std::to_string(after[a].row + 1)});
        if (!SameLine(b, static_cast<int>(a)))
            AddValueChanges(b, static_cast<int>(a), out);
        addRemovedChildren(b);
    }
    return out;
}

// Names are gathered from the node upwards and joined in reverse, giving "Army > Corps > Brigade".
// The root is left out, so the root or a null node gives an empty path. A null shown leaves the
// names as they are.
std::string ItemPath(const COobNode* node, std::string (*shown)(const std::string&))
{
    std::vector<const std::string*> names;
    for (; node && !node->IsRoot(); node = node->Parent())
        names.push_back(&node->Item()->name);
    std::string path;
    for (auto n = names.rbegin(); n != names.rend(); ++n) {
        if (!path.empty())
            path += " > ";
        path += shown ? shown(**n) : **n;
    }
    return path;
}

const char* ChangeWord(CTreeChange::What what)
{
    switch (what) {
    case CTreeChange::What::Added:
        return "added";
    case CTreeChange::What::Removed:
        return "removed";
    case CTreeChange::What::Moved:
    // A reorder reads as "moved" too; ChangeText tells it apart by giving positions instead of two
    // paths.
    case CTreeChange::What::Reordered:
        return "moved";
    case CTreeChange::What::Renamed:
        return "renamed";
    case CTreeChange::What::Changed:
        break;
    }
    return "changed";
}

// Takes each path from the side that exists: an added item has no old node and a removed one no
// new node. A rename shows the old path and then only the new name, while a changed field reads
// like "changed A > B: size 400 -> 350".
std::string ChangeText(const CTreeChange& c, std::string (*shown)(const std::string&))
{
    const auto text = [shown](const std::string& t) { return shown ? shown(t) : t; };
    using W = CTreeChange::What;
    const std::string word = ChangeWord(c.what);
    switch (c.what) {
    case W::Added:
        return word + " " + ItemPath(c.after, shown);
    case W::Removed:
        return word + " " + ItemPath(c.before, shown);
    case W::Moved:
        return word + " " + ItemPath(c.before, shown) + " to " + ItemPath(c.after, shown);
    case W::Reordered:
        return word + " " + ItemPath(c.after, shown) + " from position " + c.oldValue + " to " + text(c.newValue);
    case W::Renamed:
        return word + " " + ItemPath(c.before, shown) + " to " + text(c.newValue);
    case W::Changed:
        break;
    }
    return word + " " + ItemPath(c.after, shown) + ": " + c.field + " " + text(c.oldValue) + " -> " + text(c.newValue);
}
