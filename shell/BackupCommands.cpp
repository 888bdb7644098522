/*
 * Writes the tree to the workspace's backup file and restores the order-of-battle file from it.
 * Both commands start from WithBackupFile, ask MayReplaceFiles before they overwrite, and
 * afterwards bring KnownFiles and the session's saved and backed-up states in line with the disk.
 * A restore replaces the order-of-battle file first and reloads from it second, so a failed reload
 * leaves tree and file different.
 */
#include "shell/BackupCommands.h"

#include "foundation/FilePaths.h"
#include "model/OrderOfBattle.h"
#include "session/FileIdentity.h"
#include "session/Session.h"
#include "shell/WorkspaceCommands.h"
#include "ui/UserPort.h"

#include <string>

namespace {

// The open workspace when it names a backup file; else none (and, while one is open, that is reported).
const CWorkspace* WithBackupFile(const CSession& session, CUserPort& port)
{
    if (!session.IsOpen())
        return nullptr;
    if (session.Workspace()->BackupFile.empty()) {
        port.ShowError("There is no backup file! (see Workspace properties)", "Backup");
        return nullptr;
    }
    return session.Workspace();
}

} // namespace

void SaveBackup(CSession& session, CUserPort& port)
{
    const CWorkspace* workspace = WithBackupFile(session, port);
    if (!workspace)
        return;
    if (session.BackupState() != FileState::Changed)
        return;
    const std::string backup = workspace->BackupFile;
    if (!MayReplaceFiles(session.KnownFiles, port, {backup}))
        return;
    // The result is kept for later so that the name is put back after a failed write as well.
    bool saved = session.Oob()->SaveFile(backup, session.Tree());
    // The next File > Save writes the order-of-battle file again, not the backup.
    session.Oob()->name = workspace->OobFile;
    if (saved) {
        session.KnownFiles.RecordWritten(backup);
        session.MarkBackedUp();
    } else
        port.ReportWriteError(backup);
}

void RestoreBackup(CSession& session, CUserPort& port)
{
    const CWorkspace* workspace = WithBackupFile(session, port);
    if (!workspace)
        return;
    if (!port.Ask("Do you want to restore the backup copy of the oob file?", "Backup"))
        return;
    const std::string backup = workspace->BackupFile;
    const std::string oobFile = workspace->OobFile;
    if (!MayReplaceFiles(session.KnownFiles, port, {oobFile}))
        return;
    // Taken before the copy, so that a change made to the backup while it is being copied is not
    // recorded as the state that was read.
    const CFileIdentity backupRead = CFileIdentity::Of(backup);
    switch (CopyWholeFile(backup, oobFile)) {
    case CopyResult::SourceMissing:
        port.ShowError("Bad or missing " + backup + " file!");
        return;
    case CopyResult::WriteFailed:
        port.ReportWriteError(oobFile);
        return;
    case CopyResult::Copied:
        // Both files are recorded only once the copy is complete; the two failing cases return
        // with KnownFiles as it was.
        session.KnownFiles.Record(backup, backupRead);
        session.KnownFiles.RecordWritten(oobFile);
        break;
    }
    if (session.Reload(oobFile) != COrderOfBattle::Loaded) {
        // The tree stays as it was; the file no longer holds it.
        port.ShowError("Bad or missing " + oobFile + " file!");
        session.MarkChanged();
        return;
    }
    // Tree, order-of-battle file and backup now hold the same content, so both states are cleared
    // together.
    session.MarkSaved();
    session.MarkBackedUp();
    ReportSkippedLines(session, port);
}
