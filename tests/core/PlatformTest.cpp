// The system calls the program makes, through foundation/Platform, on POSIX systems and on Windows (the suite runs
// under Wine too): what a file is, a save's temporary put in place or thrown away, and a held temporary kept.
#include "foundation/Platform.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

namespace {

TEST(Platform, StatusTellsFilesFoldersAndIdentityApart)
{
    CTempFolder folder;
    // Both files have the same content and size, so only device and number can tell a from b.
    WriteFileText(folder / "a", "12345");
    WriteFileText(folder / "b", "12345");
    std::filesystem::create_directory(folder / "sub");
    CFileStatus a, again, b, sub;
    ASSERT_TRUE(StatusOfPath(folder / "a", a));
    ASSERT_TRUE(StatusOfPath(folder / "a", again));
    ASSERT_TRUE(StatusOfPath(folder / "b", b));
    ASSERT_TRUE(StatusOfPath(folder / "sub", sub));
    EXPECT_TRUE(a.regular);
    EXPECT_FALSE(a.folder);
    EXPECT_EQ(a.size, 5u);
    EXPECT_TRUE(a.device == again.device && a.number == again.number) << "one file, one identity";
    EXPECT_FALSE(a.device == b.device && a.number == b.number) << "two files, two identities";
    EXPECT_TRUE(sub.folder);
    EXPECT_FALSE(sub.regular);

    // Cleared first, so the ENOENT checked below comes from this lookup and not from an earlier
    // call.
    errno = 0;
    CFileStatus none;
    EXPECT_FALSE(StatusOfPath(folder / "missing", none));
    EXPECT_EQ(errno, ENOENT);
    // Here the parent folder is missing too, and either error code is accepted for that.
    EXPECT_FALSE(StatusOfPath(folder / "missing/deeper", none));
    EXPECT_TRUE(errno == ENOENT || errno == ENOTDIR) << errno;

    const int fd = OpenForReading(folder / "a");
    ASSERT_GE(fd, 0);
    CFileStatus opened;
    ASSERT_TRUE(StatusOfDescriptor(fd, opened));
    EXPECT_TRUE(opened.device == a.device && opened.number == a.number);
    // There are eight bytes of room for a five-byte file: the first read returns 5, and the second
    // returns 0 for end of file.
    char buffer[8];
    EXPECT_EQ(ReadDescriptor(fd, buffer, sizeof buffer), 5);
    EXPECT_EQ(ReadDescriptor(fd, buffer, sizeof buffer), 0);
    EXPECT_EQ(CloseDescriptor(fd), 0);
}

TEST(Platform, ATemporaryReplacesItsTargetOrGoesAway)
{
    CTempFolder folder;
    const std::string target = folder / "game.oob", temp = folder / "game.oob.tmp";
    WriteFileText(target, "old\n");
    // The failed round has to come first: it expects "old\n" still in the target, which the
    // successful round replaces. The second round can create the temporary again only because the
    // first one took it away.
    for (bool ok : {false, true}) {
        const int fd = CreateLockedTemporary(temp);
        ASSERT_GE(fd, 0);
        errno = 0;
        EXPECT_EQ(CreateLockedTemporary(temp), -1) << "the name is taken";
        EXPECT_EQ(errno, EEXIST);
        ASSERT_TRUE(WriteAllTo(fd, "new\n") && FlushToDisk(fd));
        // The result follows ok, so throwing the temporary away returns false even when that went
        // well. In both rounds only game.oob is left.
        EXPECT_EQ(FinishTemporary(fd, temp, target, ok), ok);
        EXPECT_EQ(ReadFileText(target), ok ? "new\n" : "old\n");
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"game.oob"});
    }
    EXPECT_TRUE(FlushFolder(folder.path));
}

TEST(Platform, OnlyATemporaryNoSaveHoldsIsRemoved)
{
    CTempFolder folder;
    WriteFileText(folder / "left", "left by a killed save");
    // The descriptor stays open across the three removals below, which keeps this file locked,
    // while nothing holds the file left.
    const int held = CreateLockedTemporary(folder / "held");
    ASSERT_GE(held, 0);
    RemoveUnlockedTemporary(folder / "left");
    RemoveUnlockedTemporary(folder / "held");
    RemoveUnlockedTemporary(folder / "missing");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"held"});
    // Finishing with false discards the temporary, so unused is never created and the folder ends
    // up empty.
    EXPECT_FALSE(FinishTemporary(held, folder / "held", folder / "unused", false));
    EXPECT_TRUE(folder.Names().empty());
}

TEST(Platform, WritableFilesAndFolders)
{
    CTempFolder folder;
    WriteFileText(folder / "file", "x");
    EXPECT_TRUE(MayWriteFile(folder / "file"));
    EXPECT_FALSE(MayWriteFile(folder / "missing"));
    EXPECT_TRUE(IsWritableFolder(folder.path));
    EXPECT_FALSE(IsWritableFolder(folder / "missing"));
    EXPECT_FALSE(IsWritableFolder(folder / "file"));
    EXPECT_TRUE(folder.Names() == std::vector<std::string>{"file"}) << "looking leaves nothing behind";

    namespace fs = std::filesystem;
    fs::permissions(folder / "file", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Kept in a variable so that write permission is given back before the test can skip or fail;
    // Windows refuses to delete a read-only file.
    const bool mayStill = MayWriteFile(folder / "file");
    fs::permissions(folder / "file", fs::perms::owner_all);
    if (mayStill)
        GTEST_SKIP() << "this user may write a read-only file (root)";
    EXPECT_FALSE(mayStill);
}

} // namespace
