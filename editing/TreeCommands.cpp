/*
 * Carries out edits made directly in the tree, after checking that the session and the node allow
 * them. Renaming works on a clone that replaces the item in one step, and the two moves run behind
 * the same checks that callers can ask for beforehand. Opening or closing a formation only flips
 * its expanded state.
 */
#include "editing/TreeCommands.h"

#include "editing/EditRules.h"
#include "model/Item.h"
#include "model/NameLine.h"
#include "session/Session.h"
#include "ui/UserPort.h"

void RenameItem(CSession& session, CUserPort& port, const COobNode* node, const std::string& typed)
{
    if (!session.IsOpen() || !node || node->IsRoot() || !node->Item())
        return;
    const CItem& item = *node->Item();
    // Stored as the next load will read it, so the tree shows what the file holds.
    const std::string text = ReadBackName(item, typed, node->Depth() - 1);
    // Its line would not read back: the old name stays, as a file manager keeps a file's name.
    if (!TakesName(item, text))
        return;
    // A difference between the read-back text and the tidied text counts as a cut; it is reported
    // only after the name is in place.
    const bool cut = text != TidyName(item, typed);
    // The label counts too: an equal name under a differing label still makes a step, and none is
    // made when both match.
    if (text != item.name || text != node->Label()) {
        std::unique_ptr<CItem> renamed = item.Clone();
        renamed->name = text;
        session.ReplaceItemStep(node, std::move(renamed), "Rename " + Quoted(item.name));
    }
    if (cut)
        port.ShowError(NameCutText(text));
}

bool ToggleFormation(CSession& session, const COobNode* node)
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
    const COobNode* node = SelectedNode(session);
    // Row 3 goes to row 2; the check above guarantees a previous sibling.
    session.MoveAmongSiblings(node, node->Row() - 1, "Move up " + Quoted(node->Item()->name));
}

void MoveDown(CSession& session)
{
    if (!CanMoveDown(session))
        return;
    const COobNode* node = SelectedNode(session);
    session.MoveAmongSiblings(node, node->Row() + 1, "Move down " + Quoted(node->Item()->name));
}
