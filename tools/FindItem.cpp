/*
 * Runs the modal search over the session's tree, then expands the hit's ancestors from the
 * innermost outwards, stopping below the root, before selecting it.
 */
#include "tools/FindItem.h"

#include "model/OobTree.h"
#include "session/Session.h"
#include "tools/FindItemDlg.h"
#include "ui/UserPort.h"

void FindItem(CSession& session, CUserPort& port)
{
    if (!session.IsOpen())
        return;
    CFindItemDlg dlg(session.Tree());
    if (port.RunModal(dlg) != DialogOk || !dlg.Chosen())
        return;
    const COobNode* node = dlg.Chosen();
    for (const COobNode* p = node->Parent(); p && !p->IsRoot(); p = p->Parent())
        session.SetExpanded(p, true);
    session.SelectSought(node);
}
