/*
 * Binds each menu entry to the session, port and recent list that CMainDlg holds, in one constant
 * table the whole shell reads. A row carries plain function pointers taking only the window, so
 * lambdas without captures and small templates fetch the further arguments and fix the choices of
 * slot, kind or position. CMainDlg::Run tests a row's enabled function and then calls its run
 * function. The lookups below scan the same table by button place or by plain path, so a new row
 * needs no registration elsewhere.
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

using M = CMainDlg;

// True with no workspace open as well, so it rules out ship entries only when an open catalogue
// forbids ships.
bool Ships(const M& m)
{
    return m.ShipCommandsEnabled();
}

bool CanUndo(const M& m)
{
    return m.Session().CanUndo();
}

bool CanRedo(const M& m)
{
    return m.Session().CanRedo();
}

// The label is a function in the row, not fixed text, so it is asked of the session again each
// time the menu is drawn.
std::string UndoText(const M& m)
{
    return m.Session().UndoText();
}

std::string RedoText(const M& m)
{
    return m.Session().RedoText();
}

// The enabled rule of an Edit entry: the check its command makes before it acts.
template <bool (*Rule)(const CSession&)>
bool When(const M& m)
{
    // Rule is a template argument because the enabled field is a bare function pointer, which has
    // no room to remember which check to call.
    return Rule(m.Session());
}

// Both conditions must hold. With no workspace open the ship test passes, and the answer is then
// left to Rule.
template <bool (*Rule)(const CSession&)>
bool WhenShips(const M& m)
{
    return Ships(m) && Rule(m.Session());
}

// AsChild must agree with the command in the same row: false beside PasteNext, true beside
// PasteChild. Otherwise the entry is greyed by the rule for the other position.
template <bool AsChild>
bool Pastable(const M& m)
{
    return CanPaste(m.Session(), AsChild);
}

// Paired with its row as Pastable is: false for AddTemplateNext, true for AddTemplateChild.
template <bool AsChild>
bool TemplateAddable(const M& m)
{
    return CanAddTemplate(m.Session(), AsChild);
}

// Each record kind gives a separate function with the signature that the run field expects.
template <RecordKind Kind>
void AddNextOf(M& m)
{
    AddNext(m.Session(), m.Port(), Kind);
}

template <RecordKind Kind>
void AddChildOf(M& m)
{
    AddChild(m.Session(), m.Port(), Kind);
}

// Slots count from 0 while the menu paths count from 1, so "Recent 1" opens slot 0. A row repeats
// its slot in run, enabled, recentSlot and text, and the four must stay equal.
template <int Slot>
void OpenRecentSlot(M& m)
{
    OpenRecent(m.Session(), m.Port(), m.Recent, Slot);
}

// False for a slot beyond the end of the list, so Run never calls OpenRecentSlot for an entry that
// shows "...".
template <int Slot>
bool RecentFilled(const M& m)
{
    return m.RecentMenuEnabled(Slot);
}

template <int Slot>
std::string RecentText(const M& m)
{
    return m.RecentMenuText(Slot);
}

// Fields are given by position: path, run, enabled, tool, shortcut, separatorBefore, recentSlot,
// text. To set a later one, fill those before it with nullptr, {} or false; those left off the end
// take the defaults of CCommand. In "Recent 2" the {} leaves the button place at -1, false means
// no separator, and 1 is the slot. The order here is the menu order, while button order comes from
// ToolButton alone. The path is also the key for FindCommand, so rewording it changes what callers
// must ask for.
const CCommand Commands[] = {
    {"&File/&New/&Empty OOB", [](M& m) { NewEmptyOob(m.Session(), m.Port(), m.Recent); }, nullptr,
     {ToolNew, "New", "File -> New -> Empty OOB"}, "Ctrl+N"},
    {"&File/&New/&Attached OOB", [](M& m) { NewAttachedOob(m.Session(), m.Port(), m.Recent); }},
    {"&File/&New/Exi&sting OOB", [](M& m) { NewExistingOob(m.Session(), m.Port(), m.Recent); }, nullptr,
     {ToolNewex, "Newex", "File -> New -> Existing OOB"}},
    {"&File/&Load", [](M& m) { LoadWorkspace(m.Session(), m.Port(), m.Recent); }, nullptr,
     {ToolLoad, "Load", "File -> Load"}, "Ctrl+O", true},
    {"&File/&Save", [](M& m) { SaveWorkspace(m.Session(), m.Port()); }, nullptr, {ToolSave, "Save", "File -> Save"},
     "Ctrl+S"},
    {"&File/Save &as...", [](M& m) { SaveWorkspaceAs(m.Session(), m.Port()); }},
    {"&File/&Properties", [](M& m) { WorkspaceProperties(m.Session(), m.Port()); }, nullptr,
     {ToolWks, "Wks", "File -> Properties"}, nullptr, true},
    {"&File/E&xit", [](M& m) { m.ExitProgram(); }, nullptr, {}, nullptr, true},
    {"&File/Recent 1", OpenRecentSlot<0>, RecentFilled<0>, {}, nullptr, true, 0, RecentText<0>},
    {"&File/Recent 2", OpenRecentSlot<1>, RecentFilled<1>, {}, nullptr, false, 1, RecentText<1>},
    {"&File/Recent 3", OpenRecentSlot<2>, RecentFilled<2>, {}, nullptr, false, 2, RecentText<2>},

    {"&Edit/&Undo", [](M& m) { m.Session().Undo(); }, CanUndo, {}, "Ctrl+Z", false, -1, UndoText},
    {"&Edit/&Redo", [](M& m) { m.Session().Redo(); }, CanRedo, {}, "Ctrl+Shift+Z;Ctrl+Y", false, -1, RedoText},
    {"&Edit/&Properties", [](M& m) { EditProperties(m.Session(), m.Port()); }, When<CanEditProperties>,
     {ToolEdit, "Edit", "Edit -> Properties"}, nullptr, true},
    {"&Edit/&Copy", [](M& m) { CopyItem(m.Session()); }, When<CanMark>, {ToolCopy, "Copy", "Edit -> Copy"}, "Ctrl+C", true},
    {"&Edit/Cu&t", [](M& m) { CutItem(m.Session()); }, When<CanMark>, {ToolCut, "Cut", "Edit -> Cut"}, "Ctrl+X"},
    {"&Edit/Add &next/&Unit", AddNextOf<RecordKind::Unit>, When<CanAddNext>, {}, nullptr, true},
    {"&Edit/Add &next/&Leader", AddNextOf<RecordKind::Leader>, When<CanAddNext>},
    {"&Edit/Add &next/&Supply", AddNextOf<RecordKind::Supply>, When<CanAddNext>},
    {"&Edit/Add &next/St&ructure", AddNextOf<RecordKind::Structure>, When<CanAddNext>},
    {"&Edit/Add &next/S&hip", AddNextOf<RecordKind::Ship>, WhenShips<CanAddNext>},
    {"&Edit/Add &next/&Paste", [](M& m) { PasteNext(m.Session()); }, Pastable<false>,
     {ToolPaste, "Paste", "Edit -> Add next -> Paste"}, "Ctrl+V", true},
    {"&Edit/Add &next/&Template", [](M& m) { AddTemplateNext(m.Session(), m.Port()); }, TemplateAddable<false>, {},
     nullptr, true},
    {"&Edit/Add &child/&Unit", AddChildOf<RecordKind::Unit>, When<CanAddChild>},
    {"&Edit/Add &child/&Leader", AddChildOf<RecordKind::Leader>, When<CanAddChild>},
    {"&Edit/Add &child/&Supply", AddChildOf<RecordKind::Supply>, When<CanAddChild>},
    {"&Edit/Add &child/St&ructure", AddChildOf<RecordKind::Structure>, When<CanAddChild>},
    {"&Edit/Add &child/S&hip", AddChildOf<RecordKind::Ship>, WhenShips<CanAddChild>},
    {"&Edit/Add &child/&Paste", [](M& m) { PasteChild(m.Session()); }, Pastable<true>,
     {ToolPasteChild, "Paste child", "Edit -> Add child -> Paste"}, "Ctrl+Shift+V", true},
    {"&Edit/Add &child/&Template", [](M& m) { AddTemplateChild(m.Session(), m.Port()); }, TemplateAddable<true>, {}, nullptr,
     true},
    {"&Edit/&Delete/This &item", [](M& m) { DeleteThisItem(m.Session(), m.Port()); }, nullptr,
     {ToolDelete, "Delete", "Edit -> Delete -> This item"}, "Del", true},
    {"&Edit/&Delete/&Child items", [](M& m) { DeleteChildItems(m.Session(), m.Port()); }},
    {"&Edit/&Save to file", [](M& m) { SaveItemToFile(m.Session(), m.Port()); }, nullptr, {}, nullptr, true},
    {"&Edit/Save as template", [](M& m) { SaveAsTemplate(m.Session(), m.Port()); }, When<CanSaveAsTemplate>},
    {"&Edit/&Move up", [](M& m) { MoveUp(m.Session()); }, When<CanMoveUp>, {}, "Alt+Up", true},
    {"&Edit/Move do&wn", [](M& m) { MoveDown(m.Session()); }, When<CanMoveDown>, {}, "Alt+Down"},

    {"&Options/Armies &summary", [](M& m) { ArmiesSummary(m.Session(), m.Port()); }},
    {"&Options/&Find item", [](M& m) { FindItem(m.Session(), m.Port()); }, nullptr,
     {ToolFind, "Find", "Options -> Find item"}, "Ctrl+F", true},
    {"&Options/&Backup/Save OOB", [](M& m) { SaveBackup(m.Session(), m.Port()); }, nullptr, {}, nullptr, true},
    {"&Options/&Backup/Restore OOB", [](M& m) { RestoreBackup(m.Session(), m.Port()); }},
    {"&Options/&Get data", [](M& m) { GetData(m.Session(), m.Port()); }, nullptr, {}, nullptr, true},
    {"&Options/&Update from spreadsheet...", [](M& m) { UpdateFromSpreadsheet(m.Session(), m.Port()); }},
    {"&Options/&Attach OOB", [](M& m) { AttachOob(m.Session(), m.Port()); }, nullptr, {}, nullptr, true},
    {"&Options/&Save Target file", [](M& m) { SaveTargetFile(m.Session(), m.Port()); }},

    {"&Reports/&DHTML", [](M& m) { CreateReport(ReportKind::Dhtml, m.Session(), m.Port()); }},
    {"&Reports/&HTML", [](M& m) { CreateReport(ReportKind::Html, m.Session(), m.Port()); }},
    {"&Reports/&Leader", [](M& m) { CreateReport(ReportKind::Leader, m.Session(), m.Port()); }, nullptr, {},
     nullptr, true},
    {"&Reports/&Cost", [](M& m) { CreateReport(ReportKind::Cost, m.Session(), m.Port()); }},
    {"&Reports/&Key", [](M& m) { CreateReport(ReportKind::Key, m.Session(), m.Port()); }},
    {"&Reports/D&eploy OOB", [](M& m) { DeployOob(m.Session(), m.Port()); }, nullptr,
     {ToolDeploy, "Deploy", "Reports -> Deploy OOB"}, nullptr, true},
    {"&Reports/&Spreadsheet (CSV)...", [](M& m) { ExportFile(ExportKind::Csv, m.Session(), m.Port()); }, nullptr, {},
     nullptr, true},
    {"&Reports/Data (&JSON)...", [](M& m) { ExportFile(ExportKind::Json, m.Session(), m.Port()); }},

    {"&About", [](M& m) { m.ShowAbout(); }},
};

} // namespace

// The view and the row pointers returned below refer to the static table, so they stay valid while
// the program runs and nobody frees them.
std::span<const CCommand> MainCommands()
{
    return Commands;
}

const CCommand* ToolButtonCommand(int button)
{
    // The test for place >= 0 matters when button is -1: without it the first row that has no
    // button, "Attached OOB", would match.
    for (const CCommand& c : Commands)
        if (c.tool.place >= 0 && c.tool.place == button)
            return &c;
    return nullptr;
}

// path must not be null, since the loop reads up to its terminator.
std::string PlainPath(const char* path)
{
    std::string plain;
    for (const char* p = path; *p; ++p) {
        if (*p == '&') {
            // A single mark is dropped and the letter after it is kept on the next pass. A mark at
            // the very end is dropped too, as p[1] is then the terminator and still readable.
            if (p[1] != '&')
                continue;
            // Steps onto the second mark of a pair so that one is appended: "A&&B" gives "A&B".
            ++p;
        }
        plain += *p;
    }
    return plain;
}

// The whole path must match, including case and any trailing dots: "File/Save" finds Save and not
// "File/Save as...". An argument that still has its access-key marks, such as "&File/&Save", finds
// nothing.
const CCommand* FindCommand(const std::string& plain)
{
    for (const CCommand& c : Commands)
        if (PlainPath(c.path) == plain)
            return &c;
    return nullptr;
}

// Buttons can be walked from 0 to the count less one only while their places have no gap and no
// repeat. Now 13 rows fill places 0 to 12. Two rows sharing a place would both be counted, though
// ToolButtonCommand returns just the first.
int ToolButtonCount()
{
    int count = 0;
    for (const CCommand& c : Commands)
        if (c.tool.place >= 0)
            ++count;
    return count;
}

// Null for -1 or 13, so a caller must test the result before using it as text.
const char* ToolButtonName(int button)
{
    const CCommand* command = ToolButtonCommand(button);
    return command ? command->tool.name : nullptr;
}
