/*
 * Binds the main window's menu entries, tool buttons and shortcuts to the functions that carry
 * them out. The table holds plain function pointers that take just a CMainDlg, so small adapters
 * fetch the session, the port or the recent list from it, and a fixed kind, slot or place is
 * passed as a template argument. The lookups walk the constant table from the top and return
 * pointers into it: the first match wins, and the pointers stay valid as long as the program runs.
 */
#include "shell/CommandTable.h"

#include "editing/AddCommands.h"
#include "editing/ClipboardCommands.h"
#include "editing/DeleteCommands.h"
#include "editing/SaveToFile.h"
#include "editing/TemplateCommands.h"
#include "editing/TreeCommands.h"
#include "editors/EditProperties.h"
#include "reports/DeployCommands.h"
#include "reports/ExportCommands.h"
#include "reports/GetData.h"
#include "reports/ImportCommands.h"
#include "reports/ReportCommands.h"
#include "shell/MainDlg.h"
#include "shell/BackupCommands.h"
#include "shell/WorkspaceCommands.h"
#include "tools/FindItem.h"
#include "tools/StructureSummaryDlg.h"

#include <string>

namespace {

bool Ships(const CMainDlg& m)
{
    return m.ShipCommandsEnabled();
}

bool CanUndo(const CMainDlg& m)
{
    return m.Session().CanUndo();
}

bool CanRedo(const CMainDlg& m)
{
    return m.Session().CanRedo();
}

// Asked for each time the text is needed, since it depends on the session's current state.
std::string UndoText(const CMainDlg& m)
{
    return m.Session().UndoText();
}

std::string RedoText(const CMainDlg& m)
{
    return m.Session().RedoText();
}

// The enabled rule of an Edit entry: the check its command makes before it acts.
template <bool (*Rule)(const CSession&)>
bool When(const CMainDlg& m)
{
    return Rule(m.Session());
}

// Like When, with the ship setting tested first: while ship commands are off, the rule is not
// asked at all. Used for the two Ship rows.
template <bool (*Rule)(const CSession&)>
bool WhenShips(const CMainDlg& m)
{
    return Ships(m) && Rule(m.Session());
}

// AsChild must agree with the command of the same row: false goes with PasteNext, true with
// PasteChild. Otherwise the entry would be enabled by the check for the wrong place.
template <bool AsChild>
bool Pastable(const CMainDlg& m)
{
    return CanPaste(m.Session(), AsChild);
}

// The same pairing as for Pastable: false belongs to AddTemplateNext and true to AddTemplateChild.
template <bool AsChild>
bool TemplateAddable(const CMainDlg& m)
{
    return CanAddTemplate(m.Session(), AsChild);
}

// A function pointer cannot carry a record kind along, so each kind gets its own instance:
// AddNextOf<RecordKind::Leader> is a complete command that hands Leader to AddNext.
template <RecordKind Kind>
void AddNextOf(CMainDlg& m)
{
    AddNext(m.Session(), m.Port(), Kind);
}

// The counterpart for children; its rows need CanAddChild as their rule, where those of AddNextOf
// need CanAddNext.
template <RecordKind Kind>
void AddChildOf(CMainDlg& m)
{
    AddChild(m.Session(), m.Port(), Kind);
}

// Slots count from 0 while the menu paths count from 1: "Recent 1" opens slot 0. A row repeats its
// slot in run, enabled, recentSlot and text, and the four must agree, or the entry would show one
// workspace and open another.
template <int Slot>
void OpenRecentSlot(CMainDlg& m)
{
    OpenRecent(m.Session(), m.Port(), m.Recent, Slot);
}

template <int Slot>
bool RecentFilled(const CMainDlg& m)
{
    return m.RecentMenuEnabled(Slot);
}

template <int Slot>
std::string RecentText(const CMainDlg& m)
{
    return m.RecentMenuText(Slot);
}

// Values are given by position, so a row that sets a later member fills the ones before it with
// nullptr or {}: the Exit row passes nullptr, {}, nullptr to reach separatorBefore, while members
// left off at the end take their defaults. The lambdas capture nothing, which is what lets them
// convert to function pointers. A row without a rule stays enabled at all times, so its command
// has to cope with a closed session itself, as SaveBackup does through WithBackupFile. The order
// of the rows is the order of the menus.
const CCommand Commands[] = {
    {"&File/&New/&Empty OOB", [](CMainDlg& m) { NewEmptyOob(m.Session(), m.Port(), m.Recent); }, nullptr,
     {ToolNew, "New", "File -> New -> Empty OOB"}, "Ctrl+N"},
    {"&File/&New/&Attached OOB", [](CMainDlg& m) { NewAttachedOob(m.Session(), m.Port(), m.Recent); }},
    {"&File/&New/Exi&sting OOB", [](CMainDlg& m) { NewExistingOob(m.Session(), m.Port(), m.Recent); }, nullptr,
     {ToolNewex, "Newex", "File -> New -> Existing OOB"}},
    {"&File/&Load", [](CMainDlg& m) { LoadWorkspace(m.Session(), m.Port(), m.Recent); }, nullptr,
     {ToolLoad, "Load", "File -> Load"}, "Ctrl+O", true},
    {"&File/&Save", [](CMainDlg& m) { SaveWorkspace(m.Session(), m.Port()); }, nullptr,
     {ToolSave, "Save", "File -> Save"}, "Ctrl+S"},
    {"&File/Save &as...", [](CMainDlg& m) { SaveWorkspaceAs(m.Session(), m.Port()); }},
    {"&File/&Properties", [](CMainDlg& m) { WorkspaceProperties(m.Session(), m.Port()); }, nullptr,
     {ToolWks, "Wks", "File -> Properties"}, nullptr, true},
    {"&File/E&xit", [](CMainDlg& m) { m.ExitProgram(); }, nullptr, {}, nullptr, true},
    {"&File/Recent 1", OpenRecentSlot<0>, RecentFilled<0>, {}, nullptr, true, 0, RecentText<0>},
    {"&File/Recent 2", OpenRecentSlot<1>, RecentFilled<1>, {}, nullptr, false, 1, RecentText<1>},
    {"&File/Recent 3", OpenRecentSlot<2>, RecentFilled<2>, {}, nullptr, false, 2, RecentText<2>},

    {"&Edit/&Undo", [](CMainDlg& m) { m.Session().Undo(); }, CanUndo, {}, "Ctrl+Z", false, -1, UndoText},
    {"&Edit/&Redo", [](CMainDlg& m) { m.Session().Redo(); }, CanRedo, {}, "Ctrl+Shift+Z;Ctrl+Y", false, -1, RedoText},
    {"&Edit/&Properties", [](CMainDlg& m) { EditProperties(m.Session(), m.Port()); }, When<CanEditProperties>,
     {ToolEdit, "Edit", "Edit -> Properties"}, nullptr, true},
    {"&Edit/&Copy", [](CMainDlg& m) { CopyItem(m.Session()); }, When<CanMark>, {ToolCopy, "Copy", "Edit -> Copy"},
     "Ctrl+C", true},
    {"&Edit/Cu&t", [](CMainDlg& m) { CutItem(m.Session()); }, When<CanMark>, {ToolCut, "Cut", "Edit -> Cut"}, "Ctrl+X"},
    {"&Edit/Add &next/&Unit", AddNextOf<RecordKind::Unit>, When<CanAddNext>, {}, nullptr, true},
    {"&Edit/Add &next/&Leader", AddNextOf<RecordKind::Leader>, When<CanAddNext>},
    {"&Edit/Add &next/&Supply", AddNextOf<RecordKind::Supply>, When<CanAddNext>},
    {"&Edit/Add &next/St&ructure", AddNextOf<RecordKind::Structure>, When<CanAddNext>},
    {"&Edit/Add &next/S&hip", AddNextOf<RecordKind::Ship>, WhenShips<CanAddNext>},
    {"&Edit/Add &next/&Paste", [](CMainDlg& m) { PasteNext(m.Session()); }, Pastable<false>,
     {ToolPaste, "Paste", "Edit -> Add next -> Paste"}, "Ctrl+V", true},
    {"&Edit/Add &next/&Template", [](CMainDlg& m) { AddTemplateNext(m.Session(), m.Port()); },
     TemplateAddable<false>, {}, nullptr, true},
    {"&Edit/Add &child/&Unit", AddChildOf<RecordKind::Unit>, When<CanAddChild>},
    {"&Edit/Add &child/&Leader", AddChildOf<RecordKind::Leader>, When<CanAddChild>},
    {"&Edit/Add &child/&Supply", AddChildOf<RecordKind::Supply>, When<CanAddChild>},
    {"&Edit/Add &child/St&ructure", AddChildOf<RecordKind::Structure>, When<CanAddChild>},
    {"&Edit/Add &child/S&hip", AddChildOf<RecordKind::Ship>, WhenShips<CanAddChild>},
    {"&Edit/Add &child/&Paste", [](CMainDlg& m) { PasteChild(m.Session()); }, Pastable<true>,
     {ToolPasteChild, "Paste child", "Edit -> Add child -> Paste"}, "Ctrl+Shift+V", true},
    {"&Edit/Add &child/&Template", [](CMainDlg& m) { AddTemplateChild(m.Session(), m.Port()); },
     TemplateAddable<true>, {}, nullptr, true},
    {"&Edit/&Delete/This &item", [](CMainDlg& m) { DeleteThisItem(m.Session(), m.Port()); }, nullptr,
     {ToolDelete, "Delete", "Edit -> Delete -> This item"}, "Del", true},
    {"&Edit/&Delete/&Child items", [](CMainDlg& m) { DeleteChildItems(m.Session(), m.Port()); }},
    {"&Edit/&Save to file", [](CMainDlg& m) { SaveItemToFile(m.Session(), m.Port()); }, nullptr, {}, nullptr, true},
    {"&Edit/Save as template", [](CMainDlg& m) { SaveAsTemplate(m.Session(), m.Port()); }, When<CanSaveAsTemplate>},
    {"&Edit/&Move up", [](CMainDlg& m) { MoveUp(m.Session()); }, When<CanMoveUp>, {}, "Alt+Up", true},
    {"&Edit/Move do&wn", [](CMainDlg& m) { MoveDown(m.Session()); }, When<CanMoveDown>, {}, "Alt+Down"},

    {"&Options/Armies &summary", [](CMainDlg& m) { ArmiesSummary(m.Session(), m.Port()); }},
    {"&Options/&Find item", [](CMainDlg& m) { FindItem(m.Session(), m.Port()); }, nullptr,
     {ToolFind, "Find", "Options -> Find item"}, "Ctrl+F", true},
    {"&Options/&Backup/Save OOB", [](CMainDlg& m) { SaveBackup(m.Session(), m.Port()); }, nullptr, {}, nullptr, true},
    {"&Options/&Backup/Restore OOB", [](CMainDlg& m) { RestoreBackup(m.Session(), m.Port()); }},
    {"&Options/&Get data", [](CMainDlg& m) { GetData(m.Session(), m.Port()); }, nullptr, {}, nullptr, true},
    {"&Options/&Update from spreadsheet...", [](CMainDlg& m) { UpdateFromSpreadsheet(m.Session(), m.Port()); }},
    {"&Options/&Attach OOB", [](CMainDlg& m) { AttachOob(m.Session(), m.Port()); }, nullptr, {}, nullptr, true},
    {"&Options/&Save Target file", [](CMainDlg& m) { SaveTargetFile(m.Session(), m.Port()); }},

    {"&Reports/&DHTML", [](CMainDlg& m) { CreateReport(ReportKind::Dhtml, m.Session(), m.Port()); }},
    {"&Reports/&HTML", [](CMainDlg& m) { CreateReport(ReportKind::Html, m.Session(), m.Port()); }},
    {"&Reports/&Leader", [](CMainDlg& m) { CreateReport(ReportKind::Leader, m.Session(), m.Port()); }, nullptr, {},
     nullptr, true},
    {"&Reports/&Cost", [](CMainDlg& m) { CreateReport(ReportKind::Cost, m.Session(), m.Port()); }},
    {"&Reports/&Key", [](CMainDlg& m) { CreateReport(ReportKind::Key, m.Session(), m.Port()); }},
    {"&Reports/D&eploy OOB", [](CMainDlg& m) { DeployOob(m.Session(), m.Port()); }, nullptr,
     {ToolDeploy, "Deploy", "Reports -> Deploy OOB"}, nullptr, true},
    {"&Reports/&Spreadsheet (CSV)...", [](CMainDlg& m) { ExportFile(ExportKind::Csv, m.Session(), m.Port()); },
     nullptr, {}, nullptr, true},
    {"&Reports/Data (&JSON)...", [](CMainDlg& m) { ExportFile(ExportKind::Json, m.Session(), m.Port()); }},

    {"&About", [](CMainDlg& m) { m.ShowAbout(); }},
};

} // namespace

std::span<const CCommand> MainCommands()
{
    return Commands;
}

const CCommand* ToolButtonCommand(int button)
{
    // Rows without a button all have place -1, so without the first test a call with -1 would
    // return the first of them, "New/Attached OOB", as if it had a button.
    for (const CCommand& c : Commands)
        if (c.tool.place >= 0 && c.tool.place == button)
            return &c;
    return nullptr;
}

std::string PlainPath(const char* path)
{
    std::string plain;
    for (const char* p = path; *p; ++p) {
        // A single '&' is dropped and a double one yields one: "Cu&t" becomes "Cut" and "A&&B"
        // becomes "A&B". Looking at p[1] stays inside the string, because at a final '&' it is the
        // terminating zero; that '&' is dropped too.
        if (*p == '&') {
            if (p[1] != '&')
                continue;
            ++p;
        }
        plain += *p;
    }
    return plain;
}

const CCommand* FindCommand(const std::string& plain)
{
    // The whole path has to match exactly, including case and trailing dots: "File/Save as..." is
    // found, "File/Save as" is not. Entries with changing text are still found by their table
    // path, such as "File/Recent 1", not by the text shown.
    for (const CCommand& c : Commands)
        if (PlainPath(c.path) == plain)
            return &c;
    return nullptr;
}

int ToolButtonCount()
{
    // Counts rows, not distinct places. Stepping through the buttons from 0 to the count less one
    // works only while each place from 0 up is used by exactly one row, so a new ToolButton value
    // needs its row as well.
    int count = 0;
    for (const CCommand& c : Commands)
        if (c.tool.place >= 0)
            ++count;
    return count;
}

const char* ToolButtonName(int button)
{
    // The lookup gives null for a number that no row uses, and this is passed on, so the result
    // has to be tested before it is used as text.
    const CCommand* command = ToolButtonCommand(button);
    return command ? command->tool.name : nullptr;
}
