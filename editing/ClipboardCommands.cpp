#include "editing/ClipboardCommands.h"

#include "editing/EditRules.h"
#include "model/Item.h"
#include "session/Session.h"

namespace {

void Mark(CSession& session, MarkMode mode)
{
    COobNode* node = SelectedNode(session);
    if (!node || static_cast<int>(node->Item()->Kind()) > static_cast<int>(RecordKind::Structure))
        return;
    session.SetMarker(node, mode);
    session.Oob()->ListTree(session.Tree(), node, session.ClipboardLines);
}

void Paste(CSession& session, bool asChild)
{
    COobNode* node = SelectedNode(session);
    COobNode* marked = session.MarkedItem();
    if (!node || session.Mark() == MarkMode::None || !marked)
        return;
    COobNode* parent = asChild ? node : RealParent(node);
    if (!MayHold(parent, GroupOf(marked)))
        return;
    const bool cut = session.Mark() == MarkMode::Cut;
    // Removing the cut node would take the fresh copy with it.
    if (cut && IsInSubtree(parent, marked))
        return;
    const int row = asChild ? 0 : node->Row() + 1;
    const int before = parent->ChildCount();
    CSessionStep step(session, "Paste");
    session.LoadFromList(parent, asChild ? CInsertPosition::FirstChild() : CInsertPosition::After(node),
                         session.ClipboardLines);
    // Nothing could be built from the lines: the cut node stays where it is.
    if (parent->ChildCount() == before)
        return;
    COobNode* top = parent->ChildAt(row);
    if (cut) {
        session.Delete(marked);
        session.ClearMarker();
    }
    session.Select(top);
}

} // namespace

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
