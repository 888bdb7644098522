/*
 * Forwards to the property editor, which works on the selected node.
 */
#include "editing/NewItemEditor.h"

#include "editors/EditProperties.h"

void OpenNewItemEditor(CSession& session, CUserPort& port)
{
    EditProperties(session, port);
}
