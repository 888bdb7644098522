#pragma once
// Every command of the main window in one table: where it sits in the menu bar, its tool button and tool tip,
// its shortcut, what runs it and when it is enabled. The front end builds its menus, tool buttons and their
// enabling from this table alone, so an entry cannot be left unconnected.
#include <span>
#include <string>

class CMainDlg;

// The tool buttons' places, left to right; each is the place of one row of the table, which gives its name and
// tool tip, and the number of buttons is the number of rows that have one (ToolButtonCount).
enum ToolButton : int
{
    ToolNew,
    ToolNewex,
    ToolLoad,
    ToolSave,
    ToolWks,
    ToolFind,
    ToolDeploy,
    ToolEdit,
    ToolDelete,
    ToolCopy,
    ToolCut,
    ToolPaste,
    ToolPasteChild,
};

struct CToolButton
{
    // A ToolButton value, or -1 for a command without a button.
    int place = -1;
    // "New", ... "Paste child": the button's name and the name of its picture.
    const char* name = nullptr;
    const char* tip = nullptr;
};

struct CCommand
{
    // The menu path with its access keys, levels split by '/': "&File/&New/&Empty OOB". A path of one level is
    // an entry of the menu bar itself ("&About"). "&&" stands for a literal '&'.
    const char* path;
    // None: the entry is shown and does nothing yet.
    void (*run)(CMainDlg&) = nullptr;
    // None: always enabled.
    bool (*enabled)(const CMainDlg&) = nullptr;
    CToolButton tool = {};
    // Portable key names ("Ctrl+N", "Del", "Alt+Up"); none for no shortcut. Further shortcuts of the same
    // command follow after a ';' ("Ctrl+Shift+Z;Ctrl+Y").
    const char* shortcut = nullptr;
    // A separator line comes before the entry in its menu.
    bool separatorBefore = false;
    // 0 to 2 for the recent-workspace entries of the File menu; else -1.
    int recentSlot = -1;
    // For an entry whose text changes (the recent entries, Undo and Redo): the text to show now, without access
    // keys and shown as it is. None: the last part of the path.
    std::string (*text)(const CMainDlg&) = nullptr;
};

// In menu order.
std::span<const CCommand> MainCommands();
// The row of a tool button; none for another number.
const CCommand* ToolButtonCommand(int button);
// How many rows have a tool button.
int ToolButtonCount();
// A path without its access-key marks: "&File/&New/&Empty OOB" -> "File/New/Empty OOB".
std::string PlainPath(const char* path);
// The row whose plain path is plain; none if there is none.
const CCommand* FindCommand(const std::string& plain);
// "New", "Newex", ... "Paste child"; none for another number.
const char* ToolButtonName(int button);
