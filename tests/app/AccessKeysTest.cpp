#include "shell/CommandTable.h"
#include "ui/AccessKeys.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

TEST(AccessKeys, EachCaptionTakesAFreeWordStartThenAnyFreeCharacter)
{
    const std::vector<std::string> got =
        WithAccessKeys({"Cancel", "Reset", "Accept", "Cost", "Cost modifier", "Name", "...", "Show \"Stregth Points\""});
    const std::vector<std::string> want = {"&Cancel", "&Reset", "&Accept", "C&ost", "Cost &modifier",
                                           "&Name", "...", "&Show \"Stregth Points\""};
    EXPECT_EQ(got, want);
}

TEST(AccessKeys, KeysGivenOrTakenAreKeptAndAvoided)
{
    // "&Search" keeps its key; "Goto" may not take 'g' (taken by the window), nor 's'.
    EXPECT_EQ(WithAccessKeys({"Goto", "&Search", "Stop"}, "g"), (std::vector<std::string>{"G&oto", "&Search", "S&top"}));
    // A literal ampersand is never a key, nor what follows it.
    EXPECT_EQ(WithAccessKeys({"A&&B"}), (std::vector<std::string>{"&A&&B"}));
    EXPECT_EQ(WithAccessKeys({"a", "A"}), (std::vector<std::string>{"&a", "A"}));
}

TEST(AccessKeys, KeysAreReadAndRemoved)
{
    EXPECT_EQ(AccessKeyOf("Exi&sting OOB"), 's');
    EXPECT_EQ(AccessKeyOf("Fish && &Chips"), 'c');
    EXPECT_EQ(AccessKeyOf("No key"), 0);
    EXPECT_EQ(WithoutAccessKey("Fish && &Chips"), "Fish & Chips");
}

namespace
{
// The entries of the menu bar beyond the menu the program was designed with.
const std::set<std::string> AddedEntries = {
    "Edit/Undo",        "Edit/Redo",  "Edit/Move up", "Edit/Move down", "Options/Update from spreadsheet...",
    "Reports/Spreadsheet (CSV)...", "Reports/Data (JSON)...",
};

std::string Parent(const std::string& plain)
{
    const std::size_t cut = plain.rfind('/');
    return cut == std::string::npos ? std::string() : plain.substr(0, cut);
}

std::string LastLevel(const char* path)
{
    const std::string p = path;
    const std::size_t cut = p.rfind('/');
    return cut == std::string::npos ? p : p.substr(cut + 1);
}
} // namespace

TEST(AccessKeys, EveryAddedMenuEntryHasAKeyThatNoOtherEntryOfItsMenuHas)
{
    // Keys of every entry (and submenu) of each menu.
    std::map<std::string, std::multiset<char>> keys;
    std::set<std::string> seenMenus;
    for (const CCommand& c : MainCommands()) {
        const std::string plain = PlainPath(c.path);
        keys[Parent(plain)].insert(AccessKeyOf(LastLevel(c.path)));
        // Submenus on the way ("Add &next") count once each.
        std::string path = c.path;
        for (std::size_t cut = path.rfind('/'); cut != std::string::npos && cut > 0; cut = path.rfind('/', cut - 1)) {
            const std::string menu = path.substr(0, cut);
            if (seenMenus.insert(PlainPath(menu.c_str())).second)
                keys[Parent(PlainPath(menu.c_str()))].insert(AccessKeyOf(LastLevel(menu.c_str())));
        }
    }
    std::size_t found = 0;
    for (const CCommand& c : MainCommands()) {
        const std::string plain = PlainPath(c.path);
        if (!AddedEntries.count(plain))
            continue;
        ++found;
        const char key = AccessKeyOf(LastLevel(c.path));
        EXPECT_NE(key, 0) << plain;
        EXPECT_EQ(keys[Parent(plain)].count(key), 1u) << plain << " shares its access key";
    }
    EXPECT_EQ(found, AddedEntries.size());
}
