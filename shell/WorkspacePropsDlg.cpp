/*
 * Edits a working copy of the workspace's values and hands them over only at Accept. The browse
 * and check box events change the dialog's own fields, and Reset fills these from the workspace
 * again. Accept gathers the fields in a temporary workspace and runs every check on that, so a
 * refusal there leaves the real one untouched. It then copies the values over, lets the user pick
 * from the catalogue in attached mode, and saves the file last. Each early return keeps the dialog
 * open.
 */
#include "shell/WorkspacePropsDlg.h"

#include "foundation/DisplayText.h"
#include "foundation/FilePaths.h"
#include "session/FileIdentity.h"
#include "ui/FileFilters.h"
#include "ui/UserPort.h"
#include "tools/AttachedListDlg.h"

namespace {

// Indexed by slot like BitmapFlags and BitmapFiles. The workspace file stores the slots by
// position, so another order here would put wrong labels on the slots of existing files.
const char* const SlotLabels[CWorkspace::BitmapCount] = {
    "Unit pictures", "Leader faces", "Infantry icons", "Cavalry icons", "Artillery icons", "Ship icons",
};

bool ValidSlot(int slot)
{
    return slot >= 0 && slot < CWorkspace::BitmapCount;
}

} // namespace

CWorkspacePropsDlg::CWorkspacePropsDlg(CUserPort& p, CWorkspace& w, std::string folder)
    : port(p), workspace(w), programFolder(std::move(folder))
{
    ResetFields();
}

const char* CWorkspacePropsDlg::SlotLabel(int slot)
{
    return ValidSlot(slot) ? SlotLabels[slot] : nullptr;
}

const char* CWorkspacePropsDlg::SlotFilter(int slot)
{
    return ValidSlot(slot) ? FileFilters::Bitmap(slot) : nullptr;
}

void CWorkspacePropsDlg::OnOpen()
{
    ResetFields();
    ShowFields();
}

void CWorkspacePropsDlg::ResetFields()
{
    Title = workspace.Title;
    OobFile = workspace.OobFile;
    BackupFile = workspace.BackupFile;
    TargetFile = workspace.TargetFile;
    BitmapFlags = workspace.BitmapFlags;
    BitmapFiles = workspace.BitmapFiles;
    // A pick from an earlier Accept is forgotten along with the edited values.
    ChosenPosition = -1;
}

void CWorkspacePropsDlg::OnReset()
{
    ResetFields();
    ShowFields();
}

void CWorkspacePropsDlg::OnBrowseOob()
{
    if (LockFiles)
        return;
    CFileDialogRequest request{OobFilter, "oob", programFolder + "DATA/", !ExistingOob};
    auto chosen = ExistingOob ? port.ChooseOpenFile(request) : port.ChooseSaveFile(request);
    // Cancelling the file dialog does not keep the earlier choice: the field then holds the word
    // "empty". The backup and target rows do the same.
    OobFile = chosen ? *chosen : "empty";
    ShowFields();
}

// Has no LockFiles check, unlike the other two browse events, so the backup file can still be
// changed when the OOB and target files are locked.
void CWorkspacePropsDlg::OnBrowseBackup()
{
    auto chosen = port.ChooseSaveFile({OobFilter, "oob", programFolder + "DATA/", true});
    BackupFile = chosen ? *chosen : "empty";
    ShowFields();
}

void CWorkspacePropsDlg::OnBrowseTarget()
{
    if (LockFiles)
        return;
    auto chosen = port.ChooseOpenFile({TargetFilter, "inf", programFolder + "DATA/", false});
    TargetFile = chosen ? *chosen : "empty";
    ShowFields();
}

void CWorkspacePropsDlg::OnBitmapClicked(int slot, bool checked)
{
    if (!ValidSlot(slot))
        return;
    // Checking a slot and then cancelling its file dialog ends with flag 0 and file "empty", the
    // same state as unchecking it.
    BitmapFlags[slot] = checked ? 1 : 0;
    if (checked) {
        // Beside the slot's file; a slot without one starts in DATA/ like the other dialogs.
        const bool hasFile = !FolderPart(BitmapFiles[slot]).empty();
        const std::string startIn = hasFile ? BitmapFiles[slot] : programFolder + "DATA/";
        auto chosen = port.ChooseOpenFile({FileFilters::Bitmap(slot), "bmp", startIn, false});
        if (chosen) {
            BitmapFiles[slot] = *chosen;
        } else {
            BitmapFiles[slot] = "empty";
            BitmapFlags[slot] = 0;
        }
    } else {
        BitmapFiles[slot] = "empty";
    }
    ShowFields();
}

void CWorkspacePropsDlg::OnAccept()
{
    if (OobFile.empty()) {
        port.ShowError("You must select OOB file!");
        return;
    }
    if (TargetFile.empty()) {
        port.ShowError("You must select target file!");
        return;
    }
    // A workspace file that is also one of its own files would be written over that file (or the file over it)
    // at every save; the dialog stays open for another choice.
    CWorkspace chosen;
    chosen.OobFile = OobFile;
    chosen.BackupFile = BackupFile;
    chosen.TargetFile = TargetFile;
    chosen.BitmapFiles = BitmapFiles;
    if (chosen.NamesFile(workspace.name)) {
        port.ReportWriteError(workspace.name);
        return;
    }
    // A path the workspace file would read back cut or split opens the wrong files next time.
    chosen.name = workspace.name;
    chosen.BitmapFlags = BitmapFlags;
    const std::string refusal = chosen.PathRefusal();
    if (!refusal.empty()) {
        port.ShowError(refusal);
        return;
    }
    if (Known) {
        // The title goes in as it will be saved, so that chosen matches in full what SaveFile
        // would write before it is compared with the file.
        chosen.Title = OneLine(Title);
        Known->TakeIfHolds(workspace.name, chosen);
        if (!MayReplaceFiles(*Known, port, {workspace.name}))
            return;
    }
    workspace.Title = OneLine(Title);
    workspace.OobFile = OobFile;
    workspace.BackupFile = BackupFile;
    workspace.TargetFile = TargetFile;
    workspace.BitmapFlags = BitmapFlags;
    workspace.BitmapFiles = BitmapFiles;

    if (Attached) {
        // Drops the catalogue of an earlier Accept, so that a failed load leaves none; the New
        // command for an attached OOB stops when there is none.
        MadeCatalogue.reset();
        auto catalogue = std::make_unique<CCatalogue>();
        catalogue->programFolder = programFolder;
        try {
            if (!catalogue->LoadFile(workspace.TargetFile)) {
                // An empty library to choose from, and a workspace that could not read its lines.
                port.ShowError("Bad or missing " + workspace.TargetFile + " file!");
                return;
            }
        } catch (const CCatalogueLoadError&) {
            port.ReportCatalogueError();
            return;
        }
        // Stored in the dialog before the chooser refers to it, since the caller needs it after
        // the dialog has closed.
        MadeCatalogue = std::move(catalogue);
        CAttachedListDlg chooser(*MadeCatalogue);
        port.RunModal(chooser);
        ChosenPosition = static_cast<std::int16_t>(chooser.ChosenPosition);
        // Nothing was picked: the workspace file is not written, and a further Accept reads the
        // target file anew.
        if (ChosenPosition == -1)
            return;
    }

    WorkspaceWriteFailed = !workspace.SaveFile(workspace.name);
    WorkspaceWritten = !WorkspaceWriteFailed;
    if (WorkspaceWriteFailed)
        port.ReportWriteError(workspace.name);
    // A failed write closes with DialogOk too, so the New and Load commands still open the
    // workspace and pass the failure on to the session.
    Close(DialogOk);
}
