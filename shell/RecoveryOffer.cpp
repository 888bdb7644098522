#include "shell/RecoveryOffer.h"

#include "foundation/Platform.h"
#include "foundation/ReadableFile.h"
#include "foundation/SafeSave.h"
#include "model/OrderOfBattle.h"
#include "session/RecoveryCopy.h"
#include "session/Session.h"
#include "session/WorkspaceLock.h"
#include "shell/WorkspaceCommands.h"
#include "ui/UserPort.h"

#include <algorithm>
#include <vector>

namespace {

bool AskToRecover(CUserPort& port, const CRecoveryFile& file)
{
    return port.Ask("Changes to " + file.oobPath + " were not saved when Brondel ended at " + file.time +
                        ".\nDo you want to recover them?",
                    "Recover");
}

// Read, or reported (once in a run) and left alone.
bool ReadOrReport(CRecoveryCopy& copy, CUserPort& port, const std::string& path, CRecoveryFile& file)
{
    if (ReadRecoveryFile(path, file))
        return true;
    if (copy.FirstReport(path))
        port.ShowError("Error while opening the file " + path + "!");
    return false;
}

// A running editor has the copy's workspace open: the copy is that editor's, which keeps it up to date, and its
// changes were not lost.
bool HeldByAnotherEditor(const CSession& session, const std::string& workspacePath)
{
    const CWorkspaceLock* own = session.Lock();
    if (own && own->Covers(workspacePath))
        return false;
    return IsFileLockHeld(CWorkspaceLock::LockPathFor(workspacePath));
}

// Hold for the life of a scope: the window's idle time may come while a question is up.
class CHeldCopy
{
public:
    explicit CHeldCopy(CRecoveryCopy& c) : copy(c) { copy.Hold(true); }
    ~CHeldCopy() { copy.Hold(false); }
    CHeldCopy(const CHeldCopy&) = delete;
    CHeldCopy& operator=(const CHeldCopy&) = delete;

private:
    CRecoveryCopy& copy;
};

} // namespace

void OfferRecoveryAtStart(CSession& session, CUserPort& port, CRecentList& recent)
{
    CRecoveryCopy* copy = session.Recovery();
    if (!copy)
        return;
    std::vector<CRecoveryFile> found;
    for (const std::string& path : RecoveryFilesIn(session.DataFolder())) {
        CRecoveryFile file;
        if (ReadOrReport(*copy, port, path, file))
            found.push_back(std::move(file));
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const CRecoveryFile& a, const CRecoveryFile& b) { return a.time > b.time; });
    for (CRecoveryFile& file : found) {
        if (HeldByAnotherEditor(session, file.workspacePath))
            continue;
        // Nothing to recover when the file holds the very text (the tree read back from it is compared again once
        // its workspace opens).
        std::string onDisk;
        ReadFailure why;
        if (ReadWholeFile(file.oobPath, onDisk, why) && onDisk == file.text) {
            copy->Remove(file.path);
            continue;
        }
        if (!AskToRecover(port, file)) {
            copy->Remove(file.path);
            continue;
        }
        copy->Accept(file.path);
        OpenWorkspaceFile(session, port, recent, file.workspacePath);
        // Not taken when the workspace could not be opened: the copy stays for another time.
        copy->TakeAccepted(file.path);
        return;
    }
}

void OfferRecoveryOnOpen(CSession& session, CUserPort& port)
{
    CRecoveryCopy* copy = session.Recovery();
    if (!copy || !session.IsOpen())
        return;
    // A copy the workspace closed with a moment ago is on disk before it is looked for.
    copy->Wait();
    const std::string path = RecoveryPathFor(session.DataFolder(), session.Workspace()->name);
    if (!PathTaken(path)) {
        copy->TakeAccepted(path);
        return;
    }
    if (copy->WroteInThisRun(path)) {
        copy->Inherit(path);
        return;
    }
    CRecoveryFile file;
    if (!ReadOrReport(*copy, port, path, file)) {
        copy->TakeAccepted(path);
        return;
    }
    // Another workspace's copy whose name and hash are the same.
    if (file.workspacePath != session.Workspace()->name || HeldByAnotherEditor(session, file.workspacePath))
        return;
    CHeldCopy held(*copy);
    if (!copy->TakeAccepted(path)) {
        std::string opened;
        session.Oob()->AppendHeader(opened);
        session.Oob()->WriteTree(opened, session.Tree(), nullptr);
        if (opened == file.text || !AskToRecover(port, file)) {
            copy->Remove(path);
            return;
        }
    }
    session.ReloadText(std::move(file.text));
    copy->Adopt(session, path);
    ReportSkippedLines(session, port);
}
