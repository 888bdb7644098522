/*
 * Cut, Copy and Paste work on two pieces of session state: the marker, which points at the live
 * node, and the clipboard, which keeps a copy of its subtree. Mark sets both, and Paste needs
 * both. After a Copy the marker stays, so pasting can be repeated; after a Cut the first paste
 * clears it.
 */
#include "editing/ClipboardCommands.h"

#include "editing/EditRules.h"
#include "model/Item.h"
#include "model/ItemKinds.h"
#include "session/Session.h"

namespace {

void Mark(CSession& session, MarkMode mode)
{
    if (!CanMark(session))
        return;
    const COobNode* node = SelectedNode(session);
    session.SetMarker(node, mode);
    session.Clipboard.Take(*node);
}

void Paste(CSession& session, bool asChild)
{
    if (!CanPaste(session, asChild))
        return;
    const COobNode* node = SelectedNode(session);
    const COobNode* marked = session.MarkedItem();
    const COobNode* parent = asChild ? node : RealParent(node);
    const bool cut = session.Mark() == MarkMode::Cut;
    std::unique_ptr<COobNode> copy = session.Clipboard.MakeCopy();
    // Leaves before the step is opened, so nothing has been changed yet.
    if (!copy)
        return;
    CSessionStep step(session, "Paste");
    // The copy goes in before the cut node is deleted, because the selected node may be the cut
    // one and its row is needed here. Cut and pasted at row 2, the copy lands in row 3 and moves
    // up to 2.
    const COobNode* top = step.InsertSubtree(parent, asChild ? 0 : node->Row() + 1, std::move(copy));
    if (cut) {
        step.Delete(marked);
        session.ClearMarker();
    }
    session.Select(top);
}

} // namespace

bool CanMark(const CSession& session)
{
    const COobNode* node = SelectedNode(session);
    const CItemKind* row = node ? FindItemKind(node->Item()->Kind()) : nullptr;
    return row && row->markable;
}

bool CanPaste(const CSession& session, bool asChild)
{
    const COobNode* node = SelectedNode(session);
    const COobNode* marked = session.MarkedItem();
    if (!node || session.Mark() == MarkMode::None || !marked)
        return false;
    const COobNode* parent = asChild ? node : RealParent(node);
    // The group is read from the marked node, the height from the kept copy. MayHold also refuses
    // a missing parent, so Paste can count on having one.
    if (!MayHold(parent, GroupOf(marked)) || !FitsBelow(parent, session.Clipboard.Height()))
        return false;
    // Removing the cut node would take the fresh copy with it.
    return session.Mark() != MarkMode::Cut || !IsInSubtree(parent, marked);
}

void CopyItem(CSession& session)
{
    Mark(session, MarkMode::Copy);
}

void CutItem(CSession& session)
{
    Mark(session, MarkMode::Cut);
}

void PasteNext(CSession& session)
{
    Paste(session, false);
}

void PasteChild(CSession& session)
{
    Paste(session, true);
}
