#include "shell/MainDlg.h"

#include "editors/EditProperties.h"
#include "model/Item.h"
#include "model/OrderOfBattle.h"
#include "shell/AboutDlg.h"
#include "ui/FileFilters.h"
#include "foundation/FilePaths.h"
#include "foundation/SafeSave.h"
#include "session/OwnFiles.h"
#include "shell/WorkspacePropsDlg.h"
#include "tools/AttachOobDlg.h"

namespace {

const char* const NewOrderOfBattle = "New Order of Battle";
const char* const LoadQuestion = "Do you want to load an existing workspace?";

} // namespace

CMainDlg::CMainDlg(CUserPort& p, std::string executablePath)
    : ProgramFolder(FolderPart(executablePath)), port(p), prompts(p), session(ProgramFolder, prompts)
{
}

CMainDlg::~CMainDlg() = default;

const char* CMainDlg::ToolTipText(int control)
{
    const CCommand* command = ToolButtonCommand(control);
    return command ? command->tool.tip : nullptr;
}

std::string CMainDlg::DataFolder() const
{
    return ProgramFolder + "DATA/";
}

void CMainDlg::OnOpen()
{
    Recent.Entries.Clear();
    const std::string recent = DataFolder() + "recent.inf";
    keepRecentFile = Recent.LoadFile(recent) != 0 && PathTaken(recent);
    RefreshRecentMenu();
    session.Close();
    UpdateControls();
}

void CMainDlg::Run(const CCommand& command)
{
    if (command.run && Enabled(command))
        command.run(*this);
    UpdateControls();
}

// --- Shared operations ---------------------------------------------------------------------------------------------

void CMainDlg::UpdateControls()
{
    ShowFields();
}

void CMainDlg::RefreshTitle()
{
    if (!session.IsOpen())
        caption = ProgramCaption;
    else
        caption = std::string(ProgramCaption) + " - " + Workspace()->Title + " for " + Catalogue()->name;
}

void CMainDlg::RefreshRecentMenu()
{
    for (int p = 0; p < RecentMenuEntries; ++p) {
        const CRecentEntry* entry = Recent.EntryAt(static_cast<std::uint32_t>(p));
        if (!entry)
            continue;
        recentText[p] = FileNamePart(entry->Path);
        recentEnabled[p] = true;
    }
}

void CMainDlg::RefreshShipCommands()
{
    shipCommands = Catalogue() && Catalogue()->shipsAllowed != 0;
}

CFileDialogRequest CMainDlg::WorkspaceFileRequest(bool save) const
{
    return {FileFilters::Workspace, "txt", DataFolder(), save};
}

bool CMainDlg::SaveFiles(bool mayCancel)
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
    const std::string oobPath = Oob()->name;
    if (Oob()->SaveFile(oobPath, Tree())) {
        session.ForgetSkippedLines();
    } else {
        port.ReportWriteError(oobPath);
        saved = false;
    }
    // A path the workspace file would read back otherwise opens the wrong files next time; the file keeps what it
    // held.
    const std::string refusal = Workspace()->PathRefusal();
    if (!refusal.empty()) {
        port.ShowError(refusal);
        saved = false;
    } else if (!Workspace()->SaveFile(Workspace()->name)) {
        port.ReportWriteError(Workspace()->name);
        saved = false;
    }
    if (saved)
        session.MarkSaved();
    UpdateControls();
    return saved;
}

CMainDlg::OpenOutcome CMainDlg::OpenWorkspace(COpenRequest request, bool markUnsaved)
{
    const std::string oobFile = request.workspace->OobFile;
    COpenResult result;
    try {
        result = session.Open(std::move(request));
    } catch (const CCatalogueLoadError&) {
        // The program goes on, with no workspace open.
        port.ReportCatalogueError();
        RefreshTitle();
        return OpenOutcome::LoadError;
    }
    if (!result.opened) {
        // Opened, an empty catalogue or tree would be saved over the real files.
        port.ShowError("Bad or missing " + result.failedFile + " file!");
        return OpenOutcome::NotRead;
    }
    if (!result.newOobWritten) {
        port.ReportWriteError(oobFile);
        session.MarkUnsaved();
    }
    if (markUnsaved)
        session.MarkUnsaved();
    RefreshTitle();
    ReportSkippedLines();
    return OpenOutcome::Opened;
}

void CMainDlg::OpenAsRecent(std::unique_ptr<CWorkspace> w, bool writeNewOob, bool markUnsaved)
{
    const std::string title = w->Title;
    const std::string path = w->name;
    COpenRequest request;
    request.workspace = std::move(w);
    request.writeNewOob = writeNewOob;
    // After the target file's load error too: the command's remaining steps still run.
    if (OpenWorkspace(std::move(request), markUnsaved) == OpenOutcome::NotRead)
        return;
    Recent.AddFirst(title, path);
    RefreshRecentMenu();
    RefreshShipCommands();
}

void CMainDlg::ReportSkippedLines()
{
    if (session.SkippedLines() > 0)
        port.ShowError(std::to_string(session.SkippedLines()) + " lines of " + session.SkippedFrom() +
                           " could not be read and are not in the tree. Saving will leave them out.",
                       "Warning");
}

bool CMainDlg::BeginReplacing(const char* question, const char* questionCaption)
{
    if (!port.Ask(question, questionCaption))
        return false;
    // A failed save keeps the open workspace, so its changes are not thrown away.
    return SaveFiles();
}

std::unique_ptr<CWorkspace> CMainDlg::NameNewWorkspace()
{
    auto chosen = port.ChooseSaveFile(WorkspaceFileRequest(true));
    if (!chosen)
        return nullptr;
    auto w = std::make_unique<CWorkspace>();
    w->Title = NewOrderOfBattle;
    w->name = *chosen;
    return w;
}

// --- File menu -----------------------------------------------------------------------------------------------------

void CMainDlg::NewEmptyOob()
{
    NewWorkspace(false);
}

void CMainDlg::NewExistingOob()
{
    NewWorkspace(true);
}

void CMainDlg::NewWorkspace(bool existing)
{
    if (!BeginReplacing(existing ? "Do you want to edit an existing Order of Battle?"
                                 : "Do you want to make a new, empty Order of Battle?",
                        "New"))
        return;
    auto w = NameNewWorkspace();
    if (!w)
        return;
    CWorkspacePropsDlg dialog(port, *w, ProgramFolder);
    dialog.ExistingOob = existing;
    if (port.RunModal(dialog) != DialogOk)
        return;
    OpenAsRecent(std::move(w), !existing, dialog.WorkspaceWriteFailed);
}

void CMainDlg::NewAttachedOob()
{
    if (!BeginReplacing("Do you want to make a new Order of Battle basing on an attached one?", "New"))
        return;
    auto w = NameNewWorkspace();
    if (!w)
        return;
    CWorkspacePropsDlg dialog(port, *w, ProgramFolder);
    dialog.Attached = true;
    if (port.RunModal(dialog) != DialogOk || !dialog.MadeCatalogue)
        return;

    const CAttachedOobEntry* entry =
        dialog.ChosenPosition >= 0
            ? dialog.MadeCatalogue->attached.At(static_cast<std::uint32_t>(dialog.ChosenPosition))
            : nullptr;
    const std::string storedName = entry ? entry->path : std::string();
    const std::string source = DataFolder() + storedName;
    // A stored name with a folder part could reach outside DATA/; it counts as missing.
    CopyResult copied = IsBareFileName(storedName) ? CopyWholeFile(source, w->OobFile) : CopyResult::SourceMissing;
    if (copied == CopyResult::SourceMissing) {
        session.Close();
        port.ShowError("Bad or missing " + source + " file!");
        RefreshTitle(); // the caption names no workspace that is gone
        return;
    }
    if (copied == CopyResult::WriteFailed)
        port.ReportWriteError(w->OobFile);
    COpenRequest request;
    request.workspace = std::move(w);
    request.catalogue = std::move(dialog.MadeCatalogue);
    // A copy that could not be written: the tree still comes from the library copy, and the next Save writes the
    // order-of-battle file.
    if (copied == CopyResult::WriteFailed)
        request.oobSource = source;
    if (OpenWorkspace(std::move(request), copied == CopyResult::WriteFailed || dialog.WorkspaceWriteFailed) !=
        OpenOutcome::Opened)
        return;
    Recent.AddFirst(Workspace()->Title, Workspace()->name);
    RefreshShipCommands();
    RefreshRecentMenu();
}

void CMainDlg::LoadWorkspace()
{
    if (!BeginReplacing(LoadQuestion, "Load"))
        return;
    auto w = std::make_unique<CWorkspace>();
    w->Title = NewOrderOfBattle;
    auto chosen = port.ChooseOpenFile(WorkspaceFileRequest(false));
    if (!chosen)
        return;
    w->LoadFile(*chosen);
    CWorkspacePropsDlg dialog(port, *w, ProgramFolder);
    dialog.LockFiles = true;
    if (port.RunModal(dialog) != DialogOk)
        return;
    OpenAsRecent(std::move(w), false, dialog.WorkspaceWriteFailed);
}

void CMainDlg::LoadWorkspaceFrom(const std::string& path)
{
    if (!BeginReplacing(LoadQuestion, "Load"))
        return;
    auto w = std::make_unique<CWorkspace>();
    // A relative recent entry (an installed program's sample) counts from the program folder.
    w->LoadFile(PathFrom(ProgramFolder, path));
    CWorkspacePropsDlg dialog(port, *w, ProgramFolder);
    dialog.LockFiles = true;
    if (port.RunModal(dialog) != DialogOk)
        return;
    COpenRequest request;
    request.workspace = std::move(w);
    OpenWorkspace(std::move(request), dialog.WorkspaceWriteFailed);
    RefreshShipCommands();
}

void CMainDlg::OpenRecent(int p)
{
    if (p < 0 || p >= RecentMenuEntries || !Recent.EntryAt(static_cast<std::uint32_t>(p)))
        return;
    if (p > 0) {
        Recent.MoveToFront(static_cast<std::uint32_t>(p));
        RefreshRecentMenu();
    }
    const std::string path = Recent.EntryAt(0)->Path;
    LoadWorkspaceFrom(path);
}

void CMainDlg::SaveWorkspace()
{
    if (session.IsOpen())
        SaveFiles();
}

void CMainDlg::SaveWorkspaceAs()
{
    if (!session.IsOpen())
        return;
    if (!port.Ask("Do you want to save your workspace under a new name?", "Save As"))
        return;
    auto chosen = port.ChooseSaveFile(WorkspaceFileRequest(true));
    if (!chosen)
        return;
    // Written over the order of battle, its backup, the target file, the template library or recent.inf, the
    // workspace would take that file's place (while the status texts still say the first two hold the tree).
    if (IsOwnFile(session, *chosen) && !SameFile(*chosen, Workspace()->name)) {
        port.ReportWriteError(*chosen);
        return;
    }
    // Files beside the old workspace file are named by full paths from the new one, which may not fit a line.
    CWorkspace renamed = *Workspace();
    renamed.name = *chosen;
    const std::string refusal = renamed.PathRefusal();
    if (!refusal.empty()) {
        port.ShowError(refusal);
        return;
    }
    Workspace()->name = *chosen;
    if (!Workspace()->SaveFile(*chosen))
        port.ReportWriteError(*chosen);
}

void CMainDlg::WorkspaceProperties()
{
    if (!session.IsOpen())
        return;
    CWorkspacePropsDlg dialog(port, *Workspace(), ProgramFolder);
    dialog.LockFiles = true;
    port.RunModal(dialog);
    RefreshTitle();
}

bool CMainDlg::ExitProgram()
{
    // No is the default: Escape closes a menu, and the Enter that may follow must not end the program.
    if (!port.Ask("Do you want to quit?", "Exit", MessageAnswer::No))
        return false;
    // A save that failed keeps the program running, so the changes are not lost.
    if (!SessionEnding(true))
        return false;
    Close(DialogOk);
    return true;
}

bool CMainDlg::SessionEnding(bool mayAsk)
{
    // Cancel goes back to the editor, as a save that failed does.
    if (mayAsk && !SaveFiles(true))
        return false;
    if (!keepRecentFile)
        Recent.SaveFile(DataFolder() + "recent.inf");
    return true;
}

void CMainDlg::DefaultButtonPressed()
{
    COobNode* node = Tree().Selected();
    if (!node || !node->Item())
        return;
    if (port.ShiftKeyDown()) {
        EditProperties(session, port);
        return;
    }
    if (node->Item()->IsFormation())
        session.SetExpanded(node, !node->Expanded());
}

void CMainDlg::TreeDoubleClicked()
{
    COobNode* node = Tree().Selected();
    if (node && node->Item() && !node->Item()->IsFormation())
        EditProperties(session, port);
}

// --- Options menu --------------------------------------------------------------------------------------------------

void CMainDlg::SaveBackup()
{
    if (!session.IsOpen())
        return;
    if (Workspace()->BackupFile.empty()) {
        port.ShowError("There is no backup file! (see Workspace properties)", "Backup");
        return;
    }
    if (session.BackupState() != FileState::Changed)
        return;
    const std::string backup = Workspace()->BackupFile;
    bool saved = Oob()->SaveFile(backup, Tree());
    // The next File > Save writes the order-of-battle file again, not the backup.
    Oob()->name = Workspace()->OobFile;
    if (saved)
        session.MarkBackedUp();
    else
        port.ReportWriteError(backup);
}

void CMainDlg::RestoreBackup()
{
    if (!session.IsOpen())
        return;
    if (Workspace()->BackupFile.empty()) {
        port.ShowError("There is no backup file! (see Workspace properties)", "Backup");
        return;
    }
    if (!port.Ask("Do you want to restore the backup copy of the oob file?", "Backup"))
        return;
    const std::string backup = Workspace()->BackupFile;
    const std::string oobFile = Workspace()->OobFile;
    switch (CopyWholeFile(backup, oobFile)) {
    case CopyResult::SourceMissing:
        port.ShowError("Bad or missing " + backup + " file!");
        return;
    case CopyResult::WriteFailed:
        port.ReportWriteError(oobFile);
        return;
    case CopyResult::Copied:
        break;
    }
    if (session.Reload(oobFile) != COrderOfBattle::Loaded) {
        // The tree stays as it was; the file no longer holds it.
        port.ShowError("Bad or missing " + oobFile + " file!");
        session.MarkChanged();
        return;
    }
    session.MarkSaved();
    session.MarkBackedUp();
    ReportSkippedLines();
}

void CMainDlg::AttachOob()
{
    if (!session.IsOpen())
        return;
    CAttachOobDlg dialog(port, *Catalogue(), ProgramFolder);
    port.RunModal(dialog);
}

void CMainDlg::ShowAbout()
{
    CAboutDlg dialog;
    port.RunModal(dialog);
}
