/*
 * Writes the menu texts for rows of the command table and translates their shortcut texts into
 * Win32 accelerator keys. A text that changes at run time replaces the path's last part but keeps
 * its access key where a matching letter exists. A shortcut field may list several keys separated
 * by ';': the menu shows the first, while each one that can be read becomes an accelerator.
 */
#include "win32/MenuText.h"

#include "shell/CommandTable.h"

#include "win32/WindowsApi.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace
{
std::string LastPart(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

// A text shown as it is: a '&' would mark an access key.
std::string Literal(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += '&';
        out += c;
    }
    return out;
}

// The access key the path's last part marks, lower case; 0 for none.
char AccessKey(const std::string& last)
{
    // Stops one short of the end, so a trailing '&' marks nothing. "&Undo" gives 'u'.
    for (std::size_t i = 0; i + 1 < last.size(); ++i) {
        if (last[i] != '&')
            continue;
        if (last[i + 1] != '&')
            return static_cast<char>(std::tolower(static_cast<unsigned char>(last[i + 1])));
        // "&&" stands for a plain ampersand, so both characters are passed over.
        ++i;
    }
    return 0;
}

// "&Undo" shown as "&Undo Paste": the first letter of the literal text that is the path's access key is marked.
std::string WithAccessKey(const std::string& literal, char key)
{
    if (key == 0)
        return literal;
    for (std::size_t i = 0; i < literal.size(); ++i) {
        // In the literal text a '&' comes doubled; skipping the pair keeps the mark from landing
        // inside it.
        if (literal[i] == '&') {
            ++i;
            continue;
        }
        if (std::tolower(static_cast<unsigned char>(literal[i])) == key)
            return literal.substr(0, i) + '&' + literal.substr(i);
    }
    // No letter matches, so the text goes without an access key.
    return literal;
}
} // namespace

// With `changing` null the path's own text and mark are used. A recent slot shows its text without
// an access key.
std::string MenuItemText(const CCommand& command, const std::string* changing)
{
    std::string text;
    if (!changing)
        text = LastPart(command.path);
    else if (command.recentSlot >= 0)
        text = Literal(*changing);
    else
        text = WithAccessKey(Literal(*changing), AccessKey(LastPart(command.path)));
    if (command.shortcut) {
        // For "Ctrl+Z;Alt+Backspace" only "Ctrl+Z" appears, after the tab that sets it in the
        // right-hand column.
        const char* end = std::strchr(command.shortcut, ';');
        text += '\t';
        text += end ? std::string(command.shortcut, end) : std::string(command.shortcut);
    }
    return text;
}

// Peels modifiers off the front until the key's name remains. An unknown modifier or key gives
// nullopt.
std::optional<CAccelKey> AcceleratorKey(const std::string& portable)
{
    struct Named
    {
        const char* name;
        unsigned short key;
    };
    static constexpr Named Keys[] = {
        {"Del", VK_DELETE},   {"Ins", VK_INSERT},  {"Up", VK_UP},         {"Down", VK_DOWN},   {"Left", VK_LEFT},
        {"Right", VK_RIGHT},  {"Home", VK_HOME},   {"End", VK_END},       {"PgUp", VK_PRIOR},  {"PgDown", VK_NEXT},
        {"Return", VK_RETURN}, {"Enter", VK_RETURN}, {"Esc", VK_ESCAPE},  {"Tab", VK_TAB},     {"Space", VK_SPACE},
        {"Backspace", VK_BACK},
    };
    CAccelKey accel;
    accel.flags = FVIRTKEY;
    std::string rest = portable;
    for (;;) {
        const std::size_t plus = rest.find('+');
        // A '+' at the very end is taken as the key itself, not as a divider.
        if (plus == std::string::npos || plus + 1 == rest.size())
            break;
        const std::string modifier = rest.substr(0, plus);
        if (modifier == "Ctrl")
            accel.flags |= FCONTROL;
        else if (modifier == "Shift")
            accel.flags |= FSHIFT;
        else if (modifier == "Alt")
            accel.flags |= FALT;
        else
            return std::nullopt;
        rest = rest.substr(plus + 1);
    }
    if (rest.size() == 1 && std::isalnum(static_cast<unsigned char>(rest[0]))) {
        // Virtual key codes of letters and digits equal their upper-case ASCII codes.
        accel.key = static_cast<unsigned short>(std::toupper(static_cast<unsigned char>(rest[0])));
        return accel;
    }
    if (rest.size() >= 2 && rest[0] == 'F' && std::isdigit(static_cast<unsigned char>(rest[1]))) {
        const int n = std::atoi(rest.c_str() + 1);
        if (n >= 1 && n <= 24) {
            // The function keys are numbered in a row: "F5" is VK_F1 + 4.
            accel.key = static_cast<unsigned short>(VK_F1 + n - 1);
            return accel;
        }
    }
    for (const Named& k : Keys)
        if (rest == k.name) {
            accel.key = k.key;
            return accel;
        }
    return std::nullopt;
}

std::vector<CAccelKey> AcceleratorKeys(const char* shortcuts)
{
    std::vector<CAccelKey> keys;
    if (!shortcuts)
        return keys;
    std::string all = shortcuts;
    std::size_t start = 0;
    while (start <= all.size()) {
        std::size_t end = all.find(';', start);
        if (end == std::string::npos)
            end = all.size();
        // A piece that cannot be read is skipped, and the rest of the list still counts.
        if (auto key = AcceleratorKey(all.substr(start, end - start)))
            keys.push_back(*key);
        start = end + 1;
    }
    return keys;
}
