// A name is kept in the form its line reads back in: blanks tidied as reading tidies them, and cut to the room the
// line leaves at its depth.
#include "model/NameLine.h"

#include "catalogue/Catalogue.h"
#include "foundation/DisplayText.h"
#include "foundation/LineReader.h"
#include "foundation/Platform.h"
#include "model/Item.h"
#include "model/OobTree.h"
#include "model/OrderOfBattle.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

class NameLine : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(catalogue.LoadFile(std::string(BRONDEL_SAMPLES) + "/varnet.inf"));
        oob.catalogue = &catalogue;
        // A structure key without a blank after it: a blank at the start of a name then stays.
        auto key = std::make_unique<CKeyEntry>();
        key->itemKind = 8;
        key->group = 5;
        key->key = "K";
        catalogue.keys.InsertFirst(std::move(key));
    }
    void TearDown() override { std::remove(path.c_str()); }

    // The name that `line` (an item line) gets back after a save and a load with the item `level` levels deep.
    std::string SavedAndRead(const std::string& line, const std::string& name, int level)
    {
        COobTree tree;
        std::vector<std::string> lines;
        for (int d = 0; d < level; ++d)
            lines.insert(lines.end(), {"B Brigade", "Begin"});
        lines.push_back(line);
        oob.LoadFromList(tree, nullptr, CInsertPosition::LastChild(), lines);
        COobNode* node = tree.FirstRoot();
        while (node && node->FirstChild())
            node = node->FirstChild();
        if (!node || node->Depth() != level + 1)
            return "(not at its depth)";
        std::unique_ptr<CItem> named = node->Item()->Clone();
        named->name = name;
        tree.ReplaceItem(node, std::move(named));
        std::string text = "3\n";
        oob.WriteTree(text, tree, nullptr);
        std::ofstream(path, std::ios::binary) << text;
        COobTree read;
        if (oob.LoadFile(path, read) != COrderOfBattle::Loaded)
            return "(not loaded)";
        node = read.FirstRoot();
        while (node && node->FirstChild())
            node = node->FirstChild();
        return node ? node->Item()->name : "(none)";
    }

    CCatalogue catalogue;
    COrderOfBattle oob;
    const std::string path = ::testing::TempDir() + "names-" + std::to_string(CurrentProcessId()) + ".oob";
};

TEST_F(NameLine, AStoredNameReadsBackAsItIs)
{
    const std::string longAscii(300, 'a');
    std::string longUtf8;
    for (int i = 0; i < 200; ++i)
        longUtf8 += "\xc3\xa9";
    struct Case
    {
        const char* line; // the item, its name aside
        std::string name;
        int level;
        std::string tidy; // TidyName, where the case shows it
    };
    const Case cases[] = {
        {"U 10 3 LI MK 0 0 1 x", "Two  Blanks  Army", 0, "Two Blanks Army"},
        {"U 10 3 LI MK 0 0 1 x", "  leading and trailing \t ", 2, "leading and trailing"},
        {"U 10 3 LI MK 0 0 1 x", "tab\tand\r\nbreak", 0, "tab and break"},
        {"U 10 3 LI MK 0 0 1 x", " \t ", 0, ""},
        {"U 10 3 LI MK 0 0 1 x", longAscii, 0, longAscii},
        {"U 10 3 LI MK 0 0 1 x", longAscii, 8, longAscii},
        {"U 10 3 LI MK 0 0 1 x", longUtf8, 3, longUtf8},
        {"U 10 3 LI MK 0 0 1 x", std::string(230, 'b') + "      c", 0, std::string(230, 'b') + " c"},
        {"L LG 4 0 x", "Colonel   Ada  ", 1, "Colonel Ada"},
        {"S 4 0 x", "\tMule  train", 1, "Mule train"},
        {"A x", "  First   Army ", 0, "First Army"},
        {"A x", longAscii, 0, longAscii},
        {"K x", "  Guard  ", 1, " Guard"},
        {"B x", std::string(260, 'c') + "  ", 8, std::string(260, 'c')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " named \"" + c.name.substr(0, 40) + "\" at level " +
                     std::to_string(c.level));
        COobTree probe;
        oob.LoadFromList(probe, nullptr, CInsertPosition::LastChild(), {c.line});
        ASSERT_NE(probe.FirstRoot(), nullptr);
        const CItem& item = *probe.FirstRoot()->Item();
        EXPECT_EQ(TidyName(item, c.name), c.tidy);
        const std::string stored = ReadBackName(item, c.name, c.level);
        EXPECT_EQ(SavedAndRead(c.line, stored, c.level), stored);
        EXPECT_EQ(ReadBackName(item, stored, c.level), stored) << "a stored name stays as it is";
        if (stored != c.tidy) {
            // Cut: the line is as long as a line is read, and no longer; a UTF-8 name keeps whole characters.
            std::string line(static_cast<std::size_t>(c.level), '\t');
            std::unique_ptr<CItem> named = item.Clone();
            named->name = stored;
            named->FormatLine(line);
            EXPECT_LE(line.size(), CLineReader::MaxLine);
            EXPECT_GT(line.size() + 2, CLineReader::MaxLine);
            EXPECT_EQ(IsValidUtf8(stored), IsValidUtf8(c.tidy));
            EXPECT_EQ(c.tidy.compare(0, stored.size(), stored), 0);
        }
    }
}

TEST_F(NameLine, TheCutIsNamedInCharactersAsShown)
{
    EXPECT_EQ(NameCutText(std::string(3, '\xe9')),
              "The name is too long for its line in the order of battle file: it is cut to its first 3 characters.");
    EXPECT_EQ(NameCutText("\xc3\xa9\xc3\xa9"),
              "The name is too long for its line in the order of battle file: it is cut to its first 2 characters.");
}

} // namespace
