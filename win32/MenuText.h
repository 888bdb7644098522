#pragma once
// The texts of the menu entries built from the command table, and its shortcuts as accelerators.
#include <optional>
#include <string>
#include <vector>

struct CCommand;

// The text of the entry's menu item: its changing text (Undo, Redo: with the access key of its path; the recent
// entries: as it is, without one) or the last part of its path, then a tab and its first shortcut. UTF-8.
std::string MenuItemText(const CCommand& command, const std::string* changing);

struct CAccelKey
{
    unsigned char flags = 0; // FVIRTKEY with FCONTROL, FSHIFT, FALT
    unsigned short key = 0;  // a virtual key
};
// "Ctrl+Shift+Z" -> FVIRTKEY|FCONTROL|FSHIFT and 'Z'; none for a key name it does not know.
std::optional<CAccelKey> AcceleratorKey(const std::string& portable);
// Every shortcut of a row ("Ctrl+Shift+Z;Ctrl+Y"), those it knows.
std::vector<CAccelKey> AcceleratorKeys(const char* shortcuts);
