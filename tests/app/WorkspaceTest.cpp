#include "foundation/LineReader.h"
#include "session/Workspace.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

std::string Written(const CWorkspace& w)
{
    std::string out;
    w.WriteRecord(out, 3);
    return out;
}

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

TEST(Workspace, LineCases)
{
    struct Case
    {
        std::string line5;
        int flag;
        std::string file;
    };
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
    EXPECT_EQ(w.BitmapFiles[5], "");
}

TEST(Workspace, SaveAndLoadFiles)
{
    char name[] = "/tmp/brondel-workspace-XXXXXX";
    close(mkstemp(name));
    CWorkspace w;
    w.Title = "Saved";
    ASSERT_TRUE(w.SaveFile(name));
    EXPECT_EQ(w.name, name);
    CWorkspace back;
    ASSERT_TRUE(back.LoadFile(name));
    EXPECT_EQ(back.Title, "Saved");
    std::remove(name);

    CWorkspace missing;
    missing.Title = "kept";
    EXPECT_FALSE(missing.LoadFile("/nonexistent/brondel/ws.txt"));
    EXPECT_EQ(missing.Title, "kept");
    EXPECT_FALSE(w.SaveFile("/nonexistent/brondel/ws.txt")) << "a failed write is reported";
}

} // namespace
