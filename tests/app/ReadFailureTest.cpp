// The workspace file and recent.inf: one that fails part way is taken as missing, and one that is not a
// regular file is refused without blocking.
#include "shell/RecentList.h"
#include "session/Workspace.h"

#include "../core/FailingReads.h"
#include "../core/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

TEST(ReadFailure, AWorkspaceFileThatFailsKeepsTheWorkspacesValues)
{
    CTempFolder folder;
    CWorkspace written;
    written.Title = "Campaign";
    written.OobFile = "campaign.oob";
    ASSERT_TRUE(written.SaveFile(folder / "w.txt"));
#ifndef _WIN32 // a FIFO, on a system that has them
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
#endif

    CWorkspace w;
    w.Title = "kept";
    {
        CFailingReads failing(10);
        EXPECT_FALSE(w.LoadFile(folder / "w.txt"));
    }
    EXPECT_EQ(w.Title, "kept");
    EXPECT_EQ(w.OobFile, "");
    EXPECT_FALSE(w.LoadFile(folder / "fifo")); // or a missing file
    EXPECT_EQ(w.Title, "kept");
    ASSERT_TRUE(w.LoadFile(folder / "w.txt"));
    EXPECT_EQ(w.Title, "Campaign");
    EXPECT_EQ(w.OobFile, folder / "campaign.oob") << "a bare name is read from beside the workspace file";
}

TEST(ReadFailure, ARecentListThatFailsAddsNothing)
{
    CTempFolder folder;
    std::string text;
    for (int i = 0; i < 2000; ++i)
        text += "Workspace " + std::to_string(i) + "|/home/w" + std::to_string(i) + ".txt|\n";
    WriteFileText(folder / "recent.inf", text + "</R>\n");
#ifndef _WIN32 // a FIFO, on a system that has them
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
#endif

    CRecentList list;
    list.AddFirst("kept", "/kept.txt");
    {
        CFailingReads failing(text.size() / 2);
        EXPECT_EQ(list.LoadFile(folder / "recent.inf"), 1);
    }
    EXPECT_EQ(list.Entries.Count(), 1u);
    EXPECT_EQ(list.LoadFile(folder / "fifo"), 1); // or a missing file
    EXPECT_EQ(list.Entries.Count(), 1u);
    EXPECT_EQ(list.LoadFile(folder / "recent.inf"), 0);
    EXPECT_EQ(list.Entries.Count(), 2001u);
}

} // namespace
