// Where the editor keeps its working files: beside itself when it may write there, else in the user's data folder,
// filled from the installed sample at the first start.
#include "../core/TempFolder.h"
#include "shell/WorkingFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST(WorkingFolder, UserFolderFollowsXdgDataHomeThenHome)
{
    struct Case
    {
        const char* xdg;
        const char* home;
        const char* folder;
    };
    const Case cases[] = {
        {nullptr, "/home/ann", "/home/ann/.local/share/brondel/"},
        {nullptr, "/home/ann/", "/home/ann/.local/share/brondel/"},
        {"", "/home/ann", "/home/ann/.local/share/brondel/"},
        {"/data/ann", "/home/ann", "/data/ann/brondel/"},
        {"/data/ann/", "/home/ann", "/data/ann/brondel/"},
        {"relative/data", "/home/ann", "/home/ann/.local/share/brondel/"}, // a relative value is ignored
        {"/data/ann", "", "/data/ann/brondel/"},
        {nullptr, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UserWorkingFolder(c.xdg, c.home), c.folder) << (c.xdg ? c.xdg : "(unset)") << " / " << c.home;
}

// An installed tree: prefix/bin/ (the program folder, no DATA/), prefix/share/brondel/ (the sample), and a home.
class InstalledEditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fs::create_directories(bin);
        fs::create_directories(sample);
        fs::create_directories(home);
        WriteFileText(sample + "varnet.txt", "Sorrow Hills campaign|\n");
        WriteFileText(sample + "varnet.oob", "sample oob\n");
        WriteFileText(sample + "recent.inf", "Sorrow Hills campaign|DATA/varnet.txt|\n</R>\n");
        fs::create_directories(sample + "not-a-file");
    }

    CTempFolder root;
    std::string bin = root / "usr/bin/";
    std::string sample = root / "usr/share/brondel/";
    std::string home = root / "home";
    std::string user = home + "/.local/share/brondel/";
};

TEST_F(InstalledEditor, FirstStartFillsTheUsersDataFolderFromTheSample)
{
    EXPECT_EQ(InstalledSampleFolder(bin), bin + "../share/brondel/");
    ASSERT_EQ(PrepareWorkingFolder(bin, nullptr, home), user);
    EXPECT_EQ(ReadFileText(user + "DATA/recent.inf"), "Sorrow Hills campaign|DATA/varnet.txt|\n</R>\n");
    EXPECT_EQ(ReadFileText(user + "DATA/varnet.oob"), "sample oob\n");
    EXPECT_EQ(ReadFileText(user + "DATA/varnet.txt"), "Sorrow Hills campaign|\n");
    EXPECT_FALSE(fs::exists(user + "DATA/not-a-file"));
    EXPECT_FALSE(fs::exists(bin + "DATA")) << "the program folder is left alone";
}

TEST_F(InstalledEditor, LaterStartsAndTheUsersOwnFilesAreNeverOverwritten)
{
    // A DATA/ that the user began without a recent list: only what it lacks is copied.
    fs::create_directories(user + "DATA");
    WriteFileText(user + "DATA/varnet.oob", "edited by the user\n");
    ASSERT_EQ(PrepareWorkingFolder(bin, nullptr, home), user);
    EXPECT_EQ(ReadFileText(user + "DATA/varnet.oob"), "edited by the user\n");
    EXPECT_TRUE(fs::exists(user + "DATA/varnet.txt"));

    // Once there is a recent list, a later start copies nothing, not even a file the user deleted.
    fs::remove(user + "DATA/varnet.txt");
    WriteFileText(user + "DATA/recent.inf", "</R>\n");
    ASSERT_EQ(PrepareWorkingFolder(bin, nullptr, home), user);
    EXPECT_FALSE(fs::exists(user + "DATA/varnet.txt"));
    EXPECT_EQ(ReadFileText(user + "DATA/recent.inf"), "</R>\n");
}

TEST_F(InstalledEditor, AWritableDataFolderBesideTheProgramIsUsedAsItIs)
{
    fs::create_directories(bin + "DATA");
    EXPECT_EQ(PrepareWorkingFolder(bin, nullptr, home), bin);
    EXPECT_FALSE(fs::exists(user)) << "nothing is made in the user's folder";
}

TEST_F(InstalledEditor, XdgDataHomeDecidesAndWithoutAnyUserFolderTheProgramFolderStays)
{
    const std::string xdg = root / "xdg";
    ASSERT_EQ(PrepareWorkingFolder(bin, xdg.c_str(), home), xdg + "/brondel/");
    EXPECT_TRUE(fs::exists(xdg + "/brondel/DATA/recent.inf"));
    EXPECT_EQ(PrepareWorkingFolder(bin, nullptr, ""), bin);
}

TEST_F(InstalledEditor, AReadOnlyDataFolderBesideTheProgramSendsTheFilesToTheUsersFolder)
{
    fs::create_directories(bin + "DATA");
    fs::permissions(bin + "DATA", fs::perms::owner_read | fs::perms::owner_exec);
    const std::string chosen = PrepareWorkingFolder(bin, nullptr, home);
    fs::permissions(bin + "DATA", fs::perms::owner_all);
    if (chosen == bin)
        GTEST_SKIP() << "this user may write into a read-only folder (root)";
    EXPECT_EQ(chosen, user);
    EXPECT_TRUE(fs::exists(user + "DATA/varnet.oob"));
}

} // namespace
