#pragma once
// Edit > Save to file: the selected subtree (the whole tree with nothing selected) as order-of-battle text.
class CSession;
class CUserPort;

void SaveItemToFile(CSession& session, CUserPort& port);
