// Loading and saving an order of battle never changes it by itself, and a file that fails part way loads nothing.
#include "catalogue/Catalogue.h"
#include "foundation/LineReader.h"
#include "model/Item.h"
#include "model/OobTree.h"
#include "model/OrderOfBattle.h"

#include "FailingReads.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

namespace {

const std::string samples = BRONDEL_SAMPLES;

class OobReliability : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(catalogue.LoadFile(samples + "/varnet.inf"));
        oob.catalogue = &catalogue;
    }

    // Writes text, loads it into a new tree and saves that; the saved text.
    std::string LoadAndSave(const std::string& text)
    {
        WriteFileText(folder / "in.oob", text);
        COobTree tree;
        EXPECT_EQ(oob.LoadFile(folder / "in.oob", tree), COrderOfBattle::Loaded);
        EXPECT_TRUE(oob.SaveFile(folder / "out.oob", tree));
        return ReadFileText(folder / "out.oob");
    }

    CTempFolder folder;
    CCatalogue catalogue;
    COrderOfBattle oob;
};

std::string WithLineEnds(const std::string& text, const std::string& end)
{
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += end;
        else
            out += c;
    }
    return out;
}

TEST_F(OobReliability, EveryLineEndFormLoadsTheSameTree)
{
    const std::string original = ReadFileText(samples + "/varnet.oob");
    for (const char* end : {"\r\n", "\r\r\n", "\r"})
        EXPECT_EQ(LoadAndSave(WithLineEnds(original, end)), original) << "line end of " << std::strlen(end);
}

TEST_F(OobReliability, NamesEndingInCarriageReturnsAreStable)
{
    const std::string texts[] = {
        "3\nA Army\n\tBegin\n\tC Corps \r\r\n\t\tBegin\n\t\tU 10 3 LI MK 0 0 1 Foot\n",
        "3\nA Army\n\tBegin\n\tC \r\r\n\t\tBegin\n\t\tU 10 3 LI MK 0 0 1 Foot\n",
        "C\t\r\r\t",
        "A \r\r\r",
        "3\nA Army\r\r\r\r\n",
    };
    for (const std::string& text : texts) {
        const std::string first = LoadAndSave(text);
        EXPECT_EQ(LoadAndSave(first), first) << text;
        EXPECT_EQ(first.find('\r'), std::string::npos) << first;
    }
}

TEST_F(OobReliability, ALongLineWrittenDeeperIsCutWhenSavedNotAtEveryLoad)
{
    // Each line fits the limit as read, but is written with more tabs than it was read with.
    const std::string name(250, 'n');
    const std::string texts[] = {
        "3\nA Army\nBegin\nA " + name + "\n",
        "3\nA Army\nBegin\nU 10 3 LI MK 0 0 1 " + name.substr(0, 234) + "\n",
        // The cut falls on the blank before the name's last word.
        "3\nA Army\nBegin\nA " + name + " x\n",
    };
    for (const std::string& text : texts) {
        const std::string first = LoadAndSave(text);
        EXPECT_EQ(LoadAndSave(first), first) << text;
        for (std::size_t at = 0, end; (end = first.find('\n', at)) != std::string::npos; at = end + 1) {
            EXPECT_LE(end - at, CLineReader::MaxLine);
            EXPECT_NE(first[end - 1], ' ');
        }
    }
}

TEST_F(OobReliability, ALineCutBeforeItsNameSavesAsTheNextLoadWillSaveIt)
{
    // Leader lines that fit as read but not one tab deeper, where the cut falls before the name.
    const struct
    {
        std::string line;
        std::string saved; // after its tab
    } cases[] = {
        // On the blank after the last number: the next load writes that blank before its empty name.
        {"L " + std::string(246, 't') + " 4 5 x", "L " + std::string(246, 't') + " 4 5 "},
        // Inside a number, on its sign: a lone "-" reads as 0.
        {"L " + std::string(247, 't') + " 4 -5", "L " + std::string(247, 't') + " 4 0"},
        // Inside the type text.
        {"L " + std::string(252, 't'), "L " + std::string(251, 't')},
    };
    for (const auto& c : cases) {
        ASSERT_LE(c.line.size(), CLineReader::MaxLine);
        const std::string first = LoadAndSave("3\nA Army\nBegin\n" + c.line + "\n");
        EXPECT_EQ(first, "3\nA Army\n\tBegin\n\t" + c.saved + "\n");
        EXPECT_EQ(LoadAndSave(first), first);
    }
}

TEST_F(OobReliability, ALineEndingBeforeItsTypeOrWeaponSavesAsItWasRead)
{
    // An empty text written between two blanks would vanish on the next load and move every later field.
    const struct
    {
        const char* line;
        const char* saved;
    } cases[] = {
        {"U 10 3", "U 10 3 "},
        {"U 10 3 LI", "U 10 3 LI "},
        {"V 2 3", "V 2 3 "},
        {"G 2 3", "G 2 3 "},
    };
    for (const auto& c : cases) {
        const std::string first = LoadAndSave(std::string("3\n") + c.line + "\n");
        EXPECT_EQ(first, std::string("3\n") + c.saved + "\n");
        EXPECT_EQ(LoadAndSave(first), first);
    }
}

TEST_F(OobReliability, BlockDepthNeverOverflows)
{
    COobTree tree;
    CTreeReadState state(tree, nullptr, CInsertPosition::LastChild());
    state.depth = INT_MAX;
    EXPECT_EQ(oob.ParseTreeLine("Begin", tree, state), COrderOfBattle::BlockLine);
    EXPECT_EQ(state.depth, INT_MAX);
    EXPECT_EQ(oob.ParseTreeLine("A Deep Army", tree, state), COrderOfBattle::OtherLine);
    EXPECT_EQ(tree.FirstRoot()->Depth(), 1);
    EXPECT_EQ(oob.ParseTreeLine("End", tree, state), COrderOfBattle::BlockLine);
    EXPECT_EQ(state.depth, INT_MAX - 1);
}

TEST_F(OobReliability, AFileThatFailsPartWayLoadsNothing)
{
    std::string text = "3\n";
    for (int i = 0; i < 3000; ++i)
        text += "A Army " + std::to_string(i) + "\n\tBegin\n\tU 10 3 LI MK 0 0 1 Foot\n\tEnd\n";
    WriteFileText(folder / "big.oob", text);
    COobTree tree;
    tree.InsertLast(tree.Root(), nullptr, 0);
    const COobNode* kept = tree.FirstRoot();
    const std::size_t before = tree.NodeCount();
    {
        CFailingReads failing(70000);
        EXPECT_EQ(oob.LoadFile(folder / "big.oob", tree), COrderOfBattle::CannotOpen);
        EXPECT_EQ(tree.FirstRoot(), kept);
        EXPECT_EQ(tree.NodeCount(), before);

        COobNode* parent = tree.FirstRoot();
        EXPECT_EQ(oob.LoadSection(folder / "big.oob", tree, parent, CInsertPosition::LastChild(), 0),
                  COrderOfBattle::CannotOpen);
        EXPECT_EQ(tree.NodeCount(), before);

        CCatalogue other;
        other.programFolder = "/program/";
        EXPECT_FALSE(other.LoadFile(samples + "/varnet.inf")) << "with an error at once";
        EXPECT_EQ(other.keys.Count(), 0u);
        EXPECT_EQ(other.programFolder, "/program/");
    }
    EXPECT_EQ(oob.LoadFile(folder / "big.oob", tree), COrderOfBattle::Loaded);
    EXPECT_EQ(tree.NodeCount(), before + 3000u * 2u);
}

TEST_F(OobReliability, ACatalogueThatFailsPartWayLoadsNothing)
{
    const std::string text = ReadFileText(samples + "/varnet.inf");
    ASSERT_GT(text.size(), 600u);
    CFailingReads failing(text.size() / 2);
    CCatalogue other;
    EXPECT_FALSE(other.LoadFile(samples + "/varnet.inf"));
    EXPECT_EQ(other.keys.Count() + other.types.Count() + other.classes.Count(), 0u);
}

} // namespace
