#include "shell/MainDlg.h"

#include "model/Item.h"
#include "model/OrderOfBattle.h"
#include "shell/AboutDlg.h"
#include "foundation/FilePaths.h"
#include "shell/WorkspacePropsDlg.h"
#include "tools/AttachOobDlg.h"

namespace {

const char* const ToolNames[ToolButtonCount] = {
    "New", "Newex", "Load", "Save", "Wks", "Find", "Deploy", "Edit", "Delete", "Copy", "Cut", "Paste", "Paste child",
};

const char* const ToolTips[ToolButtonCount] = {
    "File -> New -> Empty OOB",
    "File -> New -> Existing OOB",
    "File -> Load",
    "File -> Save",
    "File -> Properties",
    "Options -> Find item",
    "Reports -> Deploy OOB",
    "Edit -> Properties",
    "Edit -> Delete -> This item",
    "Edit -> Copy",
    "Edit -> Cut",
    "Edit -> Add next -> Paste",
    "Edit -> Add child -> Paste",
};

const char* const NewOrderOfBattle = "New Order of Battle";
const char* const LoadQuestion = "Do you want to load an existing workspace?";

} // namespace

CMainDlg::CMainDlg(CUserPort& p, std::string executablePath)
    : ProgramFolder(FolderPart(executablePath)), port(p), prompts(p)
{
}

CMainDlg::~CMainDlg()
{
    // Items refer to the catalogue; they go first.
    Tree.Clear();
    Oob.reset();
    Catalogue.reset();
}

const char* CMainDlg::ToolTipText(int control)
{
    return control >= 0 && control < ToolButtonCount ? ToolTips[control] : nullptr;
}

const char* CMainDlg::ToolButtonName(int control)
{
    return control >= 0 && control < ToolButtonCount ? ToolNames[control] : nullptr;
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
    ClearWorkspaceState();
    ClearMarker();
    UpdateControls();
}

// --- Shared operations ---------------------------------------------------------------------------------------------

void CMainDlg::UpdateControls()
{
    ShowFields();
}

void CMainDlg::RefreshTitle()
{
    if (!Workspace || !Catalogue)
        caption = ProgramCaption;
    else
        caption = std::string(ProgramCaption) + " - " + Workspace->Title + " for " + Catalogue->name;
    ShowFields();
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
    ShowFields();
}

void CMainDlg::RefreshShipCommands()
{
    shipCommands = Catalogue && Catalogue->shipsAllowed != 0;
    ShowFields();
}

void CMainDlg::ClearMarker()
{
    MarkMode = 0;
    MarkedItem = nullptr;
    MarkerCaption = "Marked item";
    MarkerName = "empty";
}

void CMainDlg::ClearWorkspaceState()
{
    Tree.Clear();
    Oob.reset();
    Workspace.reset();
    Catalogue.reset();
    OobStatus = "-";
    BackupStatus = "-";
}

void CMainDlg::CloseWorkspace()
{
    Tree.Clear();
    Oob.reset();
    Workspace.reset();
    Catalogue.reset();
    ClearMarker();
}

CFileDialogRequest CMainDlg::WorkspaceFileRequest(bool save) const
{
    return {FileFilters::Workspace, "txt", ProgramFolder, save};
}

bool CMainDlg::SaveFiles()
{
    ReadControls();
    if (OobStatus != "*" || !Workspace || !Oob)
        return true;
    if (!port.Ask("Do you want to save your files?", "Save"))
        return true;
    bool saved = true;
    const std::string oobPath = Oob->name;
    if (!Oob->SaveFile(oobPath, Tree)) {
        port.ReportWriteError(oobPath);
        saved = false;
    }
    if (!Workspace->SaveFile(Workspace->name)) {
        port.ReportWriteError(Workspace->name);
        saved = false;
    }
    if (saved)
        OobStatus = " ";
    UpdateControls();
    return saved;
}

bool CMainDlg::InstallWorkspace(std::unique_ptr<CWorkspace> w, InstallKind kind, bool workspaceWriteFailed)
{
    CBulkChange bulk(Tree);
    CloseWorkspace();
    Catalogue = std::make_unique<CCatalogue>();
    Oob = std::make_unique<COrderOfBattle>();
    OobStatus = " ";
    BackupStatus = "*";
    Workspace = std::move(w);
    Oob->catalogue = Catalogue.get();
    Oob->prompts = &prompts;
    Catalogue->programFolder = ProgramFolder;

    bool changed = workspaceWriteFailed;
    try {
        Catalogue->LoadFile(Workspace->TargetFile);
        if (kind == InstallKind::WriteNew && !Oob->WriteNewOob(Workspace->OobFile)) {
            port.ReportWriteError(Workspace->OobFile);
            changed = true;
        }
        Oob->LoadFile(Workspace->OobFile, Tree);
    } catch (const CCatalogueLoadError&) {
        // The program goes on, with no workspace open.
        port.ReportCatalogueError();
        ClearWorkspaceState();
        RefreshTitle();
        return false;
    }
    if (changed)
        OobStatus = "*";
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
    InstallWorkspace(std::move(w), existing ? InstallKind::Plain : InstallKind::WriteNew,
                     dialog.WorkspaceWriteFailed);
    Recent.AddFirst(title, path);
    RefreshRecentMenu();
    RefreshShipCommands();
    UpdateControls();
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

    CBulkChange bulk(Tree);
    CloseWorkspace();
    Catalogue = std::move(dialog.MadeCatalogue);
    Oob = std::make_unique<COrderOfBattle>();
    Oob->catalogue = Catalogue.get();
    Oob->prompts = &prompts;
    Workspace = std::move(w);

    const CAttachedOobEntry* entry =
        dialog.ChosenPosition >= 0 ? Catalogue->attached.At(static_cast<std::uint32_t>(dialog.ChosenPosition))
                                   : nullptr;
    const std::string storedName = entry ? entry->path : std::string();
    const std::string source = DataFolder() + storedName;
    // A stored name with a folder part could reach outside DATA/; it counts as missing.
    CopyResult copied = IsBareFileName(storedName) ? CopyWholeFile(source, Workspace->OobFile)
                                                   : CopyResult::SourceMissing;
    if (copied == CopyResult::SourceMissing) {
        port.ShowError("Bad or missing " + source + " file!");
        ClearWorkspaceState();
        RefreshTitle();
        UpdateControls();
        return;
    }
    bool changed = dialog.WorkspaceWriteFailed;
    if (copied == CopyResult::WriteFailed) {
        // The tree still comes from the library copy; the next Save writes the order-of-battle file.
        port.ReportWriteError(Workspace->OobFile);
        Oob->LoadFile(source, Tree);
        Oob->name = Workspace->OobFile;
        changed = true;
    } else {
        Oob->LoadFile(Workspace->OobFile, Tree);
    }
    OobStatus = changed ? "*" : " ";
    BackupStatus = "*";
    RefreshTitle();
    Recent.AddFirst(Workspace->Title, Workspace->name);
    RefreshShipCommands();
    RefreshRecentMenu();
    UpdateControls();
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
    InstallWorkspace(std::move(w), InstallKind::Plain, dialog.WorkspaceWriteFailed);
    Recent.AddFirst(title, path);
    RefreshRecentMenu();
    RefreshShipCommands();
    UpdateControls();
}

void CMainDlg::LoadWorkspaceFrom(const std::string& path)
{
    if (!BeginReplacing(LoadQuestion, "Load"))
        return;
    auto w = std::make_unique<CWorkspace>();
    w->LoadFile(path);
    CWorkspacePropsDlg dialog(port, *w, ProgramFolder);
    dialog.LockFiles = true;
    if (port.RunModal(dialog) != DialogOk)
        return;
    InstallWorkspace(std::move(w), InstallKind::Plain, dialog.WorkspaceWriteFailed);
    RefreshShipCommands();
    UpdateControls();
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
    if (Workspace)
        SaveFiles();
}

void CMainDlg::SaveWorkspaceAs()
{
    if (!Workspace)
        return;
    if (!port.Ask("Do you want to save your workspace under a new name?", "Save As"))
        return;
    auto chosen = port.ChooseSaveFile(WorkspaceFileRequest(true));
    if (!chosen)
        return;
    Workspace->name = *chosen;
    if (!Workspace->SaveFile(*chosen))
        port.ReportWriteError(*chosen);
}

void CMainDlg::WorkspaceProperties()
{
    if (!Workspace)
        return;
    CWorkspacePropsDlg dialog(port, *Workspace, ProgramFolder);
    dialog.LockFiles = true;
    port.RunModal(dialog);
    RefreshTitle();
}

bool CMainDlg::ExitProgram()
{
    if (!port.Ask("Do you want to quit?", "Exit"))
        return false;
    // A save that failed keeps the program running, so the changes are not lost.
    if (!SaveFiles())
        return false;
    Recent.SaveFile(DataFolder() + "recent.inf");
    Close(DialogOk);
    return true;
}

void CMainDlg::DefaultButtonPressed()
{
    COobNode* node = Tree.Selected();
    if (!node || !node->Item())
        return;
    if (port.ShiftKeyDown())
        return;
    if (node->Item()->IsFormation())
        Tree.SetExpanded(node, !node->Expanded());
}

// --- Options menu --------------------------------------------------------------------------------------------------

void CMainDlg::SaveBackup()
{
    if (!Workspace || !Oob)
        return;
    if (Workspace->BackupFile.empty()) {
        port.ShowError("There is no backup file! (see Workspace properties)", "Backup");
        return;
    }
    ReadControls();
    if (BackupStatus != "*")
        return;
    const std::string backup = Workspace->BackupFile;
    bool saved = Oob->SaveFile(backup, Tree);
    // The next File > Save writes the order-of-battle file again, not the backup.
    Oob->name = Workspace->OobFile;
    if (saved)
        BackupStatus = " ";
    else
        port.ReportWriteError(backup);
    UpdateControls();
}

void CMainDlg::RestoreBackup()
{
    if (!Workspace || !Oob)
        return;
    if (Workspace->BackupFile.empty()) {
        port.ShowError("There is no backup file! (see Workspace properties)", "Backup");
        return;
    }
    if (!port.Ask("Do you want to restore the backup copy of the oob file?", "Backup"))
        return;
    const std::string backup = Workspace->BackupFile;
    const std::string oobFile = Workspace->OobFile;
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
    {
        CBulkChange bulk(Tree);
        Tree.Clear();
        ClearMarker();
        Oob->LoadFile(oobFile, Tree);
    }
    OobStatus = " ";
    BackupStatus = " ";
    UpdateControls();
}

void CMainDlg::AttachOob()
{
    if (!Workspace || !Catalogue)
        return;
    CAttachOobDlg dialog(port, *Catalogue, ProgramFolder);
    port.RunModal(dialog);
}

void CMainDlg::ShowAbout()
{
    CAboutDlg dialog;
    port.RunModal(dialog);
}
