#pragma once
// The main window's state and commands. It holds the session (the open workspace with its catalogue, order of
// battle, tree, marker and file states) and the recent list. A front end shows it (DialogName "Main"), builds its
// menus and tool buttons from MainCommands() and runs each through Run; after every ShowFields it redraws the
// caption, the recent menu entries, the enabled entries and the status texts from the accessors below, and the
// marker from the session. The tree view follows the session's tree through its listeners.
#include "session/Session.h"
#include "shell/BackupCommands.h"
#include "shell/CommandTable.h"
#include "shell/RecentList.h"
#include "shell/RecoveryOffer.h"
#include "shell/ReloadOffer.h"
#include "shell/WorkspaceCommands.h"
#include "ui/Dialog.h"
#include "ui/PortParsePrompts.h"
#include "ui/UserPort.h"

#include <cstdint>
#include <memory>
#include <string>

class CMainDlg : public CDialog
{
public:
    static constexpr const char* ProgramCaption = "Brondel - Varnet Edition";
    static constexpr int RecentMenuEntries = ::RecentMenuEntries;

    // executablePath: the running program's full path; the program folder is cut from it.
    CMainDlg(CUserPort& port, std::string executablePath);
    ~CMainDlg() override;

    static constexpr char Id[] = "Main";
    const char* DialogName() const override { return Id; }
    // Esc and the close box run File > Exit.
    void OnClose() override { ExitProgram(); }

    // --- What the window shows -------------------------------------------------------------------------------
    // "Brondel - Varnet Edition", with " - <workspace title> for <catalogue name>" while a workspace is open.
    std::string Caption() const;
    // The p-th recent entry of the File menu (p = 0, 1, 2): the file name of the recent list's p-th entry, else
    // "..." and greyed.
    std::string RecentMenuText(int p) const;
    bool RecentMenuEnabled(int p) const;
    // Edit > Add next > Ship and Edit > Add child > Ship: greyed while the open catalogue allows no ships.
    bool ShipCommandsEnabled() const;
    // The tool tip of a tool button (ToolButton value); none (nullptr) for anything else, the tree and the status
    // texts included.
    static const char* ToolTipText(int control);
    // The button's name ("New", "Newex", ... "Paste child"); none for anything else.
    static const char* ToolButtonName(int control) { return ::ToolButtonName(control); }
    // ProgramFolder + "DATA/".
    std::string DataFolder() const;

    // The status texts beside "OOB file" and "Backup": "-", " " or "*".
    std::string OobStatus() const { return StatusText(session.OobState()); }
    std::string BackupStatus() const { return StatusText(session.BackupState()); }

    // The open workspace with its tree, marker and file states.
    CSession& Session() { return session; }
    const CSession& Session() const { return session; }

    // Runs a row of the command table when it is enabled, then redraws once.
    void Run(const CCommand& command);
    bool Enabled(const CCommand& command) const { return !command.enabled || command.enabled(*this); }

    // --- Commands of the window itself (the workspace commands are in WorkspaceCommands) -----------------------
    // File > Exit, Esc, the close box. True when the window closes (it has then called EndDialog).
    bool ExitProgram();
    // The desktop session is ending: changes are offered for saving as at Exit (the session has already asked
    // whether to quit), when the session lets the program ask, recent.inf is written and the workspace's lock is
    // let go. False when the save failed, so that the session does not end over the changes.
    bool SessionEnding(bool mayAsk);
    // The "About" entry of the menu bar.
    void ShowAbout();
    // Enter (the hidden default button "+"): toggles the selected army or structure between expanded and
    // collapsed. Shift+Enter is Edit > Properties: shift says whether Shift was down with that Enter.
    void DefaultButtonPressed(bool shift);
    // A double click on the selected tree node: Edit > Properties unless it is an army or a structure (the
    // tree opens and closes those itself).
    void TreeDoubleClicked();
    // A click on the "OOB file" status text is File > Save, one on "Backup" Options > Backup > Save OOB.
    void OobStatusClicked();
    void BackupStatusClicked();

    // The window's timer (and again right after, while this returns true): the recovery copy catches up with the
    // tree when it is due. True when more is still to be done.
    bool WindowIdle();
    // A key, a click or the wheel in the window (moving the pointer is none).
    void WindowInput();
    // The recovery copy of the open workspace's tree.
    CRecoveryCopy& Recovery() { return *recovery; }

    // Shows the caption, the status texts, the marker and the menu states (a ShowFields notification).
    void UpdateControls();
    // The window became active again: an order of battle or target file that another program changed is offered
    // for loading again. While a command runs (its dialogs and questions close into the window) the offer waits
    // for the command's end.
    void WindowActivated();

    // The executable's folder, ending in '/'.
    const std::string ProgramFolder;
    CRecentList Recent;

    CUserPort& Port() const { return port; }

protected:
    void OnOpen() override;

private:
    CUserPort& port;
    CPortParsePrompts prompts;
    CSession session;
    // Owned by the session, which tells it what happens to the workspace.
    CRecoveryCopy* recovery = nullptr;
    // recent.inf is there but could not be read whole at start: writing the list back would drop its entries.
    bool keepRecentFile = false;
    CReloadOffer reloadOffer;
    int commandsRunning = 0;
    bool activatedWhileRunning = false;
};
