#pragma once
// The main window's state and commands. It holds the session (the open workspace with its catalogue, order of
// battle, tree, marker and file states) and the recent list. A front end shows it (DialogName "Main"), builds its
// menus and tool buttons from MainCommands() and runs each through Run; after every ShowFields it redraws the
// caption, the recent menu entries, the enabled entries, the status texts and the marker from the accessors
// below. The tree view follows the session's tree through its listeners.
#include "session/Session.h"
#include "shell/CommandTable.h"
#include "shell/RecentList.h"
#include "ui/Dialog.h"
#include "ui/PortParsePrompts.h"
#include "ui/UserPort.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class CMainDlg : public CDialog
{
public:
    static constexpr const char* ProgramCaption = "Brondel - Varnet Edition";
    static constexpr int RecentMenuEntries = 3;

    // executablePath: the running program's full path; the program folder is cut from it.
    CMainDlg(CUserPort& port, std::string executablePath);
    ~CMainDlg() override;

    static constexpr char Id[] = "Main";
    const char* DialogName() const override { return Id; }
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
    static const char* ToolButtonName(int control) { return ::ToolButtonName(control); }
    bool HasWorkspace() const { return session.IsOpen(); }
    // ProgramFolder + "DATA/".
    std::string DataFolder() const;

    // The status texts beside "OOB file" and "Backup": "-", " " or "*".
    std::string OobStatus() const { return StatusText(session.OobState()); }
    std::string BackupStatus() const { return StatusText(session.BackupState()); }
    const std::string& MarkerName() const { return session.MarkerName(); }
    const std::string& MarkerCaption() const { return session.MarkerCaption(); }
    ::MarkMode MarkMode() const { return session.Mark(); }
    COobNode* MarkedItem() const { return session.MarkedItem(); }

    // The open workspace; all three none when none is open.
    CWorkspace* Workspace() const { return session.Workspace(); }
    CCatalogue* Catalogue() const { return session.Catalogue(); }
    COrderOfBattle* Oob() const { return session.Oob(); }
    const COobTree& Tree() const { return session.Tree(); }
    CSession& Session() { return session; }
    const CSession& Session() const { return session; }

    // Runs a row of the command table when it is enabled, then redraws once.
    void Run(const CCommand& command);
    bool Enabled(const CCommand& command) const { return !command.enabled || command.enabled(*this); }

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
    // The desktop session is ending: changes are offered for saving as at Exit (the session has already asked
    // whether to quit), when the session lets the program ask, and recent.inf is written. False when the save
    // failed, so that the session does not end over the changes.
    bool SessionEnding(bool mayAsk);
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
    // collapsed. Shift+Enter is Edit > Properties.
    void DefaultButtonPressed();
    // A double click on the selected tree node: Edit > Properties unless it is an army or a structure (the
    // tree opens and closes those itself).
    void TreeDoubleClicked();
    void OobStatusClicked() { SaveWorkspace(); }
    void BackupStatusClicked() { SaveBackup(); }

    // --- Operations the commands share ---------------------------------------------------------------------------
    // Shows the caption, the status texts, the marker and the menu states (a ShowFields notification).
    void UpdateControls();
    void RefreshTitle();
    void RefreshRecentMenu();
    void RefreshShipCommands();
    // Offers to save when the OOB file has changes. False when a file could not be written (it was reported), or
    // the user would not let the save leave out lines the last load could not read: the changes are then kept.
    // mayCancel adds Cancel to the offer (the program is ending); Cancel also gives false.
    bool SaveFiles(bool mayCancel = false);
    void LoadWorkspaceFrom(const std::string& path);

    // The executable's folder, ending in '/'.
    const std::string ProgramFolder;
    CRecentList Recent;

    CUserPort& Port() const { return port; }
    CParsePrompts& Prompts() { return prompts; }

protected:
    void OnOpen() override;

private:
    enum class OpenOutcome : std::uint8_t
    {
        Opened,
        // A file could not be read ("Bad or missing ... file!"); the open workspace stays as it was.
        NotRead,
        // The target file's load error: no workspace is open.
        LoadError,
    };
    // Opens the request through the session and reports what failed, then the lines the load skipped. The OOB
    // file is marked changed when a file could not be written (markUnsaved: one written before).
    OpenOutcome OpenWorkspace(COpenRequest request, bool markUnsaved);
    // OpenWorkspace, then w goes to the front of the recent list unless a file could not be read.
    void OpenAsRecent(std::unique_ptr<CWorkspace> w, bool writeNewOob, bool markUnsaved);
    // Once after a load that skipped item lines: they are not in the tree, and a save would leave them out.
    void ReportSkippedLines();
    void NewWorkspace(bool existing);
    // The first question of a command that replaces the workspace, then the offer to save; false to stop.
    bool BeginReplacing(const char* question, const char* questionCaption);
    // A new workspace ("New Order of Battle") named by the save dialog; none when it is cancelled.
    std::unique_ptr<CWorkspace> NameNewWorkspace();
    // The workspace file dialog of the New, Load and Save as commands.
    CFileDialogRequest WorkspaceFileRequest(bool save) const;

    CUserPort& port;
    CPortParsePrompts prompts;
    CSession session;
    std::string caption = ProgramCaption;
    std::array<std::string, RecentMenuEntries> recentText{"...", "...", "..."};
    std::array<bool, RecentMenuEntries> recentEnabled{};
    bool shipCommands = true;
    // recent.inf is there but could not be read whole at start: writing the list back would drop its entries.
    bool keepRecentFile = false;
};
