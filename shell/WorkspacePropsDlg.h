#pragma once
// "Workspace Properties": sets up a workspace's title, files and bitmap slots. Accept writes the values into the
// workspace and saves the workspace file; in attached mode it first reads the target file into a new catalogue
// and lets the user pick the attached order of battle to start from.
#include "catalogue/Catalogue.h"
#include "ui/Dialog.h"
#include "ui/FileFilters.h"
#include "session/Workspace.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class CKnownFiles;
class CUserPort;

class CWorkspacePropsDlg : public CDialog
{
public:
    static constexpr const char* Caption = "Workspace Properties";
    static constexpr int MaxTitle = 50; // characters that may be typed
    static constexpr int MaxPath = 150; // for typing only; paths from file dialogs are kept whole
    static constexpr const char* OobFilter = FileFilters::Oob;
    static constexpr const char* TargetFilter = FileFilters::Target;

    CWorkspacePropsDlg(CUserPort& port, CWorkspace& workspace, std::string programFolder);
    static constexpr char Id[] = "WorkspaceProps";
    const char* DialogName() const override { return Id; }

    // Row labels of the bitmap slots, "Unit pictures" ... "Ship icons"; and their file dialog filters.
    static const char* SlotLabel(int slot);
    static const char* SlotFilter(int slot);

    // --- Context, set before the dialog runs ---------------------------------------------------------------------
    bool LockFiles = false;  // the "..." buttons of "OOB file" and "Target file" are disabled
    bool ExistingOob = false; // the OOB "..." opens an existing file instead of naming one to create
    bool Attached = false;    // attached mode

    // --- Fields (what the controls show) -------------------------------------------------------------------------
    std::string Title;
    std::string OobFile;
    std::string BackupFile;
    std::string TargetFile;
    std::array<std::uint8_t, CWorkspace::BitmapCount> BitmapFlags{}; // check box: 1 checked
    std::array<std::string, CWorkspace::BitmapCount> BitmapFiles;

    bool OobBrowseEnabled() const { return !LockFiles; }
    bool TargetBrowseEnabled() const { return !LockFiles; }

    // --- Events --------------------------------------------------------------------------------------------------
    void OnBrowseOob();
    void OnBrowseBackup();
    void OnBrowseTarget();
    // A bitmap check box was clicked; checked is its state after the click.
    void OnBitmapClicked(int slot, bool checked);
    // "Accept", the default button.
    void OnAccept();
    // "Reset": the workspace's values again.
    void OnReset();
    // "Cancel"; Esc and the close box do the same.
    void OnCancel() { Close(DialogCancel); }

    // --- Results -------------------------------------------------------------------------------------------------
    // Attached mode: the catalogue the last Accept read (the caller takes it) and the chosen entry, -1 for none.
    std::unique_ptr<CCatalogue> MadeCatalogue;
    std::int16_t ChosenPosition = -1;
    // The workspace file could not be written at Accept (already reported); the caller keeps its state "changed".
    bool WorkspaceWriteFailed = false;
    // The workspace's file as it was read or written: Accept writes over it only after the user agrees when another
    // program changed it since (No keeps the dialog open). None for a new workspace.
    CKnownFiles* Known = nullptr;
    // Accept wrote the workspace file.
    bool WorkspaceWritten = false;

protected:
    void OnOpen() override;

private:
    void ResetFields();

    CUserPort& port;
    CWorkspace& workspace;
    std::string programFolder;
};
