/*
 * Both commands check the selection, ask the user, and only then open a step, so a declined
 * question leaves the tree and the marker untouched.
 */
#include "editing/DeleteCommands.h"

#include "editing/EditRules.h"
#include "model/Item.h"
#include "session/Session.h"
#include "ui/UserPort.h"

void DeleteThisItem(CSession& session, CUserPort& port)
{
    const COobNode* node = SelectedNode(session);
    if (!node)
        return;
    const std::string name = node->Item()->name;
    if (!port.Ask("Do you want to delete " + Quoted(name) + " ?", "Delete"))
        return;
    // Read while the node is still in its place. It is null for a top-level army, and then there
    // is nothing to expand.
    const COobNode* parent = RealParent(node);
    CSessionStep step(session, "Delete " + Quoted(name));
    step.Delete(node);
    session.Select(parent);
    if (parent)
        session.SetExpanded(parent, true);
    // Dropped whichever node was deleted, as the marked one may have been inside the subtree;
    // pasting then needs a new Cut or Copy.
    session.ClearMarker();
}

void DeleteChildItems(CSession& session, CUserPort& port)
{
    const COobNode* node = SelectedNode(session);
    if (!node || !node->FirstChild())
        return;
    const std::string name = node->Item()->name;
    if (!port.Ask("Do you want to delete child items for " + Quoted(name) + " ?", "Delete"))
        return;
    CSessionStep step(session, "Delete child items of " + Quoted(name));
    step.DeleteChildren(node);
    session.Select(node);
    session.ClearMarker();
}
