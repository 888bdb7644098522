#pragma once
// Edit > Save to file: the selected subtree (the whole tree with nothing selected) as order-of-battle text. One of
// the workspace's own files (OwnFiles) is refused as a file it cannot write.
class CSession;
class CUserPort;

void SaveItemToFile(CSession& session, CUserPort& port);
