#pragma once
// The main window's state and commands. It owns everything the running program holds: the open workspace with
// its catalogue and order of battle, the tree that shows it, the recent list, the status texts and the marker.
// A front end shows it (DialogName "Main") and calls the command functions from its menus, tool buttons and
// status texts; after every ShowFields it redraws the caption, the recent menu entries, the Ship entries, the
// status texts and the marker from the accessors below. The tree view follows `Tree` through its listeners.
#include "catalogue/Catalogue.h"
#include "model/OobTree.h"
#include "ui/Dialog.h"
#include "ui/PortParsePrompts.h"
#include "shell/RecentList.h"
#include "ui/UserPort.h"
#include "session/Workspace.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class COrderOfBattle;

// The 13 tool buttons, left to right.
enum ToolButton : int
{
    ToolNew,
    ToolNewex,
    ToolLoad,
    ToolSave,
    ToolWks,
    ToolFind,
    ToolDeploy,
    ToolEdit,
    ToolDelete,
    ToolCopy,
    ToolCut,
    ToolPaste,
    ToolPasteChild,
    ToolButtonCount,
};

class CMainDlg : public CDialog
{
public:
    static constexpr const char* ProgramCaption = "Brondel - Varnet Edition";
    static constexpr int RecentMenuEntries = 3;

    // executablePath: the running program's full path; the program folder is cut from it.
    CMainDlg(CUserPort& port, std::string executablePath);
    ~CMainDlg() override;

    const char* DialogName() const override { return "Main"; }
    // Esc and the close box run File > Exit.
    void OnClose() override { ExitProgram(); }

    // --- What the window shows -------------------------------------------------------------------------------
    const std::string& Caption() const { return caption; }
    // The p-th recent entry of the File menu (p = 0, 1, 2): "..." and greyed until an entry fills it.
    const std::string& RecentMenuText(int p) const { return recentText.at(p); }
    bool RecentMenuEnabled(int p) const { return recentEnabled.at(p); }
    // Edit > Add next > Ship and Edit > Add child > Ship.
    bool ShipCommandsEnabled() const { return shipCommands; }
    // The tool tip of a tool button (ToolButton value); none (nullptr) for anything else, the tree and the status
    // texts included.
    static const char* ToolTipText(int control);
    // The button's name ("New", "Newex", ... "Paste child"); none for anything else.
    static const char* ToolButtonName(int control);
    bool HasWorkspace() const { return Workspace != nullptr; }
    // ProgramFolder + "DATA/".
    std::string DataFolder() const;

    // --- Commands ------------------------------------------------------------------------------------------------
    // File > New > Empty OOB, tool button "New".
    void NewEmptyOob();
    // File > New > Attached OOB.
    void NewAttachedOob();
    // File > New > Existing OOB, tool button "Newex".
    void NewExistingOob();
    // File > Load, tool button "Load".
    void LoadWorkspace();
    // File > Save, tool button "Save", a click on the "OOB file" status text.
    void SaveWorkspace();
    // File > Save as...
    void SaveWorkspaceAs();
    // File > Properties, tool button "Wks".
    void WorkspaceProperties();
    // File > Exit, Esc, the close box. True when the window closes (it has then called EndDialog).
    bool ExitProgram();
    // The p-th recent entry of the File menu, p = 0, 1, 2.
    void OpenRecent(int p);
    // Options > Backup > Save OOB, a click on the "Backup" status text.
    void SaveBackup();
    // Options > Backup > Restore OOB.
    void RestoreBackup();
    // Options > Attach OOB.
    void AttachOob();
    // The "About" entry of the menu bar.
    void ShowAbout();
    // Enter (the hidden default button "+"): toggles the selected army or structure between expanded and
    // collapsed. Shift+Enter is Edit > Properties, which a later version adds; until then it does nothing.
    void DefaultButtonPressed();
    void OobStatusClicked() { SaveWorkspace(); }
    void BackupStatusClicked() { SaveBackup(); }

    // --- Operations the commands share ---------------------------------------------------------------------------
    // Shows the status texts and the marker (a ShowFields notification).
    void UpdateControls();
    // The fields are the controls' values already; kept for the commands that read them back.
    void ReadControls() {}
    void RefreshTitle();
    void RefreshRecentMenu();
    void RefreshShipCommands();
    // Offers to save when OobStatus is "*". False when a file could not be written (it was reported).
    bool SaveFiles();
    void LoadWorkspaceFrom(const std::string& path);

    // --- State ---------------------------------------------------------------------------------------------------
    std::uint8_t MarkMode = 0;
    COobNode* MarkedItem = nullptr;
    // The executable's folder, ending in '/'.
    std::string ProgramFolder;
    // Workspace, Catalogue and Oob are all set (a workspace is open) or all none.
    std::unique_ptr<CCatalogue> Catalogue;
    std::unique_ptr<COrderOfBattle> Oob;
    std::unique_ptr<CWorkspace> Workspace;
    CRecentList Recent;
    // The copy/cut buffer: OOB lines without indentation.
    std::vector<std::string> ClipboardLines;
    // Declared after Catalogue, so its items go before the catalogue they refer to.
    COobTree Tree;
    // "-" no workspace, " " saved, "*" changed since the last save (OOB file) or backup.
    std::string OobStatus = "-";
    std::string BackupStatus = "-";
    std::string MarkerName = "empty";
    std::string MarkerCaption = "Marked item";

    CUserPort& Port() const { return port; }
    CParsePrompts& Prompts() { return prompts; }

protected:
    void OnOpen() override;

private:
    enum class InstallKind { Plain, WriteNew };
    // Replaces the open workspace by w, loading its catalogue and order of battle. False after the target file's
    // load error, which leaves no workspace open.
    bool InstallWorkspace(std::unique_ptr<CWorkspace> w, InstallKind kind, bool workspaceWriteFailed);
    void NewWorkspace(bool existing);
    // The first question of a command that replaces the workspace, then the offer to save; false to stop.
    bool BeginReplacing(const char* question, const char* questionCaption);
    // A new workspace ("New Order of Battle") named by the save dialog; none when it is cancelled.
    std::unique_ptr<CWorkspace> NameNewWorkspace();
    void CloseWorkspace();
    void ClearMarker();
    void ClearWorkspaceState();
    // The workspace file dialog of the New, Load and Save as commands.
    CFileDialogRequest WorkspaceFileRequest(bool save) const;

    CUserPort& port;
    CPortParsePrompts prompts;
    std::string caption = ProgramCaption;
    std::array<std::string, RecentMenuEntries> recentText{"...", "...", "..."};
    std::array<bool, RecentMenuEntries> recentEnabled{};
    bool shipCommands = true;
};
