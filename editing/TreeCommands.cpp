/*
 * Turns the tree's own interactions into session calls, each checked before anything changes.
 * Renaming replaces the item with a renamed clone, while a move hands the session a new row. The
 * move commands take their node from the selection; the other two get it from the caller.
 */
#include "editing/TreeCommands.h"

#include "editing/EditRules.h"
#include "foundation/DisplayText.h"
#include "model/Item.h"
#include "session/Session.h"

void RenameItem(CSession& session, COobNode* node, const std::string& typed)
{
    const std::string text = LineName(typed);
    if (!session.IsOpen() || !node || node->IsRoot() || !node->Item())
        return;
    // Its line would not read back: the old name stays, as a file manager keeps a file's name.
    if (!TakesName(*node->Item(), text))
        return;
    // The label is compared too, since it may differ from the item's name; only when both match is
    // there nothing to do.
    if (text == node->Item()->name && text == node->Label())
        return;
    std::unique_ptr<CItem> renamed = node->Item()->Clone();
    renamed->name = text;
    session.ReplaceItemStep(node, std::move(renamed), "Rename " + Quoted(node->Item()->name));
}

bool ToggleFormation(CSession& session, COobNode* node)
{
    if (!session.IsOpen() || !node || !node->Item() || !node->Item()->IsFormation())
        return false;
    session.SetExpanded(node, !node->Expanded());
    return true;
}

bool CanMoveUp(const CSession& session)
{
    const COobNode* node = SelectedNode(session);
    return node && node->PrevSibling();
}

bool CanMoveDown(const CSession& session)
{
    const COobNode* node = SelectedNode(session);
    return node && node->NextSibling();
}

void MoveUp(CSession& session)
{
    if (!CanMoveUp(session))
        return;
    COobNode* node = SelectedNode(session);
    // A previous sibling exists here, so the row is at least 1 and the target never falls below 0.
    session.MoveAmongSiblings(node, node->Row() - 1, "Move up " + Quoted(node->Item()->name));
}

void MoveDown(CSession& session)
{
    if (!CanMoveDown(session))
        return;
    COobNode* node = SelectedNode(session);
    session.MoveAmongSiblings(node, node->Row() + 1, "Move down " + Quoted(node->Item()->name));
}
