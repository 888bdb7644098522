#include "shell/MainDlg.h"

#include "editors/EditProperties.h"
#include "model/Item.h"
#include "model/OrderOfBattle.h"
#include "shell/AboutDlg.h"
#include "ui/FileFilters.h"
#include "foundation/FilePaths.h"
#include "foundation/SafeSave.h"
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
    Recent.LoadFile(DataFolder() + "recent.inf");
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

bool CMainDlg::SaveFiles()
{
    if (session.OobState() != FileState::Changed)
        return true;
    if (!port.Ask("Do you want to save your files?", "Save"))
        return true;
    bool saved = true;
    const std::string oobPath = Oob()->name;
    if (!Oob()->SaveFile(oobPath, Tree())) {
        port.ReportWriteError(oobPath);
        saved = false;
    }
    if (!Workspace()->SaveFile(Workspace()->name)) {
        port.ReportWriteError(Workspace()->name);
        saved = false;
    }
    if (saved)
        session.MarkSaved();
    UpdateControls();
    return saved;
}

bool CMainDlg::OpenWorkspace(std::unique_ptr<CWorkspace> w, bool writeNewOob, bool workspaceWriteFailed)
{
    const std::string oobFile = w->OobFile;
    try {
        COpenRequest request;
        request.workspace = std::move(w);
        request.writeNewOob = writeNewOob;
        COpenResult result = session.Open(std::move(request));
        if (result.oobLoad != COrderOfBattle::Loaded && PathTaken(oobFile)) {
            // The file is there but cannot be read whole: the empty tree, once saved, would take its place.
            session.Close();
            port.ShowError("Bad or missing " + oobFile + " file!");
            RefreshTitle();
            return false;
        }
        if (!result.newOobWritten) {
            port.ReportWriteError(oobFile);
            session.MarkUnsaved();
        }
    } catch (const CCatalogueLoadError&) {
        // The program goes on, with no workspace open.
        port.ReportCatalogueError();
        RefreshTitle();
        return false;
    }
    if (workspaceWriteFailed)
        session.MarkUnsaved();
    RefreshTitle();
    return true;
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
    const std::string title = w->Title;
    const std::string path = w->name;
    OpenWorkspace(std::move(w), !existing, dialog.WorkspaceWriteFailed);
    Recent.AddFirst(title, path);
    RefreshRecentMenu();
    RefreshShipCommands();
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
    session.Open(std::move(request));
    if (copied == CopyResult::WriteFailed || dialog.WorkspaceWriteFailed)
        session.MarkUnsaved();
    RefreshTitle();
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
    const std::string title = w->Title;
    const std::string path = w->name;
    OpenWorkspace(std::move(w), false, dialog.WorkspaceWriteFailed);
    Recent.AddFirst(title, path);
    RefreshRecentMenu();
    RefreshShipCommands();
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
    OpenWorkspace(std::move(w), false, dialog.WorkspaceWriteFailed);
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
    // Written over the order of battle, its backup or the target file, the workspace would take that file's
    // place while the status texts still say it holds the tree.
    if (Workspace()->NamesFile(*chosen)) {
        port.ReportWriteError(*chosen);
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
    if (!port.Ask("Do you want to quit?", "Exit"))
        return false;
    // A save that failed keeps the program running, so the changes are not lost.
    if (!SessionEnding(true))
        return false;
    Close(DialogOk);
    return true;
}

bool CMainDlg::SessionEnding(bool mayAsk)
{
    if (mayAsk && !SaveFiles())
        return false;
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
    session.Reload(oobFile);
    session.MarkSaved();
    session.MarkBackedUp();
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
