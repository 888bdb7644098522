#pragma once
// Options > Backup: the backup file that the workspace names holds a copy of the tree.
class CSession;
class CUserPort;

// Options > Backup > Save OOB, a click on the "Backup" status text: writes the tree to the backup file when the
// backup does not hold it yet.
void SaveBackup(CSession& session, CUserPort& port);
// Options > Backup > Restore OOB: the backup file is copied over the OOB file and the tree read again from it.
void RestoreBackup(CSession& session, CUserPort& port);
