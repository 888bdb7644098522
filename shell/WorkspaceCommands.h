#pragma once
// The workspace commands of the File and Options menus: New (empty, existing, attached), Load, the recent
// entries, Save, Save as, Properties and Attach OOB (the backup commands are in BackupCommands). Those that open
// a workspace put it at the front of the recent list. Each does nothing that needs a workspace while none is open.
#include <string>

class CRecentList;
class CSession;
class CUserPort;

// File > New > Empty OOB, tool button "New".
void NewEmptyOob(CSession& session, CUserPort& port, CRecentList& recent);
// File > New > Existing OOB, tool button "Newex".
void NewExistingOob(CSession& session, CUserPort& port, CRecentList& recent);
// File > New > Attached OOB.
void NewAttachedOob(CSession& session, CUserPort& port, CRecentList& recent);
// File > Load, tool button "Load".
void LoadWorkspace(CSession& session, CUserPort& port, CRecentList& recent);
// The recent entries the File menu shows.
constexpr int RecentMenuEntries = 3;
// The p-th recent entry of the File menu (p = 0, 1, 2): it moves to the front of the list and is loaded.
void OpenRecent(CSession& session, CUserPort& port, CRecentList& recent, int p);
// The workspace file at path opened as it is, without the properties dialog (a recovery copy's workspace at
// start-up), and put at the front of the recent list.
void OpenWorkspaceFile(CSession& session, CUserPort& port, CRecentList& recent, const std::string& path);
// A new workspace on the order of battle and target file given, named in the save dialog and filled in by the
// properties dialog (a recovery copy whose workspace is gone); true when it opened.
bool NewWorkspaceFor(CSession& session, CUserPort& port, CRecentList& recent, const std::string& oobFile,
                     const std::string& targetFile);
// File > Save, tool button "Save", a click on the "OOB file" status text.
void SaveWorkspace(CSession& session, CUserPort& port);
// File > Save as...
void SaveWorkspaceAs(CSession& session, CUserPort& port);
// File > Properties, tool button "Wks".
void WorkspaceProperties(CSession& session, CUserPort& port);
// Options > Attach OOB.
void AttachOob(CSession& session, CUserPort& port);

// Offers to save when the OOB file has changes. False when a file could not be written (it was reported), or
// the user would not let the save leave out lines the last load could not read: the changes are then kept.
// mayCancel adds Cancel to the offer (the program is ending); Cancel also gives false.
bool SaveFiles(CSession& session, CUserPort& port, bool mayCancel = false);
// Once after a load that skipped item lines: they are not in the tree, and a save would leave them out.
void ReportSkippedLines(const CSession& session, CUserPort& port);
