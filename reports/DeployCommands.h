#pragma once
// Reports > Deploy OOB (tool button "Deploy") and Options > Save Target file.
class CSession;
class CUserPort;

// Both need an open workspace; nothing is shown afterwards unless the file cannot be written. Deploy refuses one
// of the workspace's own files (OwnFiles) as a file it cannot write.
// Writes the tree to another order-of-battle file; the document keeps naming the workspace's own file, so
// File > Save and Restore still use it.
void DeployOob(CSession& session, CUserPort& port);
// Writes the catalogue back to the target file it was read from.
void SaveTargetFile(CSession& session, CUserPort& port);
