#include "shell/WorkspaceCommands.h"

#include "foundation/FilePaths.h"
#include "foundation/SafeSave.h"
#include "model/OrderOfBattle.h"
#include "session/OwnFiles.h"
#include "session/Session.h"
#include "shell/RecentList.h"
#include "shell/WorkspaceClaim.h"
#include "shell/WorkspacePropsDlg.h"
#include "tools/AttachOobDlg.h"
#include "ui/FileFilters.h"
#include "ui/UserPort.h"

#include <cstdint>
#include <memory>
#include <string>

namespace {

const char* const NewOrderOfBattle = "New Order of Battle";
const char* const LoadQuestion = "Do you want to load an existing workspace?";

enum class OpenOutcome : std::uint8_t
{
    Opened,
    // A file could not be read ("Bad or missing ... file!"); the open workspace stays as it was.
    NotRead,
    // The target file's load error: no workspace is open.
    LoadError,
};

// The workspace file dialog of the New, Load and Save as commands.
CFileDialogRequest WorkspaceFileRequest(const CSession& session, bool save)
{
    return {FileFilters::Workspace, "txt", session.DataFolder(), save};
}

// Opens the request through the session and reports what failed, then the lines the load skipped. The OOB
// file is marked not saved when a file could not be written (writeFailed: one written before).
OpenOutcome OpenWorkspace(CSession& session, CUserPort& port, COpenRequest request, bool writeFailed)
{
    const std::string oobFile = request.workspace->OobFile;
    COpenResult result;
    try {
        result = session.Open(std::move(request));
    } catch (const CCatalogueLoadError&) {
        // The program goes on, with no workspace open.
        port.ReportCatalogueError();
        return OpenOutcome::LoadError;
    }
    if (!result.opened) {
        // Opened, an empty catalogue or tree would be saved over the real files.
        port.ShowError("Bad or missing " + result.failedFile + " file!");
        return OpenOutcome::NotRead;
    }
    if (!result.newOobWritten) {
        port.ReportWriteError(oobFile);
        session.MarkSaveFailed();
    }
    if (writeFailed)
        session.MarkSaveFailed();
    ReportSkippedLines(session, port);
    session.Settled(port);
    return OpenOutcome::Opened;
}

// OpenWorkspace, then the workspace goes to the front of the recent list unless a file could not be read.
void OpenAsRecent(CSession& session, CUserPort& port, CRecentList& recent, COpenRequest request, bool writeFailed)
{
    const std::string title = request.workspace->Title;
    const std::string path = request.workspace->name;
    // After the target file's load error too: the command's remaining steps still run.
    if (OpenWorkspace(session, port, std::move(request), writeFailed) != OpenOutcome::NotRead)
        recent.AddFirst(title, path);
}

// The first question of a command that replaces the workspace, then the offer to save; false to stop.
bool BeginReplacing(CSession& session, CUserPort& port, const char* question, const char* questionCaption)
{
    if (!port.Ask(question, questionCaption))
        return false;
    // A failed save keeps the open workspace, so its changes are not thrown away.
    return SaveFiles(session, port);
}

// A new workspace ("New Order of Battle") that the user named and filled in, with the properties dialog that
// filled it in.
struct CNewWorkspace
{
    std::unique_ptr<CWorkspace> workspace;
    std::unique_ptr<CWorkspacePropsDlg> dialog;
    std::unique_ptr<CWorkspaceLock> lock;
};

// The steps every New command starts with: the question, the offer to save, the save dialog that names the
// workspace, then the properties dialog as setUp sets it. No workspace when one of them stops the command.
CNewWorkspace StartNewWorkspace(CSession& session, CUserPort& port, const char* question,
                                void (*setUp)(CWorkspacePropsDlg& dialog))
{
    if (!BeginReplacing(session, port, question, "New"))
        return {};
    auto chosen = port.ChooseSaveFile(WorkspaceFileRequest(session, true));
    if (!chosen)
        return {};
    // Asked before the properties dialog writes the workspace file.
    std::unique_ptr<CWorkspaceLock> lock;
    if (!ClaimWorkspace(session, port, *chosen, lock))
        return {};
    CNewWorkspace made{std::make_unique<CWorkspace>(), nullptr, std::move(lock)};
    made.workspace->Title = NewOrderOfBattle;
    made.workspace->name = *chosen;
    made.dialog = std::make_unique<CWorkspacePropsDlg>(port, *made.workspace, session.ProgramFolder());
    setUp(*made.dialog);
    if (port.RunModal(*made.dialog) != DialogOk)
        return {};
    return made;
}

void NewWorkspace(CSession& session, CUserPort& port, CRecentList& recent, bool existing)
{
    CNewWorkspace made =
        existing ? StartNewWorkspace(session, port, "Do you want to edit an existing Order of Battle?",
                                     [](CWorkspacePropsDlg& d) { d.ExistingOob = true; })
                 : StartNewWorkspace(session, port, "Do you want to make a new, empty Order of Battle?",
                                     [](CWorkspacePropsDlg&) {});
    if (!made.workspace)
        return;
    COpenRequest request;
    request.workspace = std::move(made.workspace);
    request.writeNewOob = !existing;
    request.lock = std::move(made.lock);
    OpenAsRecent(session, port, recent, std::move(request), made.dialog->WorkspaceWriteFailed);
}

// w read from path, the file as it was before the read recorded in read.
void ReadWorkspaceFile(CWorkspace& w, const std::string& path, CKnownFiles& read)
{
    read.Record(path);
    w.LoadFile(path);
}

// The workspace read from a file, shown with its file paths locked, then opened; asRecent puts it at the front
// of the recent list.
void OpenRead(CSession& session, CUserPort& port, CRecentList& recent, std::unique_ptr<CWorkspace> w,
              CKnownFiles& read, bool asRecent)
{
    // Asked before the properties dialog writes the workspace file back.
    std::unique_ptr<CWorkspaceLock> lock;
    if (!ClaimWorkspace(session, port, w->name, lock))
        return;
    CWorkspacePropsDlg dialog(port, *w, session.ProgramFolder());
    dialog.LockFiles = true;
    // Another program may change the file while the dialog shows what was read.
    dialog.Known = &read;
    if (port.RunModal(dialog) != DialogOk)
        return;
    COpenRequest request;
    request.workspace = std::move(w);
    request.lock = std::move(lock);
    if (asRecent)
        OpenAsRecent(session, port, recent, std::move(request), dialog.WorkspaceWriteFailed);
    else
        OpenWorkspace(session, port, std::move(request), dialog.WorkspaceWriteFailed);
}

// The recent entry at the front of the list, loaded again (it stays where it is in the list).
void LoadRecentFront(CSession& session, CUserPort& port, CRecentList& recent)
{
    const std::string path = recent.EntryAt(0)->Path;
    if (!BeginReplacing(session, port, LoadQuestion, "Load"))
        return;
    auto w = std::make_unique<CWorkspace>();
    // A relative recent entry (an installed program's sample) counts from the program folder.
    CKnownFiles read;
    ReadWorkspaceFile(*w, PathFrom(session.ProgramFolder(), path), read);
    OpenRead(session, port, recent, std::move(w), read, false);
}

} // namespace

void ReportSkippedLines(const CSession& session, CUserPort& port)
{
    if (session.SkippedLines() > 0)
        port.ShowError(std::to_string(session.SkippedLines()) + " lines of " + session.SkippedFrom() +
                           " could not be read and are not in the tree. Saving will leave them out.",
                       "Warning");
}

// --- File menu -----------------------------------------------------------------------------------------------------

void NewEmptyOob(CSession& session, CUserPort& port, CRecentList& recent)
{
    NewWorkspace(session, port, recent, false);
}

void NewExistingOob(CSession& session, CUserPort& port, CRecentList& recent)
{
    NewWorkspace(session, port, recent, true);
}

void NewAttachedOob(CSession& session, CUserPort& port, CRecentList& recent)
{
    CNewWorkspace made =
        StartNewWorkspace(session, port, "Do you want to make a new Order of Battle basing on an attached one?",
                          [](CWorkspacePropsDlg& d) { d.Attached = true; });
    if (!made.workspace || !made.dialog->MadeCatalogue)
        return;
    std::unique_ptr<CWorkspace>& w = made.workspace;
    CWorkspacePropsDlg& dialog = *made.dialog;

    const CAttachedOobEntry* entry =
        dialog.ChosenPosition >= 0
            ? dialog.MadeCatalogue->attached.At(static_cast<std::uint32_t>(dialog.ChosenPosition))
            : nullptr;
    const std::string storedName = entry ? entry->path : std::string();
    const std::string source = session.DataFolder() + storedName;
    // A stored name with a folder part could reach outside DATA/; it counts as missing.
    CopyResult copied = IsBareFileName(storedName) ? CopyWholeFile(source, w->OobFile) : CopyResult::SourceMissing;
    if (copied == CopyResult::SourceMissing) {
        session.Close();
        port.ShowError("Bad or missing " + source + " file!");
        return;
    }
    if (copied == CopyResult::WriteFailed)
        port.ReportWriteError(w->OobFile);
    COpenRequest request;
    request.workspace = std::move(w);
    request.lock = std::move(made.lock);
    // Made already, so the target file's load error cannot happen here.
    request.catalogue = std::move(dialog.MadeCatalogue);
    // A copy that could not be written: the tree still comes from the library copy, and the next Save writes the
    // order-of-battle file.
    if (copied == CopyResult::WriteFailed)
        request.oobSource = source;
    OpenAsRecent(session, port, recent, std::move(request),
                 copied == CopyResult::WriteFailed || dialog.WorkspaceWriteFailed);
}

void LoadWorkspace(CSession& session, CUserPort& port, CRecentList& recent)
{
    if (!BeginReplacing(session, port, LoadQuestion, "Load"))
        return;
    auto w = std::make_unique<CWorkspace>();
    w->Title = NewOrderOfBattle;
    auto chosen = port.ChooseOpenFile(WorkspaceFileRequest(session, false));
    if (!chosen)
        return;
    CKnownFiles read;
    ReadWorkspaceFile(*w, *chosen, read);
    OpenRead(session, port, recent, std::move(w), read, true);
}

void OpenWorkspaceFile(CSession& session, CUserPort& port, CRecentList& recent, const std::string& path)
{
    auto w = std::make_unique<CWorkspace>();
    if (!w->LoadFile(path)) {
        port.ShowError("Bad or missing " + path + " file!");
        return;
    }
    std::unique_ptr<CWorkspaceLock> lock;
    if (!ClaimWorkspace(session, port, w->name, lock))
        return;
    COpenRequest request;
    request.workspace = std::move(w);
    request.lock = std::move(lock);
    OpenAsRecent(session, port, recent, std::move(request), false);
}

bool NewWorkspaceFor(CSession& session, CUserPort& port, CRecentList& recent, const std::string& oobFile,
                     const std::string& targetFile)
{
    auto chosen = port.ChooseSaveFile(WorkspaceFileRequest(session, true));
    if (!chosen)
        return false;
    std::unique_ptr<CWorkspaceLock> lock;
    if (!ClaimWorkspace(session, port, *chosen, lock))
        return false;
    auto w = std::make_unique<CWorkspace>();
    w->Title = NewOrderOfBattle;
    w->name = *chosen;
    w->OobFile = oobFile;
    w->TargetFile = targetFile;
    CWorkspacePropsDlg dialog(port, *w, session.ProgramFolder());
    dialog.ExistingOob = FileExists(oobFile);
    if (port.RunModal(dialog) != DialogOk)
        return false;
    COpenRequest request;
    request.workspace = std::move(w);
    request.lock = std::move(lock);
    OpenAsRecent(session, port, recent, std::move(request), dialog.WorkspaceWriteFailed);
    return session.IsOpen() && session.Workspace()->name == *chosen;
}

void OpenRecent(CSession& session, CUserPort& port, CRecentList& recent, int p)
{
    if (p < 0 || p >= RecentMenuEntries || !recent.EntryAt(static_cast<std::uint32_t>(p)))
        return;
    if (p > 0)
        recent.MoveToFront(static_cast<std::uint32_t>(p));
    LoadRecentFront(session, port, recent);
}

bool SaveFiles(CSession& session, CUserPort& port, bool mayCancel)
{
    if (session.OobState() != FileState::Changed)
        return true;
    const MessageAnswer answer =
        port.ShowMessage({"Do you want to save your files?", "Save", MessageIcon::Question,
                          mayCancel ? MessageButtons::YesNoCancel : MessageButtons::YesNo, MessageAnswer::Yes});
    if (answer == MessageAnswer::Cancel)
        return false;
    if (answer != MessageAnswer::Yes)
        return true;
    if (session.SkippedLines() > 0) {
        const std::string question = std::to_string(session.SkippedLines()) + " lines of " + session.SkippedFrom() +
                                     " could not be read. Save without them?";
        if (port.ShowMessage({question, "Save", MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No}) !=
            MessageAnswer::Yes)
            return false;
    }
    bool saved = true;
    CWorkspace& workspace = *session.Workspace();
    const std::string oobPath = session.Oob()->name;
    session.KnownFiles.TakeIfHolds(workspace.name, workspace);
    if (!MayReplaceFiles(session.KnownFiles, port, {oobPath, workspace.name}))
        return false;
    if (session.Oob()->SaveFile(oobPath, session.Tree())) {
        session.KnownFiles.RecordWritten(oobPath);
        session.ForgetSkippedLines();
    } else {
        port.ReportWriteError(oobPath);
        saved = false;
    }
    // A path the workspace file would read back otherwise opens the wrong files next time; the file keeps what it
    // held.
    const std::string refusal = workspace.PathRefusal();
    if (!refusal.empty()) {
        port.ShowError(refusal);
        saved = false;
    } else if (workspace.SaveFile(workspace.name)) {
        session.KnownFiles.RecordWritten(workspace.name);
    } else {
        port.ReportWriteError(workspace.name);
        saved = false;
    }
    if (saved)
        session.MarkSaved();
    return saved;
}

void SaveWorkspace(CSession& session, CUserPort& port)
{
    if (session.IsOpen())
        SaveFiles(session, port);
}

void SaveWorkspaceAs(CSession& session, CUserPort& port)
{
    if (!session.IsOpen())
        return;
    if (!port.Ask("Do you want to save your workspace under a new name?", "Save As"))
        return;
    auto chosen = port.ChooseSaveFile(WorkspaceFileRequest(session, true));
    if (!chosen)
        return;
    CWorkspace& workspace = *session.Workspace();
    // Written over the order of battle, its backup, the target file, the template library or recent.inf, the
    // workspace would take that file's place (while the status texts still say the first two hold the tree).
    if (IsOwnFile(session, *chosen) && !SameFile(*chosen, workspace.name)) {
        port.ReportWriteError(*chosen);
        return;
    }
    // Files beside the old workspace file are named by full paths from the new one, which may not fit a line.
    CWorkspace renamed = workspace;
    renamed.name = *chosen;
    const std::string refusal = renamed.PathRefusal();
    if (!refusal.empty()) {
        port.ShowError(refusal);
        return;
    }
    // The editor then has the new workspace open, and the old one is free for others.
    std::unique_ptr<CWorkspaceLock> lock;
    if (!ClaimWorkspace(session, port, *chosen, lock))
        return;
    session.KnownFiles.TakeIfHolds(*chosen, renamed);
    if (!MayReplaceFiles(session.KnownFiles, port, {*chosen}))
        return;
    workspace.name = *chosen;
    session.MoveLock(std::move(lock));
    if (workspace.SaveFile(*chosen))
        session.KnownFiles.RecordWritten(*chosen);
    else
        port.ReportWriteError(*chosen);
}

void WorkspaceProperties(CSession& session, CUserPort& port)
{
    if (!session.IsOpen())
        return;
    CWorkspacePropsDlg dialog(port, *session.Workspace(), session.ProgramFolder());
    dialog.LockFiles = true;
    dialog.Known = &session.KnownFiles;
    port.RunModal(dialog);
    if (dialog.WorkspaceWritten)
        session.KnownFiles.RecordWritten(session.Workspace()->name);
}

// --- Options menu --------------------------------------------------------------------------------------------------

void AttachOob(CSession& session, CUserPort& port)
{
    if (!session.IsOpen())
        return;
    CAttachOobDlg dialog(port, *session.Catalogue(), session.ProgramFolder());
    dialog.Known = &session.KnownFiles;
    port.RunModal(dialog);
    if (dialog.TargetWritten)
        session.KnownFiles.RecordWritten(session.Catalogue()->path);
}
