#include "shell/CommandTable.h"

#include "editing/AddCommands.h"
#include "editing/ClipboardCommands.h"
#include "editing/DeleteCommands.h"
#include "editing/SaveToFile.h"
#include "editing/TemplateCommands.h"
#include "editing/TreeCommands.h"
#include "editors/EditProperties.h"
#include "reports/DeployCommands.h"
#include "reports/GetData.h"
#include "reports/ReportCommands.h"
#include "shell/MainDlg.h"
#include "shell/BackupCommands.h"
#include "shell/WorkspaceCommands.h"
#include "tools/FindItem.h"
#include "tools/StructureSummaryDlg.h"

#include <string>

namespace {

using M = CMainDlg;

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

std::string UndoText(const M& m)
{
    return m.Session().UndoText();
}

std::string RedoText(const M& m)
{
    return m.Session().RedoText();
}

template <NewItemKind Kind>
void AddNextOf(M& m)
{
    AddNext(m.Session(), m.Port(), Kind);
}

template <NewItemKind Kind>
void AddChildOf(M& m)
{
    AddChild(m.Session(), m.Port(), Kind);
}

template <int Slot>
void OpenRecentSlot(M& m)
{
    OpenRecent(m.Session(), m.Port(), m.Recent, Slot);
}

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

const CCommand Commands[] = {
    {"&File/&New/&Empty OOB", [](M& m) { NewEmptyOob(m.Session(), m.Port(), m.Recent); }, nullptr, ToolNew,
     "File -> New -> Empty OOB", "Ctrl+N"},
    {"&File/&New/&Attached OOB", [](M& m) { NewAttachedOob(m.Session(), m.Port(), m.Recent); }},
    {"&File/&New/Exi&sting OOB", [](M& m) { NewExistingOob(m.Session(), m.Port(), m.Recent); }, nullptr, ToolNewex,
     "File -> New -> Existing OOB"},
    {"&File/&Load", [](M& m) { LoadWorkspace(m.Session(), m.Port(), m.Recent); }, nullptr, ToolLoad, "File -> Load",
     "Ctrl+O", true},
    {"&File/&Save", [](M& m) { SaveWorkspace(m.Session(), m.Port()); }, nullptr, ToolSave, "File -> Save", "Ctrl+S"},
    {"&File/Save &as...", [](M& m) { SaveWorkspaceAs(m.Session(), m.Port()); }},
    {"&File/&Properties", [](M& m) { WorkspaceProperties(m.Session(), m.Port()); }, nullptr, ToolWks,
     "File -> Properties", nullptr, true},
    {"&File/E&xit", [](M& m) { m.ExitProgram(); }, nullptr, -1, nullptr, nullptr, true},
    {"&File/Recent 1", OpenRecentSlot<0>, RecentFilled<0>, -1, nullptr, nullptr, true, 0, RecentText<0>},
    {"&File/Recent 2", OpenRecentSlot<1>, RecentFilled<1>, -1, nullptr, nullptr, false, 1, RecentText<1>},
    {"&File/Recent 3", OpenRecentSlot<2>, RecentFilled<2>, -1, nullptr, nullptr, false, 2, RecentText<2>},

    {"&Edit/&Undo", [](M& m) { m.Session().Undo(); }, CanUndo, -1, nullptr, "Ctrl+Z", false, -1, UndoText},
    {"&Edit/&Redo", [](M& m) { m.Session().Redo(); }, CanRedo, -1, nullptr, "Ctrl+Shift+Z;Ctrl+Y", false, -1,
     RedoText},
    {"&Edit/&Properties", [](M& m) { EditProperties(m.Session(), m.Port()); }, nullptr, ToolEdit,
     "Edit -> Properties", nullptr, true},
    {"&Edit/&Copy", [](M& m) { CopyItem(m.Session()); }, nullptr, ToolCopy, "Edit -> Copy", "Ctrl+C", true},
    {"&Edit/Cu&t", [](M& m) { CutItem(m.Session()); }, nullptr, ToolCut, "Edit -> Cut", "Ctrl+X"},
    {"&Edit/Add &next/&Unit", AddNextOf<NewItemKind::Unit>, nullptr, -1, nullptr, nullptr, true},
    {"&Edit/Add &next/&Leader", AddNextOf<NewItemKind::Leader>},
    {"&Edit/Add &next/&Supply", AddNextOf<NewItemKind::Supply>},
    {"&Edit/Add &next/St&ructure", AddNextOf<NewItemKind::Structure>},
    {"&Edit/Add &next/S&hip", AddNextOf<NewItemKind::Ship>, Ships},
    {"&Edit/Add &next/&Paste", [](M& m) { PasteNext(m.Session()); }, nullptr, ToolPaste, "Edit -> Add next -> Paste",
     "Ctrl+V", true},
    {"&Edit/Add &next/&Template", [](M& m) { AddTemplateNext(m.Session(), m.Port()); }, nullptr, -1, nullptr,
     nullptr, true},
    {"&Edit/Add &child/&Unit", AddChildOf<NewItemKind::Unit>},
    {"&Edit/Add &child/&Leader", AddChildOf<NewItemKind::Leader>},
    {"&Edit/Add &child/&Supply", AddChildOf<NewItemKind::Supply>},
    {"&Edit/Add &child/St&ructure", AddChildOf<NewItemKind::Structure>},
    {"&Edit/Add &child/S&hip", AddChildOf<NewItemKind::Ship>, Ships},
    {"&Edit/Add &child/&Paste", [](M& m) { PasteChild(m.Session()); }, nullptr, ToolPasteChild,
     "Edit -> Add child -> Paste", "Ctrl+Shift+V", true},
    {"&Edit/Add &child/&Template", [](M& m) { AddTemplateChild(m.Session(), m.Port()); }, nullptr, -1, nullptr,
     nullptr, true},
    {"&Edit/&Delete/This &item", [](M& m) { DeleteThisItem(m.Session(), m.Port()); }, nullptr, ToolDelete,
     "Edit -> Delete -> This item", "Del", true},
    {"&Edit/&Delete/&Child items", [](M& m) { DeleteChildItems(m.Session(), m.Port()); }},
    {"&Edit/&Save to file", [](M& m) { SaveItemToFile(m.Session(), m.Port()); }, nullptr, -1, nullptr, nullptr,
     true},
    {"&Edit/Save as template", [](M& m) { SaveAsTemplate(m.Session(), m.Port()); }},
    {"&Edit/&Move up", [](M& m) { MoveUp(m.Session()); }, nullptr, -1, nullptr, "Alt+Up", true},
    {"&Edit/Move do&wn", [](M& m) { MoveDown(m.Session()); }, nullptr, -1, nullptr, "Alt+Down"},

    {"&Options/Armies &summary", [](M& m) { ArmiesSummary(m.Session(), m.Port()); }},
    {"&Options/&Find item", [](M& m) { FindItem(m.Session(), m.Port()); }, nullptr, ToolFind, "Options -> Find item",
     "Ctrl+F", true},
    {"&Options/&Backup/Save OOB", [](M& m) { SaveBackup(m.Session(), m.Port()); }, nullptr, -1, nullptr, nullptr, true},
    {"&Options/&Backup/Restore OOB", [](M& m) { RestoreBackup(m.Session(), m.Port()); }},
    {"&Options/&Get data", [](M& m) { GetData(m.Session(), m.Port()); }, nullptr, -1, nullptr, nullptr, true},
    {"&Options/&Attach OOB", [](M& m) { AttachOob(m.Session(), m.Port()); }, nullptr, -1, nullptr, nullptr, true},
    {"&Options/&Save Target file", [](M& m) { SaveTargetFile(m.Session(), m.Port()); }},

    {"&Reports/&DHTML", [](M& m) { CreateReport(ReportKind::Dhtml, m.Session(), m.Port()); }},
    {"&Reports/&HTML", [](M& m) { CreateReport(ReportKind::Html, m.Session(), m.Port()); }},
    {"&Reports/&Leader", [](M& m) { CreateReport(ReportKind::Leader, m.Session(), m.Port()); }, nullptr, -1, nullptr,
     nullptr, true},
    {"&Reports/&Cost", [](M& m) { CreateReport(ReportKind::Cost, m.Session(), m.Port()); }},
    {"&Reports/&Key", [](M& m) { CreateReport(ReportKind::Key, m.Session(), m.Port()); }},
    {"&Reports/D&eploy OOB", [](M& m) { DeployOob(m.Session(), m.Port()); }, nullptr, ToolDeploy,
     "Reports -> Deploy OOB", nullptr, true},

    {"&About", [](M& m) { m.ShowAbout(); }},
};

const char* const ButtonNames[ToolButtonCount] = {
    "New", "Newex", "Load", "Save", "Wks", "Find", "Deploy", "Edit", "Delete", "Copy", "Cut", "Paste", "Paste child",
};

} // namespace

std::span<const CCommand> MainCommands()
{
    return Commands;
}

const CCommand* ToolButtonCommand(int button)
{
    for (const CCommand& c : Commands)
        if (c.toolButton >= 0 && c.toolButton == button)
            return &c;
    return nullptr;
}

std::string PlainPath(const char* path)
{
    std::string plain;
    for (const char* p = path; *p; ++p) {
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
    for (const CCommand& c : Commands)
        if (PlainPath(c.path) == plain)
            return &c;
    return nullptr;
}

const char* ToolButtonName(int button)
{
    return button >= 0 && button < ToolButtonCount ? ButtonNames[button] : nullptr;
}
