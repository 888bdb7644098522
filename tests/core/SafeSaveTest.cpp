#include "foundation/SafeSave.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

struct CRefusedTarget
{
    const char* what;
    // Makes the thing at path; false when this system or user cannot make it (the case is then skipped).
    bool (*make)(const std::string& path);
};

const CRefusedTarget refusedTargets[] = {
    {"FIFO", [](const std::string& p) { return ::mkfifo(p.c_str(), 0600) == 0; }},
    {"folder", [](const std::string& p) { return ::mkdir(p.c_str(), 0700) == 0; }},
    // A copy of /dev/null's node, so a save that got through would replace only the copy.
    {"character device", [](const std::string& p) { return ::mknod(p.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; }},
    {"symlink to a FIFO", [](const std::string& p) {
         return ::mkfifo((p + "-fifo").c_str(), 0600) == 0 && ::symlink((p + "-fifo").c_str(), p.c_str()) == 0;
     }},
};

TEST(SafeSave, RefusesATargetThatIsNotARegularFile)
{
    for (const CRefusedTarget& c : refusedTargets) {
        CTempFolder folder;
        const std::string target = folder / "target";
        if (!c.make(target))
            continue; // mknod needs root
        struct stat before;
        ASSERT_EQ(::stat(target.c_str(), &before), 0) << c.what;
        errno = 0;
        EXPECT_FALSE(SaveFileSafely(target, "text\n")) << c.what;
        EXPECT_EQ(errno, EINVAL) << c.what;
        EXPECT_TRUE(SaveTargetIsNotRegular(target)) << c.what;
        struct stat after;
        ASSERT_EQ(::stat(target.c_str(), &after), 0) << c.what;
        EXPECT_EQ(after.st_ino, before.st_ino) << c.what;
        EXPECT_EQ(after.st_mode, before.st_mode) << c.what;
        for (const std::string& name : folder.Names())
            EXPECT_EQ(name.find(SaveTemporaryTag), std::string::npos) << c.what << ": " << name;
    }
}

TEST(SafeSave, ASymlinkIsFollowedAndStaysALink)
{
    struct CCase
    {
        const char* what;
        const char* linkText; // where "link" points, from the folder
        bool targetExists;
    };
    const CCase cases[] = {
        {"relative", "file", true},
        {"through a second link", "link2", true},
        {"into a subfolder", "sub/file", true},
        {"dangling: the file is made", "file", false},
    };
    for (const CCase& c : cases) {
        CTempFolder folder;
        ::mkdir((folder / "sub").c_str(), 0700);
        if (c.targetExists) {
            WriteFileText(folder / "file", "old\n");
            WriteFileText(folder / "sub/file", "old\n");
        }
        ::symlink("file", (folder / "link2").c_str());
        ASSERT_EQ(::symlink(c.linkText, (folder / "link").c_str()), 0);
        ASSERT_TRUE(SaveFileSafely(folder / "link", "new\n")) << c.what;
        struct stat st;
        ASSERT_EQ(::lstat((folder / "link").c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode)) << c.what;
        EXPECT_EQ(ReadFileText(folder / "link"), "new\n") << c.what;
        const std::string named = std::string(c.linkText) == "sub/file" ? "sub/file" : "file";
        EXPECT_EQ(ReadFileText(folder / named), "new\n") << c.what;
    }
}

TEST(SafeSave, KeepsTheOldFilesModeOwnerAndGroup)
{
    CTempFolder folder;
    const std::string file = folder / "file";
    WriteFileText(file, "old\n");
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    // Root can give the file any owner; another user can give it one of its own groups.
    uid_t owner = ::getuid();
    gid_t group = ::getgid();
    if (::geteuid() == 0) {
        owner = 12345;
        group = 23456;
    } else {
        gid_t groups[64];
        int n = ::getgroups(64, groups);
        for (int i = 0; i < n; ++i)
            if (groups[i] != group)
                group = groups[i];
    }
    ASSERT_EQ(::chown(file.c_str(), owner, group), 0);
    ASSERT_TRUE(SaveFileSafely(file, "new\n"));
    struct stat st;
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(st.st_uid, owner);
    EXPECT_EQ(st.st_gid, group);
    EXPECT_EQ(ReadFileText(file), "new\n");
}

TEST(SafeSave, ANewFileTakesTheUmaskWhichStaysAsItWas)
{
    CTempFolder folder;
    const mode_t previous = ::umask(027);
    ASSERT_TRUE(SaveFileSafely(folder / "new", "text\n"));
    EXPECT_EQ(::umask(previous), 027u);
    struct stat st;
    ASSERT_EQ(::stat((folder / "new").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(SafeSave, StaleTemporariesGoOnTheNextSaveHeldOnesStay)
{
    CTempFolder folder;
    const std::string file = folder / "game.oob";
    const std::string tag = SaveTemporaryTag;
    WriteFileText(file + tag + "AbCd12", "left by a killed save");
    WriteFileText(file + tag + "held01", "a save running now");
    WriteFileText(folder / ("other.oob" + tag + "AbCd12"), "another file's");
    WriteFileText(file + tag + "toolong7", "not a name a save makes");
    const int held = ::open((file + tag + "held01").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    ASSERT_TRUE(SaveFileSafely(file, "new\n"));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"game.oob", "game.oob" + tag + "held01",
                                                         "game.oob" + tag + "toolong7", "other.oob" + tag + "AbCd12"}));
    ::close(held);
    ASSERT_TRUE(SaveFileSafely(file, "newer\n"));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"game.oob", "game.oob" + tag + "toolong7",
                                                         "other.oob" + tag + "AbCd12"}));
    EXPECT_EQ(ReadFileText(file), "newer\n");
}

TEST(SafeSave, FailuresLeaveTheOldFileAndNoTemporary)
{
    CTempFolder folder;
    EXPECT_FALSE(SaveFileSafely("", "x"));
    EXPECT_FALSE(SaveFileSafely(folder / "missing-folder/file", "x"));
    EXPECT_EQ(errno, ENOENT);
    EXPECT_TRUE(folder.Names().empty());
}

TEST(SafeSave, PiecesAreWrittenInOrderAndAProducerThatGivesUpKeepsTheOldFile)
{
    CTempFolder folder;
    const std::string target = folder / "export.csv";
    ASSERT_TRUE(SaveFileSafely(target, "old\n"));
    EXPECT_TRUE(SaveFileInPieces(target, [](const CSavePieceSink& write) {
        return write("a,b\r\n") && write("") && write(std::string(3 << 20, 'x')) && write("\r\n");
    }));
    EXPECT_EQ(ReadFileText(target), "a,b\r\n" + std::string(3 << 20, 'x') + "\r\n");

    EXPECT_FALSE(SaveFileInPieces(target, [](const CSavePieceSink& write) { return write("half") && false; }));
    EXPECT_EQ(ReadFileText(target), "a,b\r\n" + std::string(3 << 20, 'x') + "\r\n");
    EXPECT_EQ(folder.Names(), std::vector<std::string>({"export.csv"}));
}

} // namespace
