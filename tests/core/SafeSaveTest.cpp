/*
 * Saves files in the three ways offered, as one text, in pieces from a producer and streamed
 * through CSafeSave, and checks that the target holds either the old text or the whole new one.
 * New text goes to a temporary beside the target, named after it with SaveTemporaryTag and six
 * more characters, and takes the target's place when complete. A refused save returns false with
 * the reason in errno, and the folder's list of names then shows whether a temporary stayed
 * behind. A CSafeSave is filled, then finished; destroying it unfinished gives the save up.
 */
#include "foundation/SafeSave.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include "foundation/Platform.h"

#include <cerrno>
#include <filesystem>
#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace {

// One row of the table below: a thing that can stand at a path and that a save must refuse to
// replace.
struct CRefusedTarget
{
    const char* what;
    // Makes the thing at path; false when this system or user cannot make it (the case is then skipped).
    bool (*make)(const std::string& path);
};

// A rename over a FIFO or a device would put a plain file in its place, and opening a FIFO for
// writing can wait for a reader that never comes. So these targets have to be refused before
// anything is opened or renamed.
const CRefusedTarget refusedTargets[] = {
    {"folder", [](const std::string& p) { return std::filesystem::create_directory(p); }},
#ifndef _WIN32
    {"FIFO", [](const std::string& p) { return ::mkfifo(p.c_str(), 0600) == 0; }},
    // A copy of /dev/null's node, so a save that got through would replace only the copy.
    {"character device", [](const std::string& p) { return ::mknod(p.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; }},
    {"symlink to a FIFO", [](const std::string& p) {
         // The FIFO gets a name of its own and the link at p leads to it, so the check has to
         // judge what the link points to, not the link.
         return ::mkfifo((p + "-fifo").c_str(), 0600) == 0 && ::symlink((p + "-fifo").c_str(), p.c_str()) == 0;
     }},
#endif
};

// Holds the file open as a running save holds its temporary.
class CHeldLikeASave
{
public:
    explicit CHeldLikeASave(const std::string& path)
    {
#ifdef _WIN32
        // Sharing for reading only means that nobody else can open the file for writing or delete
        // it while this handle is open.
        handle = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        held = handle != INVALID_HANDLE_VALUE;
#else
        fd = ::open(path.c_str(), O_RDONLY);
        // An flock belongs to the open file description, so this one conflicts with a lock tried
        // through another open of the same file, even within this process.
        held = fd >= 0 && ::flock(fd, LOCK_EX) == 0;
#endif
    }
    ~CHeldLikeASave() { Release(); }
    // Called by the test and again by the destructor. Resetting the member after closing makes the
    // second call do nothing, where a second close could hit a descriptor that has been reused
    // since.
    void Release()
    {
#ifdef _WIN32
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
        handle = INVALID_HANDLE_VALUE;
#else
        if (fd >= 0)
            ::close(fd);
        fd = -1;
#endif
    }
    // Tells whether the constructor got its hold. Release leaves it as it is, so it does not show
    // whether the file is still held.
    bool held = false;

private:
#ifdef _WIN32
    HANDLE handle = INVALID_HANDLE_VALUE;
#else
    int fd = -1;
#endif
};

TEST(SafeSave, RefusesATargetThatIsNotARegularFile)
{
    for (const CRefusedTarget& c : refusedTargets) {
        CTempFolder folder;
        const std::string target = folder / "target";
        if (!c.make(target))
            continue; // mknod needs root
        // Number, mode and kind are taken before and after the refused save; if all three match,
        // the thing was not replaced by a new file.
        CFileStatus before;
        ASSERT_TRUE(StatusOfPath(target, before)) << c.what;
        errno = 0;
        EXPECT_FALSE(SaveFileSafely(target, "text\n")) << c.what;
        EXPECT_EQ(errno, EINVAL) << c.what;
        EXPECT_TRUE(SaveTargetIsNotRegular(target)) << c.what;
        CFileStatus after;
        ASSERT_TRUE(StatusOfPath(target, after)) << c.what;
        EXPECT_EQ(after.number, before.number) << c.what;
        EXPECT_EQ(after.mode, before.mode) << c.what;
        EXPECT_EQ(after.folder, before.folder) << c.what;
        // Looks for the tag in each name instead of comparing the whole list, because the case
        // with the link has a second entry, the FIFO itself.
        for (const std::string& name : folder.Names())
            EXPECT_EQ(name.find(SaveTemporaryTag), std::string::npos) << c.what << ": " << name;
    }
}

// Links, permissions, owners and the umask are POSIX matters.
#ifndef _WIN32
TEST(SafeSave, ASymlinkIsFollowedAndStaysALink)
{
    struct CCase
    {
        const char* what;
        const char* linkText; // where "link" points, from the folder
        bool targetExists;
    };
    // A link's text counts from the link's own folder, not from the current directory. In the
    // second case link leads to link2 and that to file, so a save that followed one step only
    // would put a plain file in link2's place.
    const CCase cases[] = {
        {"relative", "file", true},
        {"through a second link", "link2", true},
        {"into a subfolder", "sub/file", true},
        {"dangling: the file is made", "file", false},
    };
    for (const CCase& c : cases) {
        CTempFolder folder;
        ::mkdir((folder / "sub").c_str(), 0700);
        // In the dangling case neither file is made, so the save has to create the one the link
        // names.
        if (c.targetExists) {
            WriteFileText(folder / "file", "old\n");
            WriteFileText(folder / "sub/file", "old\n");
        }
        ::symlink("file", (folder / "link2").c_str());
        ASSERT_EQ(::symlink(c.linkText, (folder / "link").c_str()), 0);
        ASSERT_TRUE(SaveFileSafely(folder / "link", "new\n")) << c.what;
        struct stat st;
        // lstat describes the link itself. stat would follow it and report a regular file even
        // where the link is intact.
        ASSERT_EQ(::lstat((folder / "link").c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode)) << c.what;
        EXPECT_EQ(ReadFileText(folder / "link"), "new\n") << c.what;
        // The first, second and fourth cases all end at "file"; only the third ends in the
        // subfolder.
        const std::string named = std::string(c.linkText) == "sub/file" ? "sub/file" : "file";
        EXPECT_EQ(ReadFileText(folder / named), "new\n") << c.what;
    }
}

TEST(SafeSave, KeepsTheOldFilesModeOwnerAndGroup)
{
    CTempFolder folder;
    const std::string file = folder / "file";
    WriteFileText(file, "old\n");
    // Mode 0640 differs from both 0600 and 0644, so neither a private temporary's mode nor the
    // common default would pass for the kept one.
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    // Root can give the file any owner; another user can give it one of its own groups.
    uid_t owner = ::getuid();
    gid_t group = ::getgid();
    if (::geteuid() == 0) {
        // chown takes plain numbers, so no account with these ids has to exist.
        owner = 12345;
        group = 23456;
    } else {
        gid_t groups[64];
        // With more than 64 groups this gives -1, the loop below does not run, and the user's
        // current group is used.
        int n = ::getgroups(64, groups);
        for (int i = 0; i < n; ++i)
            if (groups[i] != group)
                group = groups[i];
    }
    ASSERT_EQ(::chown(file.c_str(), owner, group), 0);
    ASSERT_TRUE(SaveFileSafely(file, "new\n"));
    struct stat st;
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The mask keeps the permission bits and drops the file type, which st_mode holds as well.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(st.st_uid, owner);
    EXPECT_EQ(st.st_gid, group);
    EXPECT_EQ(ReadFileText(file), "new\n");
}

TEST(SafeSave, ANewFileTakesTheUmaskWhichStaysAsItWas)
{
    CTempFolder folder;
    // A new file asks for 0666, and 0666 without the bits of 027 is the 0640 expected below.
    const mode_t previous = ::umask(027);
    ASSERT_TRUE(SaveFileSafely(folder / "new", "text\n"));
    // The umask can be read only by setting it, so this one call checks that the save left 027 in
    // place and restores the earlier value for the rest of the process.
    EXPECT_EQ(::umask(previous), 027u);
    struct stat st;
    ASSERT_EQ(::stat((folder / "new").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

#endif

TEST(SafeSave, StaleTemporariesGoOnTheNextSaveHeldOnesStay)
{
    CTempFolder folder;
    const std::string file = folder / "game.oob";
    // A save's temporary is the target's name, this tag and six characters. "AbCd12" and "held01"
    // fit that; "toolong7" has eight and must be left alone.
    const std::string tag = SaveTemporaryTag;
    WriteFileText(file + tag + "AbCd12", "left by a killed save");
    WriteFileText(file + tag + "held01", "a save running now");
    WriteFileText(folder / ("other.oob" + tag + "AbCd12"), "another file's");
    WriteFileText(file + tag + "toolong7", "not a name a save makes");
    CHeldLikeASave held(file + tag + "held01");
    ASSERT_TRUE(held.held);

    ASSERT_TRUE(SaveFileSafely(file, "new\n"));
    // Only the unheld temporary of this very file is gone. The held one, the one with the wrong
    // length and the one of another target remain.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"game.oob", "game.oob" + tag + "held01",
                                                         "game.oob" + tag + "toolong7", "other.oob" + tag + "AbCd12"}));
    // Once let go, the same file counts as stale, and the next save of this target clears it away.
    held.Release();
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
    // The missing folder was not created on the way either.
    EXPECT_TRUE(folder.Names().empty());
}

TEST(SafeSave, WriteAccessFollowsTheModeBitsForRootToo)
{
    const unsigned me = 1000, mine = 100, other = 2000, theirs = 200;
    // The user's id and then the groups, where 300 plays the supplementary group of the fifth and
    // later cases' counterpart in the table.
    const CWriter user{me, {mine, 300}};
    const CWriter root{0, {0}};
    struct CCase
    {
        const char* what;
        CModeOwner file;
        const CWriter& writer;
        // A folder needs the search bit beside the write bit: 0655 gives its owner 6, which is
        // write without search, so the answer is no.
        bool folder;
        bool lets;
    };
    // Just one class of bits decides for an ordinary user: the owner's, else the group's, else the
    // others'. With 0466 the owner has 4 and may not write although everyone else has 6; with 0646
    // a group member is stopped by the 4 in the middle. Root is not tied to a class, so another's
    // 0600 lets it write, but 0444 and 0555 have no write bit at all and refuse even root.
    const CCase cases[] = {
        {"own file 0644", {0644, me, mine}, user, false, true},
        {"own file 0444", {0444, me, mine}, user, false, false},
        {"own file 0466: the owner's bits count, not the others'", {0466, me, mine}, user, false, false},
        {"a group's file 0664 in a supplementary group", {0664, other, 300}, user, false, true},
        {"a group's file 0646: the group's bits count", {0646, other, mine}, user, false, false},
        {"another's file 0644", {0644, other, theirs}, user, false, false},
        {"another's file 0666", {0666, other, theirs}, user, false, true},
        {"own folder 0755", {0755, me, mine}, user, true, true},
        {"own folder 0555", {0555, me, mine}, user, true, false},
        {"own folder 0655: no search bit", {0655, me, mine}, user, true, false},
        {"root: no write bit for anyone", {0444, other, theirs}, root, false, false},
        {"root: another's file 0600", {0600, other, theirs}, root, false, true},
        {"root: folder 0555", {0555, 0, 0}, root, true, false},
        {"root: folder 0755", {0755, other, theirs}, root, true, true},
    };
    for (const CCase& c : cases)
        EXPECT_EQ(ModeLetsWrite(c.file, c.writer, c.folder), c.lets) << c.what;
}

#ifndef _WIN32
// Modes and links are POSIX's; Windows has only the read-only attribute (see the Platform tests).
// A folder made unwritable for one test, writable again at its end so it can be removed.
struct CLockedFolder
{
    std::string path;
    explicit CLockedFolder(std::string p) : path(std::move(p)) { ::chmod(path.c_str(), 0555); }
    ~CLockedFolder() { ::chmod(path.c_str(), 0755); }
};

TEST(SafeSave, AWriteProtectedFileOrAFolderThatIsNotWritableIsRefusedAndKept)
{
    CTempFolder folder;
    ::mkdir((folder / "locked").c_str(), 0755);
    WriteFileText(folder / "protected", "old\n");
    ::chmod((folder / "protected").c_str(), 0444);
    ::symlink("protected", (folder / "link").c_str());
    WriteFileText(folder / "locked/file", "old\n");
    // Locked only after the file inside was written, since 0555 lets an ordinary user create
    // nothing there. Being declared after folder it is destroyed first, so the mode is back before
    // the temporary folder is removed.
    CLockedFolder locked(folder / "locked");
    struct CCase
    {
        std::string path;
        SaveRefusal refusal;
        // The folder SaveRefusalOf has to name through its out-parameter. For the link it is the
        // folder of the file the link leads to.
        std::string folder;
        // False where there was no file before; reading it then gives an empty text, and the
        // refused save must not have made one.
        bool existed;
    };
    const CCase cases[] = {
        {folder / "protected", SaveRefusal::WriteProtected, folder.path, true},
        {folder / "link", SaveRefusal::WriteProtected, folder.path, true},
        {folder / "locked/file", SaveRefusal::FolderNotWritable, folder / "locked/", true},
        {folder / "locked/new", SaveRefusal::FolderNotWritable, folder / "locked/", false},
    };
    for (const CCase& c : cases) {
        std::string shown;
        // There is no skip for root, whom the system itself would let through: the modes 0444 and
        // 0555 hold no write bit, and the refusal is expected on that ground.
        EXPECT_EQ(SaveRefusalOf(c.path, &shown), c.refusal) << c.path;
        EXPECT_EQ(shown, c.folder) << c.path;
        errno = 0;
        EXPECT_FALSE(SaveFileSafely(c.path, "new\n")) << c.path;
        EXPECT_EQ(errno, EACCES) << c.path;
        EXPECT_EQ(ReadFileText(c.path), c.existed ? "old\n" : "") << c.path;
    }
    struct stat st;
    ASSERT_EQ(::stat((folder / "protected").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"link", "locked", "protected"}));
    ::chmod((folder / "locked").c_str(), 0755);
    EXPECT_EQ(CTempFolder::NamesIn(folder / "locked"), (std::vector<std::string>{"file"}));
    // The same path was refused a moment ago, so the answer has to be worked out anew from the
    // present mode.
    EXPECT_EQ(SaveRefusalOf(folder / "locked/file"), SaveRefusal::None);
    EXPECT_TRUE(SaveFileSafely(folder / "locked/file", "new\n"));
}

#endif

TEST(SafeSave, PiecesAreWrittenInOrderAndAProducerThatGivesUpKeepsTheOldFile)
{
    CTempFolder folder;
    const std::string target = folder / "export.csv";
    ASSERT_TRUE(SaveFileSafely(target, "old\n"));
    // The producer hands each piece to write and stops at the first false through &&. An empty
    // piece is allowed and adds nothing, and one of 3 MiB goes through whole.
    EXPECT_TRUE(SaveFileInPieces(target, [](const CSavePieceSink& write) {
        return write("a,b\r\n") && write("") && write(std::string(3 << 20, 'x')) && write("\r\n");
    }));
    EXPECT_EQ(ReadFileText(target), "a,b\r\n" + std::string(3 << 20, 'x') + "\r\n");

    // The piece is accepted before the producer returns false, so text may already be in the
    // temporary; all of it is dropped and the earlier export stays.
    EXPECT_FALSE(SaveFileInPieces(target, [](const CSavePieceSink& write) { return write("half") && false; }));
    EXPECT_EQ(ReadFileText(target), "a,b\r\n" + std::string(3 << 20, 'x') + "\r\n");
    EXPECT_EQ(folder.Names(), std::vector<std::string>({"export.csv"}));

    // Pieces written while the next ones are made keep their order, whatever their sizes.
    std::string expected;
    EXPECT_TRUE(SaveFileInPieces(target, [&expected](const CSavePieceSink& write) {
        // Sizes below, at and one byte above 1 MiB, and an empty one in between, so small and
        // large pieces follow each other in many combinations.
        const std::size_t sizes[] = {1, 1000, 700000, 1 << 20, (1 << 20) + 1, 0, 3 << 20};
        // Sizes repeat every 7 pieces and letters every 26, so neighbours never share a letter and
        // a swapped, lost or doubled piece changes the text. Piece 7, for example, is a single
        // 'h'.
        for (std::size_t i = 0; i < 40; ++i) {
            const std::string piece(sizes[i % std::size(sizes)], static_cast<char>('a' + i % 26));
            expected += piece;
            if (!write(piece))
                return false;
        }
        return true;
    }));
    // Compared inside EXPECT_TRUE, so a failure does not print many megabytes.
    EXPECT_TRUE(ReadFileText(target) == expected);
}

} // namespace

// A streamed save writes its text in many pieces while it is made; the file appears, byte for byte, only when
// it is finished, and a save given up part way leaves the old file and no temporary.
TEST(SafeSave, AStreamedSaveAppearsWholeOnlyWhenFinished)
{
    CTempFolder folder;
    const std::string file = folder / "big.oob";
    ASSERT_TRUE(SaveFileSafely(file, "old\n"));
    std::string expected;
    // At least 3 MiB of lines, each with its own number, so that a missing or repeated stretch
    // cannot go unnoticed.
    for (int i = 0; expected.size() < (std::size_t(3) << 20); ++i)
        expected += "\tU 10 3 LI RF " + std::to_string(i) + " 0 1 Foot\n";
    for (const bool finish : {false, true}) {
        SCOPED_TRACE(finish ? "finished" : "given up");
        {
            // Lives in a block of its own, so its destructor has run before the checks after the
            // block look at the folder.
            CSafeSave save(file);
            bool looked = false;
            // Steps of 37 bytes cut lines at arbitrary places. The last step may ask for more than
            // is left, which append cuts down to the rest.
            for (std::size_t at = 0; at < expected.size(); at += 37) {
                save.Text().append(expected, at, 37);
                save.Spill();
                if (!looked && at >= expected.size() / 2) {
                    looked = true;
                    EXPECT_EQ(folder.Names().size(), 2u); // half of it is out, in the temporary only
                    EXPECT_EQ(ReadFileText(file), "old\n");
                }
            }
            // In the other round Finish is not called, and leaving the block gives the save up.
            if (finish) {
                EXPECT_TRUE(save.Finish());
            }
        }
        EXPECT_EQ(ReadFileText(file), finish ? expected : "old\n");
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"big.oob"});
    }
}

TEST(SafeSave, AStreamedSaveThatIsRefusedTellsWhyAtTheEnd)
{
    CTempFolder folder;
    std::filesystem::create_directory(folder / "sub");
    const struct
    {
        std::string path;
        int error;
    } cases[] = {{"", ENOENT}, {folder / "missing-folder/file", ENOENT}, {folder / "sub", EINVAL}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        CSafeSave save(c.path);
        // The constructor returns nothing and cannot report the refusal, so writing to a refused
        // save must be harmless. A whole MiB gives Spill something to write out.
        save.Write(std::string(std::size_t(1) << 20, 'x'));
        save.Spill();
        // Cleared after the writes, so the code below has to be set by Finish, which therefore
        // must remember why the save was refused.
        errno = 0;
        EXPECT_FALSE(save.Finish());
        EXPECT_EQ(errno, c.error);
    }
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"sub"});
}

// What a save put in place is kept as the save saw it, so that another program's change right after the rename
// is not taken for the save's own file.
TEST(SafeSave, TheLastSaveOfAPathTellsWhatItPutThereNotWhatCameAfter)
{
    CTempFolder folder;
    const std::string file = folder / "game.oob";
    const std::string other = folder / "other.oob";
    CFileStatus status;
    EXPECT_FALSE(StatusOfLastSave(file, status)) << "never saved";

    ASSERT_TRUE(SaveFileSafely(file, "ours\n"));
    // Records are kept by path: this later save must not displace the one for the first file.
    ASSERT_TRUE(SaveFileSafely(other, "other\n"));
    CFileStatus onDisk;
    ASSERT_TRUE(StatusOfPath(file, onDisk));
    ASSERT_TRUE(StatusOfLastSave(file, status));
    EXPECT_EQ(status.number, onDisk.number);
    EXPECT_EQ(status.size, 5u);
    EXPECT_EQ(status.modified, onDisk.modified);

    // Another program appends at once: the save's record stays what the save wrote.
    {
        std::ofstream append(file, std::ios::binary | std::ios::app);
        append << "theirs\n";
    }
    ASSERT_TRUE(StatusOfLastSave(file, status));
    // The file itself now has 12 bytes, 5 of ours and 7 appended, so 5 can only come from the
    // record and not from a new look at the disk.
    EXPECT_EQ(status.size, 5u);

    // A save that fails leaves no record of the path; other paths keep theirs.
    std::filesystem::remove(file);
    // A folder at the path makes the next save fail, as in the refusal test above.
    std::filesystem::create_directory(file);
    EXPECT_FALSE(SaveFileSafely(file, "x"));
    // The record of the earlier successful save is dropped too, so a caller cannot take it for the
    // result of the failed one.
    EXPECT_FALSE(StatusOfLastSave(file, status));
    ASSERT_TRUE(StatusOfLastSave(other, status));
    EXPECT_EQ(status.size, 6u);
}
