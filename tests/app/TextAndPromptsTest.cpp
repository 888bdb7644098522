// Display text conversion, path pieces and the parse prompts asked through the port.
#include "AppFixture.h"
#include "catalogue/TypeEntry.h"
#include "foundation/DisplayText.h"
#include "foundation/FilePaths.h"
#include "ui/PortParsePrompts.h"
#include "ui/UnitClassDlg.h"

namespace {

TEST(DisplayText, ValidUtf8ShowsAsItIsAndOtherBytesAsWindows1252)
{
    struct Case
    {
        std::string bytes;
        std::string shown;
    };
    // One bad sequence sends the whole text through Windows-1252, byte by byte: E2 82 lacks its
    // third byte, so E2 shows as U+00E2 and 82 as U+201A.
    const Case cases[] = {
        {"Plain name", "Plain name"},
        {"M\xC3\xBCller", "M\xC3\xBCller"},                  // UTF-8 ü
        {"M\xFCller", "M\xC3\xBCller"},                      // Windows-1252 ü
        {"\x80 and \x9F", "\xE2\x82\xAC and \xC5\xB8"},      // € and Ÿ
        {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"}, // unassigned: the control characters
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                    // an overlong form is not UTF-8
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},    // nor is a surrogate
        {"\xE2\x82", "\xC3\xA2\xE2\x80\x9A"},                // nor a cut sequence
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DisplayText(c.bytes), c.shown) << c.bytes;
    EXPECT_TRUE(IsValidUtf8("\xF0\x9F\x98\x80"));
    // These four bytes have the right form but would encode U+110000.
    EXPECT_FALSE(IsValidUtf8("\xF4\x90\x80\x80")) << "above U+10FFFF";
}

TEST(DisplayText, EveryByteRoundTripsThroughDisplayAndStore)
{
    for (int b = 1; b < 256; ++b) {
        // Between two ASCII letters a byte from 0x80 up cannot be part of a UTF-8 sequence, so
        // these go through Windows-1252, the five unassigned ones included. The loop starts at 1
        // and leaves the zero byte out.
        std::string bytes = "x" + std::string(1, static_cast<char>(b)) + "y";
        EXPECT_EQ(StoredText(DisplayText(bytes), bytes), bytes) << b;
    }
}

TEST(DisplayText, TypedNamesShowAgainTheSameWay)
{
    struct Case
    {
        const char* what;
        std::string shown;    // what the user typed (UTF-8)
        std::string original; // what the field held
        std::string stored;
    };
    // Text that still shows like the original keeps the original bytes. New text becomes
    // Windows-1252 unless the original held UTF-8 beyond ASCII, a character has no byte there, or
    // the result would read as UTF-8: U+00C3 and U+00A9 would become C3 A9, which shows as one
    // accented e.
    const Case cases[] = {
        {"untouched 1252 name", "M\xC3\xBCller", "M\xFCller", "M\xFCller"},
        {"untouched UTF-8 name", "M\xC3\xBCller", "M\xC3\xBCller", "M\xC3\xBCller"},
        {"ASCII stays ASCII", "New name", "M\xFCller", "New name"},
        {"typed into a 1252 file", "K\xC3\xB6nig", "M\xFCller", "K\xF6nig"},
        {"typed into an ASCII name", "K\xC3\xB6nig", "Old", "K\xF6nig"},
        {"typed into a UTF-8 name", "K\xC3\xB6nig", "M\xC3\xBCller", "K\xC3\xB6nig"},
        {"no 1252 byte for it", "\xD0\x96ukov", "Old", "\xD0\x96ukov"},
        {"1252 bytes that would read as UTF-8", "\xC3\x83\xC2\xA9", "Old", "\xC3\x83\xC2\xA9"},
    };
    for (const Case& c : cases) {
        std::string stored = StoredText(c.shown, c.original);
        EXPECT_EQ(stored, c.stored) << c.what;
        // Whatever encoding was chosen, the stored bytes must show what was typed.
        EXPECT_EQ(DisplayText(stored), c.shown) << c.what << ": shows again the same way";
    }
}

TEST(FilePaths, NamesAreCutAtEitherSeparatorAndBareNamesHaveNoFolder)
{
    EXPECT_EQ(FileNamePart("C:\\work\\east.txt"), "east.txt");
    EXPECT_EQ(FileNamePart("/home/u/west.txt"), "west.txt");
    EXPECT_EQ(FileNamePart("mixed/a\\b.txt"), "b.txt");
    EXPECT_EQ(FileNamePart("plain.txt"), "plain.txt");
    EXPECT_EQ(FileNamePart("/folder/"), "");
    // The folder keeps its last separator, so a file name can be appended directly.
    EXPECT_EQ(FolderPart("/opt/brondel/brondel"), "/opt/brondel/");
    EXPECT_EQ(FolderPart("brondel"), "");
    // Both separators count on every platform. Dots are refused when they are the whole name, so
    // "..hidden" and "a..b.oob" pass.
    for (const char* bad : {"", ".", "..", "../x.oob", "a/b.oob", "a\\b.oob", "/abs.oob"})
        EXPECT_FALSE(IsBareFileName(bad)) << bad;
    for (const char* good : {"reserve.oob", "..hidden", "a..b.oob", "with space.oob"})
        EXPECT_TRUE(IsBareFileName(good)) << good;
}

TEST(FileFilter, SplitsDescriptionAndPatternPairs)
{
    auto pairs = SplitFileFilter("Unit Picture Files (units.bmp)|units.bmp|Bitmap Files (*.bmp)|*.bmp|");
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].first, "Unit Picture Files (units.bmp)");
    EXPECT_EQ(pairs[0].second, "units.bmp");
    EXPECT_EQ(pairs[1].second, "*.bmp");
    EXPECT_TRUE(SplitFileFilter("").empty());
    // A description without a pattern makes no pair and is dropped.
    EXPECT_TRUE(SplitFileFilter("Lonely").empty());
    EXPECT_EQ(SplitFileFilter("A|*.a").at(0).second, "*.a") << "a missing last bar is tolerated";
}

TEST(UserPortShorthands, BoxesTheProgramUses)
{
    CScriptedPort port;
    // The same question is queued twice with different answers, so the two calls below also show
    // that answers are given in order.
    port.ExpectQuestion("Q?", "Ask", true);
    port.ExpectQuestion("Q?", "Ask", false);
    port.ExpectNote("N", "Note");
    port.ExpectError("E");
    // In a folder that does not exist, so no user finds it not writable.
    port.ExpectError("Error while saving the file /no-such-folder/x!");
    port.ExpectStop("Error during the process!", "Warning");
    EXPECT_TRUE(port.Ask("Q?", "Ask"));
    EXPECT_FALSE(port.Ask("Q?", "Ask"));
    port.Inform("N", "Note");
    port.ShowError("E");
    port.ReportWriteError("/no-such-folder/x");
    port.ReportCatalogueError();
    EXPECT_TRUE(port.Done());
    // Shown keeps the boxes in the order they came, with kind, caption and text.
    EXPECT_EQ(port.Shown.front(), "Message Ask: Q?");
}

TEST(ParsePrompts, WarningsAndTheUnitClassQuestionGoThroughThePort)
{
    CScriptedPort port;
    CPortParsePrompts prompts(port);
    port.ExpectWarning("Entry : U 1 2 ZZ\nUknown unit type : [ZZ]");
    prompts.Warning("Entry : U 1 2 ZZ\nUknown unit type : [ZZ]");
    struct Case
    {
        void (*answer)(CUnitClassDlg&);
        std::uint8_t code;
    };
    // Closing the dialog without a choice gives 1, the same code as infantry, so the parser has a
    // class to go on with.
    const Case cases[] = {
        {[](CUnitClassDlg& d) { d.OnInfantry(); }, 1},
        {[](CUnitClassDlg& d) { d.OnCavalry(); }, 2},
        {[](CUnitClassDlg& d) { d.OnArtillery(); }, 3},
        {[](CUnitClassDlg& d) { d.OnClose(); }, 1},
    };
    for (const Case& c : cases) {
        // The answer runs inside SelectUnitClass below, so it may refer to the case of this pass.
        port.ExpectDialog<CUnitClassDlg>([&](CUnitClassDlg& d) {
            EXPECT_EQ(d.Line, "U 1 2 ZZ");
            EXPECT_STREQ(CUnitClassDlg::Caption, "Select unit class");
            EXPECT_STREQ(CUnitClassDlg::Prompt, "Please select unit class for the new type of unit");
            c.answer(d);
        });
        EXPECT_EQ(prompts.SelectUnitClass("U 1 2 ZZ"), c.code);
    }
    EXPECT_TRUE(port.Done());
}

class LoadPrompts : public CAppTest
{
};

TEST_F(LoadPrompts, LoadingAnOobWithAnUnknownTypeAsksThroughThePort)
{
    StageSamples();
    // The samples must be in place first, as this replaces one of them, and the file must be ready
    // before the workspace is loaded.
    WriteWholeFile(Data("varnet.oob"), "3\nU 10 3 QQ MK 0 0 1 Odd Foot\nU 8 3 QQ MK 0 0 1 Second Odd Foot\n");
    StartMain();
    port.ExpectQuestion("Do you want to load an existing workspace?", "Load", true);
    port.ExpectOpenFile(Data("varnet.txt"));
    ExpectPropsAccept();
    // The order of these answers is the order of parsing: the unknown type is reported, its class
    // is asked for, and then the weapon is looked up for the new type. All three concern the first
    // unit line.
    port.ExpectWarning("Entry : U 10 3 QQ MK 0 0 1 Odd Foot\nUknown unit type : [QQ]");
    port.ExpectDialog<CUnitClassDlg>([](CUnitClassDlg& d) { d.OnCavalry(); });
    port.ExpectWarning("Entry : U 10 3 QQ MK 0 0 1 Odd Foot\nUknown weapon type : [MK] for unit type [QQ]");
    LoadWorkspace(main->Session(), port, main->Recent);
    ASSERT_NE(main->Session().Tree().FirstRoot(), nullptr);
    EXPECT_EQ(main->Session().Tree().NodeCount(), 2u) << "the second line finds the created type and weapon";
    // Code 2 is the cavalry answer given above, now kept with the new type.
    EXPECT_EQ(main->Session().Catalogue()->types.First()->data->classCode, 2);
}

} // namespace
