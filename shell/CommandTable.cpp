#include "shell/CommandTable.h"

#include "shell/MainDlg.h"

#include <string>

namespace {

using M = CMainDlg;

bool Ships(const M& m)
{
    return m.ShipCommandsEnabled();
}

template <int Slot>
void OpenRecent(M& m)
{
    m.OpenRecent(Slot);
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
    {"&File/&New/&Empty OOB", [](M& m) { m.NewEmptyOob(); }, nullptr, ToolNew, "File -> New -> Empty OOB", "Ctrl+N"},
    {"&File/&New/&Attached OOB", [](M& m) { m.NewAttachedOob(); }},
    {"&File/&New/Exi&sting OOB", [](M& m) { m.NewExistingOob(); }, nullptr, ToolNewex, "File -> New -> Existing OOB"},
    {"&File/&Load", [](M& m) { m.LoadWorkspace(); }, nullptr, ToolLoad, "File -> Load", "Ctrl+O", true},
    {"&File/&Save", [](M& m) { m.SaveWorkspace(); }, nullptr, ToolSave, "File -> Save", "Ctrl+S"},
    {"&File/Save &as...", [](M& m) { m.SaveWorkspaceAs(); }},
    {"&File/&Properties", [](M& m) { m.WorkspaceProperties(); }, nullptr, ToolWks, "File -> Properties", nullptr,
     true},
    {"&File/E&xit", [](M& m) { m.ExitProgram(); }, nullptr, -1, nullptr, nullptr, true},
    {"&File/Recent 1", OpenRecent<0>, RecentFilled<0>, -1, nullptr, nullptr, true, 0, RecentText<0>},
    {"&File/Recent 2", OpenRecent<1>, RecentFilled<1>, -1, nullptr, nullptr, false, 1, RecentText<1>},
    {"&File/Recent 3", OpenRecent<2>, RecentFilled<2>, -1, nullptr, nullptr, false, 2, RecentText<2>},

    {"&Edit/&Properties", nullptr, nullptr, ToolEdit, "Edit -> Properties"},
    {"&Edit/&Copy", nullptr, nullptr, ToolCopy, "Edit -> Copy", nullptr, true},
    {"&Edit/Cu&t", nullptr, nullptr, ToolCut, "Edit -> Cut"},
    {"&Edit/Add &next/&Unit", nullptr, nullptr, -1, nullptr, nullptr, true},
    {"&Edit/Add &next/&Leader"},
    {"&Edit/Add &next/&Supply"},
    {"&Edit/Add &next/St&ructure"},
    {"&Edit/Add &next/S&hip", nullptr, Ships},
    {"&Edit/Add &next/&Paste", nullptr, nullptr, ToolPaste, "Edit -> Add next -> Paste", nullptr, true},
    {"&Edit/Add &next/&Template", nullptr, nullptr, -1, nullptr, nullptr, true},
    {"&Edit/Add &child/&Unit"},
    {"&Edit/Add &child/&Leader"},
    {"&Edit/Add &child/&Supply"},
    {"&Edit/Add &child/St&ructure"},
    {"&Edit/Add &child/S&hip", nullptr, Ships},
    {"&Edit/Add &child/&Paste", nullptr, nullptr, ToolPasteChild, "Edit -> Add child -> Paste", nullptr, true},
    {"&Edit/Add &child/&Template", nullptr, nullptr, -1, nullptr, nullptr, true},
    {"&Edit/&Delete/This &item", nullptr, nullptr, ToolDelete, "Edit -> Delete -> This item", nullptr, true},
    {"&Edit/&Delete/&Child items"},
    {"&Edit/&Save to file", nullptr, nullptr, -1, nullptr, nullptr, true},
    {"&Edit/Save as template"},

    {"&Options/Armies &summary"},
    {"&Options/&Find item", nullptr, nullptr, ToolFind, "Options -> Find item", nullptr, true},
    {"&Options/&Backup/Save OOB", [](M& m) { m.SaveBackup(); }, nullptr, -1, nullptr, nullptr, true},
    {"&Options/&Backup/Restore OOB", [](M& m) { m.RestoreBackup(); }},
    {"&Options/&Get data", nullptr, nullptr, -1, nullptr, nullptr, true},
    {"&Options/&Attach OOB", [](M& m) { m.AttachOob(); }, nullptr, -1, nullptr, nullptr, true},
    {"&Options/&Save Target file"},

    {"&Reports/&DHTML"},
    {"&Reports/&HTML"},
    {"&Reports/&Leader", nullptr, nullptr, -1, nullptr, nullptr, true},
    {"&Reports/&Cost"},
    {"&Reports/&Key"},
    {"&Reports/D&eploy OOB", nullptr, nullptr, ToolDeploy, "Reports -> Deploy OOB", nullptr, true},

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
