#include "shell/MainDlg.h"

#include "editors/EditProperties.h"
#include "foundation/FilePaths.h"
#include "foundation/SafeSave.h"
#include "model/Item.h"
#include "shell/AboutDlg.h"
#include "shell/WorkspaceClaim.h"

CMainDlg::CMainDlg(CUserPort& p, std::string executablePath)
    : ProgramFolder(FolderPart(executablePath)), port(p), prompts(p), session(ProgramFolder, prompts)
{
    auto keeper = std::make_unique<CRecoveryKeeper>(DataFolder());
    recovery = keeper.get();
    session.Watch(std::move(keeper));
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
    session.Close();
    OfferRecoveryAtStart(session, *recovery, port, Recent);
    UpdateControls();
}

bool CMainDlg::WindowIdle()
{
    const bool more = recovery->Idle(session);
    const std::string warning = recovery->TakeWarning();
    if (!warning.empty())
        port.ShowError(warning, "Warning");
    return more;
}

void CMainDlg::WindowInput()
{
    recovery->Input();
}

void CMainDlg::Run(const CCommand& command)
{
    ++commandsRunning;
    if (command.run && Enabled(command))
        command.run(*this);
    --commandsRunning;
    UpdateControls();
    if (commandsRunning == 0 && activatedWhileRunning)
        WindowActivated();
}

void CMainDlg::WindowActivated()
{
    if (commandsRunning > 0) {
        activatedWhileRunning = true;
        return;
    }
    activatedWhileRunning = false;
    TakeFreedLock(session);
    reloadOffer.Check(session, port);
    UpdateControls();
}

void CMainDlg::UpdateControls()
{
    ShowFields();
}

// --- What the window shows -----------------------------------------------------------------------------------------

std::string CMainDlg::Caption() const
{
    if (!session.IsOpen())
        return ProgramCaption;
    return std::string(ProgramCaption) + " - " + session.Workspace()->Title + " for " + session.Catalogue()->name;
}

std::string CMainDlg::RecentMenuText(int p) const
{
    return RecentMenuEnabled(p) ? FileNamePart(Recent.EntryAt(static_cast<std::uint32_t>(p))->Path) : "...";
}

bool CMainDlg::RecentMenuEnabled(int p) const
{
    return p >= 0 && p < RecentMenuEntries && Recent.EntryAt(static_cast<std::uint32_t>(p)) != nullptr;
}

bool CMainDlg::ShipCommandsEnabled() const
{
    // Without a workspace they do nothing, as every command that needs one.
    return !session.IsOpen() || session.Catalogue()->shipsAllowed != 0;
}

// --- Commands of the window ----------------------------------------------------------------------------------------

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
    if (mayAsk && !SaveFiles(session, port, true))
        return false;
    // Asked, the user let the changes go: they are not offered again.
    if (mayAsk && session.OobState() == FileState::Changed)
        recovery->Discard(session);
    // Changes left unsaved survive the end of the session, which may come before the program's own end.
    recovery->Flush(session);
    if (!keepRecentFile)
        Recent.SaveFile(DataFolder() + "recent.inf");
    // Killed after the desktop session ends, the program would leave its lock file behind.
    session.ReleaseLock();
    return true;
}

void CMainDlg::DefaultButtonPressed(bool shift)
{
    const COobNode* node = session.Tree().Selected();
    if (!node || !node->Item())
        return;
    if (shift) {
        EditProperties(session, port);
        return;
    }
    if (node->Item()->IsFormation())
        session.SetExpanded(node, !node->Expanded());
}

void CMainDlg::TreeDoubleClicked()
{
    const COobNode* node = session.Tree().Selected();
    if (node && node->Item() && !node->Item()->IsFormation())
        EditProperties(session, port);
}

void CMainDlg::OobStatusClicked()
{
    SaveWorkspace(session, port);
}

void CMainDlg::BackupStatusClicked()
{
    SaveBackup(session, port);
}

void CMainDlg::ShowAbout()
{
    CAboutDlg dialog;
    port.RunModal(dialog);
}
