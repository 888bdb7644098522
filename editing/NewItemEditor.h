#pragma once
// Where adding a unit, leader, Indian leader, supply or ship hands over to the item's property editor (Edit >
// Properties on the new node, which is selected). Adding is one undo step and an accepted editor another; a
// cancelled editor leaves the new item with its starting values.
class CSession;
class CUserPort;

void OpenNewItemEditor(CSession& session, CUserPort& port);
