#pragma once
// "Attach OOB": maintains the catalogue's library of attached orders of battle. Adding copies the chosen .oob
// file into DATA/; closing writes the whole catalogue back to its target file.
#include "ui/Dialog.h"

#include <string>
#include <vector>

class CCatalogue;
class CKnownFiles;
class CUserPort;

class CAttachOobDlg : public CDialog
{
public:
    static constexpr const char* Caption = "Attach OOB";
    static constexpr int MaxName = 50;  // characters that may be typed
    static constexpr int MaxPath = 150; // for typing only; a chosen path is kept whole
    static constexpr const char* NewEntryName = "New Attached OOB";

    // programFolder ends in '/'.
    CAttachOobDlg(CUserPort& port, CCatalogue& catalogue, std::string programFolder);
    static constexpr char Id[] = "AttachOob";
    const char* DialogName() const override { return Id; }

    // --- Fields --------------------------------------------------------------------------------------------------
    // The list box (not sorted, single selection): row i shows the name of library entry i.
    std::vector<std::string> Rows;
    // The selected row, -1 for none.
    int Selected = -1;
    // "Name" (edit) and "Path" (read-only, filled by "..." or a double click).
    std::string Name;
    std::string Path;

    // --- Events --------------------------------------------------------------------------------------------------
    void OnDoubleClick(int row);
    // "...".
    void OnBrowse();
    // "Update": renames the selected entry, or adds a new one when no row is selected.
    void OnUpdate();
    // "Delete": removes the selected entry (its copy stays in DATA/).
    void OnDelete();
    // "Return" (the default button), Esc and the close box: write the target file, then close.
    void OnReturn();
    void OnClose() override { OnReturn(); }

    // True when the last close could not write the target file (already reported).
    bool TargetWriteFailed = false;
    // The open workspace's files: a target file that another program changed since it was read or written is
    // written over only after the user agrees; No closes without writing it.
    const CKnownFiles* Known = nullptr;
    // The last close wrote the target file.
    bool TargetWritten = false;

protected:
    void OnOpen() override;

private:
    void AddEntry();

    CUserPort& port;
    CCatalogue& catalogue;
    std::string programFolder;
};
