/*
 * Puts the workspace record through its text form and through files. Written turns a CWorkspace
 * into text and Read parses text into a fresh one, so a test can compare exact lines or send a
 * record there and back. A workspace's name decides how paths are written and read, because files
 * in its own folder are stored by bare name; tests about that set name before reading. The last
 * test asks PathRefusal which paths the text form cannot hold.
 */
#include "foundation/LineReader.h"
#include "session/Workspace.h"
#include "tests/support/TempPath.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

// The 3 is an indentation that the record must ignore; the fresh workspace test shows it by
// expecting lines that start without blanks.
std::string Written(const CWorkspace& w)
{
    std::string out;
    w.WriteRecord(out, 3);
    return out;
}

// The workspace read into has no name, so a relative path such as file.oob stays as it stands in
// the text. Tests that need paths resolved set name and call ReadRecord themselves.
CWorkspace Read(const std::string& text)
{
    CWorkspace w;
    CLineReader in;
    in.SetText(text);
    w.ReadRecord(in);
    return w;
}

TEST(Workspace, FreshWorkspaceIsWrittenAsFourEmptyValuesAndSixEmptyBitmaps)
{
    CWorkspace w;
    EXPECT_EQ(w.Kind(), RecordKind::Workspace);
    // The four values are title, order of battle, backup and target, in that order.
    std::string expected = "|\n|\n|\n|\n";
    for (int i = 0; i < 6; ++i)
        expected += "0|empty|\n";
    EXPECT_EQ(Written(w), expected) << "indentation is ignored";
}

TEST(Workspace, WriteThenReadReproducesEveryField)
{
    CWorkspace w;
    w.Title = "East front 1862";
    w.OobFile = "/data/east.oob";
    w.BackupFile = "";
    w.TargetFile = "/data/game target.inf";
    for (int s = 0; s < 6; ++s) {
        w.BitmapFlags[s] = static_cast<std::uint8_t>(s % 2);
        w.BitmapFiles[s] = "pic" + std::to_string(s) + ".bmp";
    }
    std::string text = Written(w);
    CWorkspace back = Read(text);
    EXPECT_EQ(Written(back), text);
    EXPECT_EQ(back.TargetFile, "/data/game target.inf");
    EXPECT_EQ(back.BitmapFlags[1], 1);
}

TEST(Workspace, BitmapLinesReadFlagAndFileAndATitleStopsAtABar)
{
    struct Case
    {
        std::string line5;
        int flag;
        std::string file;
    };
    // The fifth line of the text holds the first bitmap. An empty flag field leaves the file empty
    // too, a flag that is no number counts as 0, and a tab separates like a bar. The last row has
    // no closing separator, so the line end closes the name.
    for (const Case& c : {Case{"1|units.bmp|", 1, "units.bmp"}, Case{"|units.bmp|", 0, ""},
                          Case{"x|units.bmp|", 0, "units.bmp"}, Case{"1\tunits.bmp", 1, "units.bmp"}}) {
        CWorkspace w = Read("T|\nO|\n|\nG|\n" + c.line5 + "\n");
        EXPECT_EQ(w.BitmapFlags[0], c.flag) << c.line5;
        EXPECT_EQ(w.BitmapFiles[0], c.file) << c.line5;
    }
    CWorkspace bar = Read("East | West|\n");
    EXPECT_EQ(bar.Title, "East ") << "a title cannot hold a bar";
}

TEST(Workspace, ShortFileReadsMissingLinesAsEmptyValues)
{
    CWorkspace w = Read("Title|\r\nfile.oob|\r\n");
    EXPECT_EQ(w.Title, "Title");
    EXPECT_EQ(w.OobFile, "file.oob");
    EXPECT_EQ(w.TargetFile, "");
    EXPECT_EQ(w.BitmapFlags[5], 0);
    // A missing line gives an empty string, not the word empty that a fresh workspace writes.
    EXPECT_EQ(w.BitmapFiles[5], "");
}

TEST(Workspace, SaveAndLoadFiles)
{
    CTempPath file("workspace.txt");
    const std::string& name = file.path;
    CWorkspace w;
    w.Title = "Saved";
    ASSERT_TRUE(w.SaveFile(name));
    EXPECT_EQ(w.name, name);
    CWorkspace back;
    ASSERT_TRUE(back.LoadFile(name));
    EXPECT_EQ(back.Title, "Saved");

    CWorkspace missing;
    // A failed load must leave the fields as they were, so a value is set beforehand to be found
    // again.
    missing.Title = "kept";
    EXPECT_FALSE(missing.LoadFile("/nonexistent/brondel/ws.txt"));
    EXPECT_EQ(missing.Title, "kept");
    EXPECT_FALSE(w.SaveFile("/nonexistent/brondel/ws.txt")) << "a failed write is reported";
}

TEST(Workspace, FilesBesideTheWorkspaceFileAreNamedRelativeToIt)
{
    struct Case
    {
        const char* inMemory; // as the program holds it
        const char* inFile;   // as the workspace /games/east/ws.txt writes it
    };
    // A drive path, the word empty and an empty string come back unchanged instead of being joined
    // to the folder. For the bitmap slot the last row looks for two bars in a row, so an emptied
    // slot is written with nothing between them.
    const Case cases[] = {
        {"/games/east/east.oob", "east.oob"},
        {"/games/east/sub/east.oob", "/games/east/sub/east.oob"}, // only files right beside it
        {"/games/other/east.oob", "/games/other/east.oob"},
        {"C:\\games\\east.oob", "C:\\games\\east.oob"},
        {"empty", "empty"},
        {"", ""},
    };
    for (const Case& c : cases) {
        CWorkspace w;
        w.name = "/games/east/ws.txt";
        w.OobFile = c.inMemory;
        w.BitmapFiles[2] = c.inMemory;
        const std::string text = Written(w);
        EXPECT_NE(text.find(std::string("\n") + c.inFile + "|\n"), std::string::npos) << c.inMemory;
        EXPECT_NE(text.find(std::string("|") + c.inFile + "|\n"), std::string::npos) << c.inMemory;

        CWorkspace back;
        // The name has to be set before ReadRecord, because east.oob becomes /games/east/east.oob
        // only with the folder taken from it.
        back.name = w.name;
        CLineReader in;
        in.SetText(text);
        back.ReadRecord(in);
        EXPECT_EQ(back.OobFile, c.inMemory);
        EXPECT_EQ(back.BitmapFiles[2], c.inMemory);
    }
    // A relative name with a folder part counts from the workspace's folder too.
    CWorkspace moved;
    moved.name = "/copy/DATA/ws.txt";
    CLineReader in;
    in.SetText("T|\nsub/a.oob|\n|\nvarnet.inf|\n");
    moved.ReadRecord(in);
    EXPECT_EQ(moved.OobFile, "/copy/DATA/sub/a.oob");
    EXPECT_EQ(moved.TargetFile, "/copy/DATA/varnet.inf");
    EXPECT_EQ(moved.BackupFile, "");
}

} // namespace

namespace {

// A path of n characters outside the workspace's folder, so it is written as it stands.
std::string PathOf(std::size_t n)
{
    // The folder part has 11 characters and the ending 4, so n - 15 letters fill the rest: 254
    // gives 239. An n below 15 would wrap round in the unsigned subtraction.
    return "/elsewhere/" + std::string(n - 15, 'p') + ".oob";
}

TEST(Workspace, PathsTheFileCannotReadBackAreRefusedWithTheReason)
{
    const std::string folder = "/games/varnet/";
    struct Case
    {
        const char* what;
        std::function<void(CWorkspace&)> set;
        std::string refusal; // empty: the workspace keeps every path
    };
    const std::string longest = PathOf(254), tooLong = PathOf(255);
    // This path leads back to the workspace's folder, yet its text has further folder parts, so it
    // is written whole: 14 + 300 + 4 + 5 = 323 characters.
    const std::string beside = folder + std::string(300, 'b') + "/../" + "x.oob";
    // The limit counts what is written before the closing bar. On a bitmap line the flag and its
    // bar take two characters, which leaves 254 - 2 = 252 for the path. A file beside the
    // workspace counts by its bare name: 250 letters and .oob make 254, which still fits.
    const Case cases[] = {
        {"a path of 254 characters", [&](CWorkspace& w) { w.OobFile = longest; }, ""},
        {"one more", [&](CWorkspace& w) { w.TargetFile = tooLong; },
         "The path " + tooLong + " is longer than the 254 characters a workspace file can hold."},
        {"a bitmap line holds its flag first", [&](CWorkspace& w) {
             w.BitmapFlags[5] = 1;
             w.BitmapFiles[5] = PathOf(253);
         },
         "The path " + PathOf(253) + " is longer than the 252 characters a workspace file can hold."},
        {"a bitmap path that fits", [&](CWorkspace& w) {
             w.BitmapFlags[5] = 1;
             w.BitmapFiles[5] = PathOf(252);
         },
         ""},
        {"a long path beside the workspace file is written by its bare name",
         [&](CWorkspace& w) { w.OobFile = folder + std::string(250, 'n') + ".oob"; }, ""},
        {"a long path elsewhere is not", [&](CWorkspace& w) { w.BackupFile = beside; },
         "The path " + beside + " is longer than the 254 characters a workspace file can hold."},
        {"a bar", [](CWorkspace& w) { w.BackupFile = "/a|b.oob"; },
         "The path /a|b.oob holds \"|\", which a workspace file cannot hold."},
        {"a bar at the end", [](CWorkspace& w) { w.BitmapFiles[0] = "/units.bmp|"; },
         "The path /units.bmp| holds \"|\", which a workspace file cannot hold."},
        {"a tab", [](CWorkspace& w) { w.TargetFile = "/a\tb.inf"; },
         "The path /a\tb.inf holds a tab, which a workspace file cannot hold."},
        {"a line end", [](CWorkspace& w) { w.OobFile = "/a\nb.oob"; },
         "The path /a\nb.oob holds a line end, which a workspace file cannot hold."},
        {"blanks in and after a path stay", [](CWorkspace& w) { w.OobFile = "/a b.oob "; }, ""},
    };
    for (const Case& c : cases) {
        CWorkspace w;
        w.name = folder + "w.txt";
        w.OobFile = folder + "w.oob";
        w.TargetFile = folder + "w.inf";
        c.set(w);
        EXPECT_EQ(w.PathRefusal(), c.refusal) << c.what;
        // Only accepted paths have to survive the round trip, so a refused one is not written.
        if (!c.refusal.empty())
            continue;
        CWorkspace back;
        back.name = w.name;
        CLineReader in;
        in.SetText(Written(w));
        back.ReadRecord(in);
        EXPECT_EQ(back.OobFile, w.OobFile) << c.what;
        EXPECT_EQ(back.BitmapFiles, w.BitmapFiles) << c.what;
    }
}

} // namespace
