#pragma once
// Options > Find item (tool button "Find", Ctrl+F).
class CSession;
class CUserPort;

// Shows "Find item"; the node chosen with "Goto" becomes the tree's selected node, its formations expanded so it
// shows. Nothing happens without an open workspace.
void FindItem(CSession& session, CUserPort& port);
