#pragma once
// Where adding a unit, leader, Indian leader, supply or ship hands over to the item's property editor (Edit >
// Properties on the new node, which is selected). Until the editors are wired in here, adding ends with the
// new node selected.
class CSession;
class CUserPort;

void OpenNewItemEditor(CSession& session, CUserPort& port);
