#pragma once
// Edit > Delete > This item and Edit > Delete > Child items.
class CSession;
class CUserPort;

// Asks, then deletes the selected node with its subtree; its parent is selected and expanded. One undo step.
void DeleteThisItem(CSession& session, CUserPort& port);
// Asks, then deletes every child of the selected node, which stays selected. One undo step.
void DeleteChildItems(CSession& session, CUserPort& port);
