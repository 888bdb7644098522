/*
 * Turns a drag into a single move or insertion. CanDrop builds on CanDrag, and DropNode asks
 * CanDrop again before it touches anything, so callers may call it unchecked. Copies pass through
 * a clipboard of their own, which leaves the session's clipboard as it was.
 */
#include "editing/DropCommands.h"

#include "editing/EditRules.h"
#include "model/Item.h"
#include "model/ItemKinds.h"
#include "session/Clipboard.h"
#include "session/Session.h"

namespace {

const COobNode* ParentFor(const COobNode* target, DropPlace place)
{
    return place == DropPlace::Into ? target : RealParent(target);
}

} // namespace

bool CanDrag(const CSession& session, const COobNode* node)
{
    if (!session.IsOpen() || !node || node->IsRoot() || !node->Item())
        return false;
    const CItemKind* row = FindItemKind(node->Item()->Kind());
    return row && row->markable;
}

bool CanDrop(const CSession& session, const COobNode* node, const COobNode* target, DropPlace place)
{
    if (!CanDrag(session, node) || !target || target->IsRoot() || !target->Item())
        return false;
    const COobNode* parent = place == DropPlace::Into ? target : RealParent(target);
    // Dropping after a top-level army gives no parent, which MayHold refuses. The subtree test
    // holds for copies as well as moves.
    if (!MayHold(parent, GroupOf(node)) || IsInSubtree(parent, node))
        return false;
    // Dropped where it already is, a move changes nothing.
    return !(place == DropPlace::After && target == node);
}

void DropNode(CSession& session, const COobNode* node, const COobNode* target, DropPlace place, bool copy)
{
    if (!CanDrop(session, node, target, place))
        return;
    const COobNode* parent = ParentFor(target, place);
    const std::string name = Quoted(node->Item()->name);
    if (session.MarkedItem() && IsInSubtree(session.MarkedItem(), node))
        session.ClearMarker();
    CSessionStep step(session, (copy ? "Copy " : "Move ") + name);
    if (copy) {
        CClipboard taken;
        taken.Take(*node);
        const int row = place == DropPlace::Into ? 0 : target->Row() + 1;
        session.Select(step.InsertSubtree(parent, row, taken.MakeCopy()));
        return;
    }
    // The row after the target once the node is out of its place.
    int row = 0;
    // Taking the node out shifts later siblings up by one, so a move down within the same parent
    // subtracts that row. With A, B, C, D, dropping A after C gives 2 + 1 - 1 = 2, hence B, C, A,
    // D; dropping D after A gives 1.
    if (place == DropPlace::After)
        row = target->Row() + 1 - (node->Parent() == parent && node->Row() < target->Row() ? 1 : 0);
    step.Move(node, parent, row);
    session.Select(node);
}
