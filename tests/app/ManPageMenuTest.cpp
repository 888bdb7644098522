// brondel(1) lists the menus: every entry of each menu of the command table is named in its menu's paragraph.
#include "foundation/ReadableFile.h"
#include "shell/CommandTable.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

namespace {

// The page's paragraphs that start with ".TP" and ".B <menu>", by menu.
std::map<std::string, std::string> MenuParagraphs(const std::string& page)
{
    std::map<std::string, std::string> menus;
    std::istringstream in(page);
    std::string line, menu;
    bool tagged = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == '.' && line.rfind(".B ", 0) != 0) {
            tagged = line == ".TP";
            menu.clear();
            continue;
        }
        if (tagged && line.rfind(".B ", 0) == 0) {
            menu = line.substr(3);
            menus[menu];
            tagged = false;
            continue;
        }
        if (!menu.empty())
            menus[menu] += line + "\n";
    }
    return menus;
}

TEST(ManPageMenu, EveryEntryOfEveryMenuIsNamedInItsParagraph)
{
    std::string page;
    ReadFailure why;
    ASSERT_TRUE(ReadWholeFile(std::string(BRONDEL_FIXTURES) + "/../../man/brondel.1", page, why));
    const std::map<std::string, std::string> menus = MenuParagraphs(page);
    for (const CCommand& command : MainCommands()) {
        if (command.recentSlot >= 0)
            continue; // the page speaks of "the three most recently used workspaces"
        const std::string plain = PlainPath(command.path);
        const std::size_t slash = plain.find('/');
        const std::string menu = plain.substr(0, slash);
        ASSERT_TRUE(menus.count(menu)) << "no paragraph for the menu " << menu;
        if (slash == std::string::npos)
            continue;
        std::string entry = plain.substr(slash + 1);
        entry = entry.substr(0, entry.find('/'));
        if (entry.size() > 3 && entry.compare(entry.size() - 3, 3, "...") == 0)
            entry.resize(entry.size() - 3);
        // A line break of the page may fall inside the entry's name.
        std::string text = menus.at(menu);
        for (char& c : text)
            if (c == '\n')
                c = ' ';
        EXPECT_NE(text.find(entry), std::string::npos) << plain << " is not named under " << menu;
    }
}

} // namespace
