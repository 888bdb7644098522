/*
 * Manages the order of battle files attached to a catalogue: lists them, renames them, adds new
 * ones by copying a file into DATA/ and takes entries off the list. Rows mirrors
 * catalogue.attached index by index, so each change to one is made to the other, and Selected
 * indexes both, with -1 for no entry. Browsing or a double click fills Name and Path, and
 * OnUpdate() then either renames the selected entry or adds a new one. Copies reach the disk at
 * once, but the list itself is written only by OnReturn().
 */
#include "tools/AttachOobDlg.h"

#include "catalogue/Catalogue.h"
#include "catalogue/ReadBack.h"
#include "foundation/DisplayText.h"
#include "foundation/SafeSave.h"
#include "foundation/FilePaths.h"
#include "session/FileIdentity.h"
#include "ui/FileFilters.h"
#include "ui/UserPort.h"

#include <filesystem>
#include <memory>

namespace {

// Compares the folders on disk and not their spelling, so "DATA" and "./DATA/" match. An empty
// path stands for the current folder, and an error, such as a folder that does not exist, counts
// as different.
bool SameFolder(const std::string& a, const std::string& b)
{
    std::error_code ec;
    bool same = std::filesystem::equivalent(a.empty() ? "." : a, b.empty() ? "." : b, ec);
    return !ec && same;
}

} // namespace

CAttachOobDlg::CAttachOobDlg(CUserPort& p, CCatalogue& c, std::string folder)
    : port(p), catalogue(c), programFolder(std::move(folder))
{
}

void CAttachOobDlg::OnOpen()
{
    Rows.clear();
    for (auto* e = catalogue.attached.First(); e; e = e->next)
        Rows.push_back(e->data->name);
    Selected = Rows.empty() ? -1 : 0;
    Name.clear();
    Path.clear();
    TargetWriteFailed = false;
    ShowFields();
}

void CAttachOobDlg::OnDoubleClick(int row)
{
    CAttachedOobEntry* entry = row >= 0 ? catalogue.attached.At(static_cast<std::uint32_t>(row)) : nullptr;
    if (!entry)
        return;
    Selected = row;
    Name = entry->name;
    Path = entry->path;
    ShowFields();
}

void CAttachOobDlg::OnBrowse()
{
    auto chosen = port.ChooseOpenFile({FileFilters::Oob, "oob", programFolder + "DATA/", false});
    if (chosen) {
        Path = *chosen;
        Name = NewEntryName;
    } else {
        Path.clear();
        Name.clear();
    }
    // With nothing selected, the next OnUpdate() adds the chosen file instead of renaming an
    // entry.
    Selected = -1;
    ShowFields();
}

void CAttachOobDlg::OnUpdate()
{
    if (Name.empty() || Path.empty())
        return;
    Name = OneField(Name);
    CAttachedOobEntry* entry = Selected >= 0 ? catalogue.attached.At(static_cast<std::uint32_t>(Selected)) : nullptr;
    if (!entry) {
        AddEntry();
        return;
    }
    // Only the name changes; the entry keeps its path and its file.
    entry->name = Name;
    Rows[static_cast<std::size_t>(Selected)] = Name;
    Selected = -1;
    ShowFields();
}

void CAttachOobDlg::AddEntry()
{
    if (!port.Ask("Do you really want to add new item?", "Add")) {
        ShowFields();
        return;
    }
    port.Inform("The oob file " + Path + " will be copied in the DATA directory", "Note");
    if (!FileExists(Path)) {
        port.ShowError("Error while opening the file " + Path + "!");
        return;
    }
    port.Inform("Please select new file name for the copied file", "Note");
    const std::string dataFolder = programFolder + "DATA/";
    auto chosen = port.ChooseSaveFile({FileFilters::Oob, "oob", dataFolder, true});
    if (!chosen) {
        port.ShowError("Error while saving the file " + Path + "!");
        return;
    }
    // Users of an entry look for its copy in DATA/, so the copy goes there whatever folder was chosen.
    const std::string fileName = FileNamePart(*chosen);
    const std::string destination = dataFolder + fileName;
    // The entry's line in the target file must read back whole, or the library would lose the copy: a '|' in
    // the file name, or a name too long for the line, is refused like a name with a folder part.
    auto entry = std::make_unique<CAttachedOobEntry>();
    // Built before the copy, so that a name which cannot be stored is refused while the disk is
    // still untouched.
    entry->name = Name;
    entry->path = fileName;
    if (!IsBareFileName(fileName) || !ReadsBackUnchanged(*entry, 1)) {
        port.ReportWriteError(destination);
        return;
    }
    // Asked only when another folder was chosen, because the file replaced is then not the one the
    // user picked: choosing D:/x.oob writes DATA/x.oob.
    if (!SameFolder(FolderPart(*chosen), dataFolder) && FileExists(destination) &&
        !port.Ask(destination + " already exists.\nDo you want to replace it?", "Save As"))
        return;
    switch (CopyWholeFile(Path, destination)) {
    case CopyResult::SourceMissing:
        port.ShowError("Error while opening the file " + Path + "!");
        return;
    case CopyResult::WriteFailed:
        port.ReportWriteError(destination);
        return;
    case CopyResult::Copied:
        break;
    }
    // Reached only after a complete copy, so a failed one leaves no entry behind. Path then shows
    // the bare name under which the entry is stored.
    catalogue.attached.Append(std::move(entry));
    Rows.push_back(Name);
    Path = fileName;
    ShowFields();
}

void CAttachOobDlg::OnDelete()
{
    if (Selected < 0 || Selected >= static_cast<int>(catalogue.attached.Count()))
        return;
    auto* element = catalogue.attached.GoTo(static_cast<std::uint32_t>(Selected));
    if (!port.Ask("Do you really want to delete this item?", "Delete"))
        return;
    // Reads the path while the element is still in the list; after Remove() it must not be used.
    port.Inform("For security purposes the oob file " + element->data->path + " was left in the DATA directory",
                "Note");
    catalogue.attached.Remove(element);
    Rows.erase(Rows.begin() + Selected);
    Selected = -1;
    Name.clear();
    Path.clear();
    ShowFields();
}

void CAttachOobDlg::OnReturn()
{
    TargetWritten = false;
    // Without Known there is nothing to compare and the file is written straight away. A refusal
    // closes the dialog with neither flag set. As every way out closes with DialogOk, the caller
    // has to read TargetWritten and TargetWriteFailed to learn what happened.
    if (Known && !MayReplaceFiles(*Known, port, {catalogue.path})) {
        Close(DialogOk);
        return;
    }
    TargetWriteFailed = !catalogue.SaveFile(catalogue.path);
    TargetWritten = !TargetWriteFailed;
    if (TargetWriteFailed)
        port.ReportWriteError(catalogue.path);
    Close(DialogOk);
}
