/*
 * Folds the changes of one edited tree into another by pairing each with their common base and
 * then walking the pairs. When either side is unchanged it stops with only the flags set and OURS
 * untouched. Otherwise a first pass maps THEIRS's entries to nodes of OURS, a second goes through
 * THEIRS to insert, edit and move, and a third goes through BASE for removals. The second pass
 * needs a parent placed before its children, which depth-first order gives. Deletion comes last,
 * so that items THEIRS moved out of a removed formation can leave it first.
 */
#include "model/TreeMerge.h"

#include "model/Item.h"
#include "model/ItemFields.h"
#include "model/OobTree.h"
#include "model/TreeMatch.h"

#include <memory>
#include <thread>
#include <unordered_set>

namespace {

using CEntry = CTreeMatch::CEntry;

// Callers must have ruled out -1 first: converted, it would become a huge index.
std::size_t At(int i)
{
    return static_cast<std::size_t>(i);
}

// Whether the after side changed the entry itself: it is new, left its formation, has other values, or lost a
// child.
bool Touched(const CTreeMatch& m, std::size_t a)
{
    const int b = m.BeforeOf(static_cast<int>(a));
    if (b < 0)
        return true;
    const CEntry& be = m.Before()[At(b)];
    // The root has no parent to compare (be.parent is -1 there), so entry 0 is tested for lost
    // children only.
    if (a > 0 && (m.AfterOf(be.parent) != m.After()[a].parent || !m.SameLine(b, static_cast<int>(a))))
        return true;
    for (int x = be.firstChild; x >= 0; x = m.Before()[At(x)].nextSibling)
        if (m.AfterOf(x) < 0)
            return true;
    return false;
}

// Per entry of the after side: whether it or anything below it was touched.
std::vector<char> ChangedSubtrees(const CTreeMatch& m, bool& any)
{
    const std::vector<CEntry>& after = m.After();
    std::vector<char> changed(after.size(), 0);
    // Depth-first order puts a formation before what it holds, so going backwards settles each
    // entry before it marks its parent: a change at entry 7 marks its parent 3, and 3 in turn
    // marks the root.
    for (std::size_t a = after.size(); a-- > 0;) {
        if (Touched(m, a))
            changed[a] = 1;
        if (changed[a] && a > 0)
            changed[At(after[a].parent)] = 1;
    }
    any = changed[0] != 0;
    return changed;
}

} // namespace

CMergeResult MergeTrees(const COobTree& base, COobTree& ours, const COobTree& theirs)
{
    CMergeResult result;
    // The two sides are paired with BASE side by side: each only reads the trees.
    std::unique_ptr<CTreeMatch> theirsMatch;
    std::vector<char> theirsSub;
    // The two threads write different members of result, and theirsMatch and theirsSub are not
    // read until after the join.
    std::thread other([&] {
        theirsMatch = std::make_unique<CTreeMatch>(base, theirs);
        theirsSub = ChangedSubtrees(*theirsMatch, result.theirsChanged);
    });
    const CTreeMatch mo(base, ours);
    const std::vector<char> oursSub = ChangedSubtrees(mo, result.oursChanged);
    other.join();
    const CTreeMatch& mt = *theirsMatch;
    if (!result.oursChanged || !result.theirsChanged) {
        // One side's tree is the result; the caller takes that side's file as it is.
        return result;
    }
    const std::vector<CEntry>& b = mo.Before();
    const std::vector<CEntry>& o = mo.After();
    const std::vector<CEntry>& t = mt.After();
    // Only records the conflict; OURS keeps its value because the calling branch then leaves it
    // alone. The path is taken at the call, so it shows where the item stands at that point of the
    // merge.
    const auto conflict = [&](const COobNode* node, std::string what, std::string oursValue, std::string theirsValue) {
        result.conflicts.push_back({ItemPath(node), std::move(what), std::move(oursValue), std::move(theirsValue)});
    };

    // Where each item of THEIRS stands in the result: OURS's node for the same item, or the copy put in for it.
    std::vector<COobNode*> placed(t.size(), nullptr);
    // A null entry means that THEIRS added the item and it is not inserted yet, or that OURS
    // removed it.
    placed[0] = ours.Root();
    for (std::size_t ti = 1; ti < t.size(); ++ti) {
        const int bi = mt.BeforeOf(static_cast<int>(ti));
        const int oi = bi >= 0 ? mo.AfterOf(bi) : -1;
        if (oi >= 0)
            placed[ti] = ours.Writable(o[At(oi)].node);
    }

    for (std::size_t ti = 1; ti < t.size(); ++ti) {
        const CEntry& te = t[ti];
        const CItem& theirItem = *te.node->Item();
        COobNode* parent = placed[At(te.parent)];
        // The nearest earlier sibling in THEIRS that stands under the same parent in OURS. With
        // siblings A, B, C where OURS moved B away, C goes after A; with none left, it goes first.
        COobNode* previous = nullptr;
        for (int s = t[At(te.parent)].firstChild; s >= 0 && s != static_cast<int>(ti); s = t[At(s)].nextSibling)
            if (placed[At(s)] && placed[At(s)]->Parent() == parent)
                previous = placed[At(s)];
        const int bi = mt.BeforeOf(static_cast<int>(ti));
        if (bi < 0) {
            if (!parent)
                continue; // under a formation OURS removed: listed with it
            // Both sides may have added the same item at the same place.
            COobNode* same = nullptr;
            for (COobNode* c = parent->FirstChild(); c && !same; c = c->NextSibling()) {
                const CItem& mine = *c->Item();
                if (mine.Kind() == theirItem.Kind() && mine.name == theirItem.name &&
                    mine.KeyText() == theirItem.KeyText())
                    same = c;
            }
            if (same) {
                std::string mineLine, theirLine;
                same->Item()->FormatLine(mineLine);
                theirItem.FormatLine(theirLine);
                if (mineLine != theirLine)
                    conflict(same, "added", mineLine, theirLine);
                // THEIRS's children of this item now go under OURS's node instead of a second
                // copy.
                placed[ti] = same;
                continue;
            }
            // Only the item itself is copied here; what THEIRS has below it comes at its own turn,
            // through placed.
            placed[ti] = previous ? ours.InsertAfter(parent == ours.Root() ? nullptr : parent, previous,
                                                     theirItem.Clone(), te.node->Image())
                                  : ours.InsertFirst(parent == ours.Root() ? nullptr : parent, theirItem.Clone(),
                                                     te.node->Image());
            continue;
        }
        COobNode* mineNode = placed[ti];
        if (!mineNode)
            continue; // OURS removed it: listed below
        const int oi = mo.AfterOf(bi);
        // Fields and name.
        CItem& mine = *mineNode->Item();
        if (!mt.SameLine(bi, static_cast<int>(ti))) {
        const CItem& was = *b[At(bi)].node->Item();
        if (theirItem.name != was.name) {
            if (mine.name == was.name)
                mine.name = theirItem.name;
            else if (mine.name != theirItem.name)
                conflict(mineNode, "name", mine.name, theirItem.name);
        }
        // A field THEIRS left alone keeps OURS's value. With 10 in BASE and 8 in THEIRS, 10 in
        // OURS becomes 8, 8 stays without a conflict, and 9 stays with one.
        for (const CItemField& f : ItemFields(was)) {
            const std::string theirValue = f.text(theirItem), oldValue = f.text(was);
            if (theirValue == oldValue)
                continue;
            const std::string mineValue = f.text(mine);
            if (mineValue == oldValue)
                f.copy(mine, theirItem);
            else if (mineValue != theirValue)
                conflict(mineNode, f.name, mineValue, theirValue);
        }
        }
        // Place.
        const bool theyMoved = mt.AfterOf(b[At(bi)].parent) != te.parent;
        if (!theyMoved)
            continue;
        // A parent that the side removed gives -1 here, so an item that outlived its formation
        // counts as moved.
        const bool weMoved = mo.AfterOf(b[At(bi)].parent) != o[At(oi)].parent;
        if (!parent) {
            conflict(mineNode, "place", ItemPath(mineNode->Parent()), "a formation removed by ours");
            continue;
        }
        if (weMoved) {
            if (mineNode->Parent() != parent)
                conflict(mineNode, "place", ItemPath(mineNode->Parent()), ItemPath(parent));
            continue;
        }
        // The target can lie below the item itself: if OURS put X under Y and THEIRS put Y under
        // X, attaching Y to X would close a loop.
        if (IsInSubtree(parent, mineNode)) {
            conflict(mineNode, "place", ItemPath(mineNode->Parent()), ItemPath(parent));
            continue;
        }
        std::unique_ptr<COobNode> taken = ours.Detach(mineNode);
        // Read after the detach, so the row counts the siblings without the moved item.
        const int row = previous ? previous->Row() + 1 : 0;
        placed[ti] = ours.Attach(parent == ours.Root() ? nullptr : parent, row, std::move(taken));
    }

    // Removed on one side.
    std::vector<COobNode*> doomed;
    for (std::size_t bi = 1; bi < b.size(); ++bi) {
        const int oi = mo.AfterOf(static_cast<int>(bi));
        const int ti = mt.AfterOf(static_cast<int>(bi));
        if (oi >= 0 && ti < 0) {
            // The formation's own entry decides for both: a change OURS made to this item has also
            // marked the formation in oursSub, so the two stay together.
            if (mt.AfterOf(b[bi].parent) < 0 && mo.BeforeOf(o[At(oi)].parent) == b[bi].parent)
                continue; // goes with its formation, or stays with it
            // A change anywhere below the item is enough to keep it, since deleting it would lose
            // OURS's work.
            if (oursSub[At(oi)])
                conflict(o[At(oi)].node, "removed", "changed", "removed");
            else
                doomed.push_back(ours.Writable(o[At(oi)].node));
        } else if (oi < 0 && ti >= 0 && theirsSub[At(ti)]) {
            // Only the top of what OURS removed is listed.
            if (mo.AfterOf(b[bi].parent) >= 0)
                conflict(b[bi].node, "removed", "removed", "changed");
        }
    }
    // An item with a doomed formation anywhere above it is not passed to Delete on its own.
    std::unordered_set<const COobNode*> doomedSet(doomed.begin(), doomed.end());
    for (COobNode* node : doomed) {
        bool under = false;
        for (const COobNode* p = node->Parent(); p && !p->IsRoot(); p = p->Parent())
            if (doomedSet.count(p))
                under = true;
        if (!under)
            ours.Delete(node);
    }
    return result;
}
