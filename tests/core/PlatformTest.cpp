// The system calls the program makes, through foundation/Platform, on POSIX systems and on Windows (the suite runs
// under Wine too): what a file is, a save's temporary put in place or thrown away, a held temporary kept, and the
// advisory locks of lock files with the names and times they record.
#include "foundation/Platform.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

namespace {

// Tests the Platform functions on real files, checking both what a call returns and what it leaves
// on disk. Each test works in a CTempFolder of its own, so the tests share no files. A descriptor
// runs through most of them: an open, create or lock call yields it, content is read or written
// through it, and the call that finishes or removes the file takes it back together with the path.
// Failure shows as -1 or false, and where the reason matters errno or an out-parameter tells it.
TEST(Platform, StatusTellsFilesFoldersAndIdentityApart)
{
    CTempFolder folder;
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

    // Cleared first, so the ENOENT expected below must come from the failing call and not from an
    // earlier one.
    errno = 0;
    CFileStatus none;
    EXPECT_FALSE(StatusOfPath(folder / "missing", none));
    EXPECT_EQ(errno, ENOENT);
    // Here the parent folder is absent too, and either code counts as "not there".
    EXPECT_FALSE(StatusOfPath(folder / "missing/deeper", none));
    EXPECT_TRUE(errno == ENOENT || errno == ENOTDIR) << errno;

    const int fd = OpenForReading(folder / "a");
    ASSERT_GE(fd, 0);
    CFileStatus opened;
    ASSERT_TRUE(StatusOfDescriptor(fd, opened));
    // The identity read through a descriptor equals the one read through the path, so a caller can
    // tell whether a path still names the file it has open.
    EXPECT_TRUE(opened.device == a.device && opened.number == a.number);
    char buffer[8];
    EXPECT_EQ(ReadDescriptor(fd, buffer, sizeof buffer), 5);
    // The first read took all 5 bytes although the buffer holds 8, so this one stands at the end
    // of the file and gives 0, which is different from the -1 of an error.
    EXPECT_EQ(ReadDescriptor(fd, buffer, sizeof buffer), 0);
    EXPECT_EQ(CloseDescriptor(fd), 0);
}

TEST(Platform, ATemporaryReplacesItsTargetOrGoesAway)
{
    CTempFolder folder;
    const std::string target = folder / "game.oob", temp = folder / "game.oob.tmp";
    WriteFileText(target, "old\n");
    // The failing round comes first, while the target still holds "old\n" to compare with. The
    // second round can create the temporary only if the first one freed its name.
    for (bool ok : {false, true}) {
        const int fd = CreateLockedTemporary(temp);
        ASSERT_GE(fd, 0);
        errno = 0;
        EXPECT_EQ(CreateLockedTemporary(temp), -1) << "the name is taken";
        EXPECT_EQ(errno, EEXIST);
        ASSERT_TRUE(WriteAllTo(fd, "new\n") && FlushToDisk(fd));
        // The result tells whether the target was replaced, so with ok false it is false even
        // though nothing went wrong: the temporary is thrown away as asked.
        EXPECT_EQ(FinishTemporary(fd, temp, target, ok), ok);
        EXPECT_EQ(ReadFileText(target), ok ? "new\n" : "old\n");
        // The full list shows that the temporary's name is gone after both outcomes.
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"game.oob"});
    }
    EXPECT_TRUE(FlushFolder(folder.path));
}

TEST(Platform, OnlyATemporaryNoSaveHoldsIsRemoved)
{
    CTempFolder folder;
    WriteFileText(folder / "left", "left by a killed save");
    const int held = CreateLockedTemporary(folder / "held");
    ASSERT_GE(held, 0);
    // Three cases in a row: a file without a lock is removed, one whose lock is still held through
    // a descriptor stays, and a name that does not exist passes without harm.
    RemoveUnlockedTemporary(folder / "left");
    RemoveUnlockedTemporary(folder / "held");
    RemoveUnlockedTemporary(folder / "missing");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"held"});
    // With ok false the held temporary is dropped and "unused" is not created, which leaves the
    // folder empty.
    EXPECT_FALSE(FinishTemporary(held, folder / "held", folder / "unused", false));
    EXPECT_TRUE(folder.Names().empty());
}

TEST(Platform, TellsWritableFilesAndFoldersAndLeavesNothingBehind)
{
    CTempFolder folder;
    WriteFileText(folder / "file", "x");
    EXPECT_TRUE(MayWriteFile(folder / "file"));
    EXPECT_FALSE(MayWriteFile(folder / "missing"));
    EXPECT_TRUE(IsWritableFolder(folder.path));
    EXPECT_FALSE(IsWritableFolder(folder / "missing"));
    EXPECT_FALSE(IsWritableFolder(folder / "file"));
    // Comparing the whole list would reveal a probe file that one of the checks above had made and
    // not removed.
    EXPECT_TRUE(folder.Names() == std::vector<std::string>{"file"}) << "looking leaves nothing behind";

    namespace fs = std::filesystem;
    fs::permissions(folder / "file", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The answer is kept in a variable so that the permissions are put back before the test can
    // skip or fail; the folder's clean-up then meets an ordinary file.
    const bool mayStill = MayWriteFile(folder / "file");
    fs::permissions(folder / "file", fs::perms::owner_all);
    if (mayStill)
        GTEST_SKIP() << "this user may write a read-only file (root)";
    EXPECT_FALSE(mayStill);
}

// Two descriptors conflict even in one process, so two editors in one test see each other.
TEST(Platform, AFileLockKeepsOthersOutUntilItsHolderRemovesIt)
{
    CTempFolder folder;
    const std::string path = folder / ".ws.txt.brondel-lock";
    EXPECT_FALSE(IsFileLockHeld(path)) << "no file, no holder";
    // Starts as the opposite of what is expected, so the check below proves that TakeFileLock set
    // it.
    bool held = true;
    const int fd = TakeFileLock(path, held);
    ASSERT_GE(fd, 0);
    EXPECT_FALSE(held);
    EXPECT_TRUE(IsFileLockHeld(path));
    EXPECT_EQ(TakeFileLock(path, held), -1);
    EXPECT_TRUE(held) << "a second taker learns that someone holds it";

    // A shorter record leaves nothing of the longer one before it; others can read it while it is locked.
    ASSERT_TRUE(ReplaceLockedContent(fd, "user someone with a long name\n"));
    // The first record has 30 bytes and this one 8, so without a cut to the new length 22 old
    // bytes would follow "user al\n".
    ASSERT_TRUE(ReplaceLockedContent(fd, "user al\n"));
    EXPECT_EQ(ReadFileText(path), "user al\n");
    EXPECT_TRUE(IsFileLockHeld(path)) << "looking does not take it away";

    // Removing the file also gives up the lock: the name is free afterwards, and the next taker
    // makes a new file there.
    RemoveLockedFile(fd, path);
    EXPECT_TRUE(folder.Names().empty());
    EXPECT_FALSE(IsFileLockHeld(path));
    const int again = TakeFileLock(path, held);
    EXPECT_GE(again, 0) << "free once its holder let go";
    RemoveLockedFile(again, path);
}

// The lock is the hold on the file, not the file's existence. A record left by a holder that is
// gone does not block the next taker, who gets the old text unchanged and must replace it.
TEST(Platform, ALockFileNobodyHoldsIsTakenOver)
{
    CTempFolder folder;
    const std::string path = folder / "left";
    WriteFileText(path, "user ghost\nprocess 99999\n");
    EXPECT_FALSE(IsFileLockHeld(path));
    bool held = true;
    const int fd = TakeFileLock(path, held);
    ASSERT_GE(fd, 0);
    EXPECT_FALSE(held);
    EXPECT_EQ(ReadFileText(path), "user ghost\nprocess 99999\n") << "the record is the taker's to replace";
    RemoveLockedFile(fd, path);

    // Set to true again so that the false below comes from this call. The -1 alone is ambiguous:
    // only the flag tells a caller whether someone has the lock or it could not be made at all.
    held = true;
    EXPECT_EQ(TakeFileLock(folder / "no-folder/lock", held), -1);
    EXPECT_FALSE(held) << "a lock that cannot be made is not someone else's";
}

// On POSIX, removing a name takes write permission on the folder, not on the file, so a left lock
// file of mode 0440 need not block its name for good. What counts is the outcome: a lock that is
// held and whose record can be written.
TEST(Platform, ALockFileThisUserMayNotWriteGivesWayToANewOne)
{
    SKIP_ON_WINDOWS("a read-only file cannot be removed there");
    CTempFolder folder;
    const std::string path = folder / "left";
    WriteFileText(path, "user ghost\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    bool held = true;
    const int fd = TakeFileLock(path, held);
    ASSERT_GE(fd, 0);
    EXPECT_FALSE(held);
    EXPECT_TRUE(IsFileLockHeld(path));
    EXPECT_TRUE(ReplaceLockedContent(fd, "user me\n"));
    EXPECT_EQ(ReadFileText(path), "user me\n");
    RemoveLockedFile(fd, path);
    EXPECT_TRUE(folder.Names().empty());
}

// Only a plain file, or nothing, at a lock's name is taken: whatever else is there is refused as held by someone
// nobody can name, and nothing is written into it.
TEST(Platform, ALockIsTakenOnlyWhereAPlainFileOrNothingIs)
{
    CTempFolder folder;
    const std::string lock = folder / ".w.txt.brondel-lock", other = folder / "w.oob";
    WriteFileText(other, "3\nA Army\n");
    struct CCase
    {
        const char* name;
        bool posixOnly;
        // Puts the obstacle at the lock's name. The other file is what the links lead to, and its
        // text must survive.
        void (*plant)(const std::string& lock, const std::string& other);
    };
    const CCase cases[] = {
        {"a folder", false, [](const std::string& l, const std::string&) { std::filesystem::create_directory(l); }},
        {"a hard link to another file", true,
         [](const std::string& l, const std::string& o) { std::filesystem::create_hard_link(o, l); }},
        {"a symbolic link to another file", true,
         [](const std::string& l, const std::string& o) { std::filesystem::create_symlink(o, l); }},
    };
    for (const CCase& c : cases) {
#ifdef _WIN32
        if (c.posixOnly)
            continue;
#endif
        c.plant(lock, other);
        bool held = false, foreign = false;
        // Refusal sets both flags: held because the lock is not to be had, foreign because there
        // is no holder's record to show.
        EXPECT_LT(TakeFileLock(lock, held, &foreign), 0) << c.name;
        EXPECT_TRUE(held && foreign) << c.name;
        // In the two link cases a record written at the lock's name would land in this file, so
        // its unchanged text shows that nothing was written through the link.
        EXPECT_EQ(ReadFileText(other), "3\nA Army\n") << c.name;
        // Takes away only the empty folder or the link itself, since remove does not follow
        // symbolic links; the next case finds the name free and the other file still there.
        std::filesystem::remove(lock);
    }
    // Both flags now start true, so a successful take has to clear them.
    bool held = true, foreign = true;
    const int fd = TakeFileLock(lock, held, &foreign);
    EXPECT_GE(fd, 0);
    EXPECT_FALSE(held || foreign);
    CFileStatus status;
    ASSERT_TRUE(StatusOfDescriptor(fd, status));
    // A file just made has one name. A hard link such as the one planted above would show at least
    // two.
    EXPECT_EQ(status.links, 1u);
    RemoveLockedFile(fd, lock);
}

// A writer can put a file's modification time back; its change time moves on.
TEST(Platform, AnInPlaceChangeWithItsTimePutBackMovesTheChangeTime)
{
    CTempFolder folder;
    const std::string path = folder / "a";
    WriteFileText(path, "12345");
    CFileStatus before, after;
    ASSERT_TRUE(StatusOfPath(path, before));
    const auto time = std::filesystem::last_write_time(path);
    // File systems keep change times in steps of the system's tick.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Again five bytes, and the time is put back below, so neither size nor modification time
    // shows the rewrite; the change time is the only sign left.
    WriteFileText(path, "54321");
    std::filesystem::last_write_time(path, time);
    ASSERT_TRUE(StatusOfPath(path, after));
    EXPECT_EQ(after.size, before.size);
#ifndef _WIN32
    // Wine sets a file's time in whole seconds.
    EXPECT_EQ(after.modified, before.modified);
#endif
    EXPECT_NE(after.changed, before.changed);
}

#ifndef _WIN32
TEST(Platform, AResolvedPathLeadsThroughLinksToTheFileAndItsFolder)
{
    CTempFolder folder;
    std::filesystem::create_directory(folder / "real");
    WriteFileText(folder / "real/w.txt", "x");
    std::filesystem::create_directory_symlink(folder / "real", folder / "linked");
    std::filesystem::create_symlink(folder / "real/w.txt", folder / "w.txt");
    // The expected path is resolved as well, because the temporary folder's own path may lead
    // through a link, and a path put together by hand would then differ.
    const std::string real = ResolvedPath(folder / "real/w.txt");
    EXPECT_EQ(ResolvedPath(folder / "w.txt"), real);
    EXPECT_EQ(ResolvedPath(folder / "linked/w.txt"), real);
    EXPECT_EQ(ResolvedPath(folder / "linked/../real/w.txt"), real);
    EXPECT_EQ(ResolvedPath(folder / "linked/new.txt"), ResolvedPath(folder / "real") + "/new.txt")
        << "a file not there yet keeps its name in its folder's resolved name";
}
#endif

// The held file is renamed away and another file takes its name. RemoveLockedFile gets both
// descriptor and path, and it must not delete whatever the path names now when that is no longer
// the file it holds.
TEST(Platform, ARemovedLockLeavesANewFileOfItsNameAlone)
{
    SKIP_ON_WINDOWS("a file that is open cannot be renamed away there");
    CTempFolder folder;
    const std::string path = folder / "lock";
    bool held = false;
    const int fd = TakeFileLock(path, held);
    ASSERT_GE(fd, 0);
    std::filesystem::rename(path, folder / "moved");
    WriteFileText(path, "someone else's");
    RemoveLockedFile(fd, path);
    EXPECT_EQ(ReadFileText(path), "someone else's");
}

TEST(Platform, NamesTheUserAndComputerAndWritesTheLocalTime)
{
    EXPECT_FALSE(CurrentUserName().empty());
    EXPECT_FALSE(ComputerName().empty());
    const std::int64_t noon = 1797681600; // 2026-12-19 12:00 UTC, within a day of it in every time zone
    const std::string text = LocalTimeText(noon);
    // "2026-12-DD HH:MM" (no std::regex: g++ 12 draws a false uninitialised-use warning from it)
    ASSERT_EQ(text.size(), 16u) << text;
    EXPECT_TRUE(text.starts_with("2026-12-18 ") || text.starts_with("2026-12-19 ") || text.starts_with("2026-12-20 "))
        << text;
    // The date takes positions 0 to 9 and a space 10, so the hour is at 11 and 12, the colon at 13
    // and the minute at 14 and 15.
    const auto digit = [&](std::size_t i) { return text[i] >= '0' && text[i] <= '9'; };
    EXPECT_TRUE(digit(11) && digit(12) && text[13] == ':' && digit(14) && digit(15)) << text;
    // The chosen time is a multiple of 60, so 59 seconds later is still the same minute and 60
    // seconds later is the next one.
    EXPECT_EQ(LocalTimeText(noon + 59), text) << "minutes, no seconds";
    EXPECT_NE(LocalTimeText(noon + 60), text);
}

} // namespace
