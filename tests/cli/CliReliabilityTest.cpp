// The command line with hostile files: nothing but regular files is read or replaced, nothing blocks, read and
// write errors fail the run, and names cannot drive the terminal.
#include "CliRunner.h"

#include "../core/TempFolder.h"
#include "cli/CliText.h"
#include "foundation/FilePaths.h"

#include <filesystem>
#ifndef _WIN32
#include <sys/stat.h>
#include <sys/sysmacros.h>
#endif

namespace {

const std::string target() { return Samples() + "/varnet.inf"; }
// The attribute is needed where the POSIX tests are left out: nothing else calls this function
// then, while target() still has a caller.
[[maybe_unused]] const std::string oob() { return Samples() + "/varnet.oob"; }

// Looks at standard error only, so a message printed on standard output by mistake does not count.
[[maybe_unused]] bool Mentions(const CCliResult& r, const std::string& text)
{
    return r.err.find(text) != std::string::npos;
}

// FIFOs, devices, symbolic links and /dev/full are POSIX matters.
#ifndef _WIN32
TEST(CliReliability, InputsThatAreNotRegularFilesAreRefusedAtOnce)
{
    CTempFolder folder;
    // Opening a FIFO for reading normally waits for a writer, and this one has none. A run that
    // opened it without looking at its type first would hang the test instead of failing it.
    const std::string fifo = folder.path + "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct CCase
    {
        std::vector<std::string> args;
        const char* named;
    };
    // The FIFO is tried in each of the three input roles. The folder and /dev/zero add a path that
    // opens but holds no file data, and one whose data never ends.
    const CCase cases[] = {
        {{"check", "--target", target(), "--oob", fifo}, "cannot open the OOB file"},
        {{"check", "--target", fifo, "--oob", oob()}, "cannot open the target file"},
        {{"check", "--workspace", fifo}, "cannot open the workspace file"},
        {{"check", "--target", target(), "--oob", folder.path}, "cannot open the OOB file"},
        {{"check", "--target", target(), "--oob", "/dev/zero"}, "cannot open the OOB file"},
    };
    for (const CCase& c : cases) {
        CCliResult r = RunCli(c.args);
        EXPECT_EQ(r.status, 1) << c.named;
        EXPECT_TRUE(Mentions(r, c.named)) << r.err;
        EXPECT_TRUE(Mentions(r, "(is not a regular file)")) << r.err;
    }
}

TEST(CliReliability, AReadErrorFailsTheRun)
{
    // The program's own memory file reads as a regular file whose first read fails.
    CCliResult r = RunCli({"check", "--target", target(), "--oob", "/proc/self/mem"});
    // The message must say "cannot read", not "cannot open": this path passes the test for a
    // regular file and fails later. Standard output stays empty, so no result is given for the
    // part that was read.
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(Mentions(r, "cannot read the OOB file: /proc/self/mem (could not be read to its end)")) << r.err;
    EXPECT_EQ(r.out, "");
    // A target file read part way would resolve no line: the deploy would write an empty order of battle.
    CTempFolder folder;
    const std::string out = folder.path + "out.oob";
    r = RunCli({"deploy", "--target", "/proc/self/mem", "--oob", oob(), out});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(Mentions(r, "cannot read the target file: /proc/self/mem (could not be read to its end)")) << r.err;
    // The output must not even be created, which means the inputs are read to their end before it
    // is touched.
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST(CliReliability, GetDataWithADataFileThatCannotBeReadWholeFailsAndWritesNothing)
{
    // Records cut off by the error would have counted every item after them as not found.
    CTempFolder folder;
    // The copy is both the order of battle read and the file to write, so a run that carried on
    // after the error would damage its own input. The comparison with the sample at the end shows
    // that it did not.
    const std::string copy = folder.path + "varnet.oob";
    WriteFileText(copy, ReadFileText(oob()));
    CCliResult r = RunCli({"getdata", "--target", target(), "--oob", copy, "/proc/self/mem", copy});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(Mentions(r, "cannot read the data file: /proc/self/mem (could not be read to its end)")) << r.err;
    EXPECT_EQ(ReadFileText(copy), ReadFileText(oob()));
}

TEST(CliReliability, DeployNeverReplacesWhatIsNotARegularFile)
{
    CTempFolder folder;
    const std::string fifo = folder.path + "fifo", device = folder.path + "null", link = folder.path + "link";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The link leads to the FIFO, so a check that looked only at the link itself would miss what
    // lies behind it.
    ASSERT_EQ(::symlink(fifo.c_str(), link.c_str()), 0);
    std::vector<std::string> outs = {fifo, link};
    // A copy of /dev/null's node, so a deploy that got through would replace only the copy (needs root).
    if (::mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0)
        outs.push_back(device);
    // stat follows links, so for the link both calls describe the FIFO. If a regular file had been
    // put in place of the link or its target, the inode or the mode, which includes the file type,
    // would differ afterwards.
    for (const std::string& out : outs) {
        struct stat before;
        ASSERT_EQ(::stat(out.c_str(), &before), 0);
        CCliResult r = RunCli({"deploy", "--target", target(), "--oob", oob(), out});
        EXPECT_EQ(r.status, 1) << out;
        EXPECT_TRUE(Mentions(r, "cannot write the OOB file: " + out + " (is not a regular file)")) << r.err;
        struct stat after;
        ASSERT_EQ(::stat(out.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << out;
        EXPECT_EQ(after.st_mode, before.st_mode) << out;
    }
}

// Two different obstacles are set up: a file without write permission in a writable folder, and an
// ordinary file in a folder without write permission. The message has to name the one that
// applies.
TEST(CliReliability, AWriteProtectedFileOrAFolderThatIsNotWritableFailsTheRunAndIsKept)
{
    CTempFolder folder;
    const std::string protectedFile = folder.path + "protected.oob", locked = folder.path + "locked/";
    WriteWholeFile(protectedFile, "old\n");
    ASSERT_EQ(::chmod(protectedFile.c_str(), 0444), 0);
    ASSERT_EQ(::mkdir(locked.c_str(), 0755), 0);
    WriteWholeFile(locked + "report.txt", "old\n");
    // The folder is locked only after the report has been put into it, since no file can be
    // created there later. Its mode is restored after the loop so that the contents can be removed
    // again.
    ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
    struct CCase
    {
        std::vector<std::string> args;
        std::string file;
        std::string why;
    };
    // The write-protected file is tried both as the main output and as the file of --save-target,
    // which have different messages but must give the same reason.
    const CCase cases[] = {
        {{"deploy", "--target", target(), "--oob", oob(), protectedFile},
         protectedFile,
         "cannot write the OOB file: " + protectedFile + " (is write-protected)"},
        {{"report", "key", "--target", target(), "--oob", oob(), locked + "report.txt"},
         locked + "report.txt",
         "cannot write the report: " + locked + "report.txt (the folder " + locked + " is not writable)"},
        {{"check", "--target", target(), "--oob", oob(), "--save-target", protectedFile},
         protectedFile,
         "cannot write the target file: " + protectedFile + " (is write-protected)"},
    };
    for (const CCase& c : cases) {
        CCliResult r = RunCli(c.args);
        EXPECT_EQ(r.status, 1) << c.why;
        EXPECT_TRUE(Mentions(r, c.why)) << r.err;
        EXPECT_EQ(ReadWholeFile(c.file), "old\n") << c.why;
    }
    ::chmod(locked.c_str(), 0755);
}

// All the cases run in one folder on copies of the samples, because the last three really do
// overwrite files.
TEST(CliReliability, NoOutputGoesOverAFileTheRunReadsOrItsWorkspaceNames)
{
    CTempFolder folder;
    for (const char* name : {"varnet.txt", "varnet.inf", "varnet.oob", "sorrow-hills.scn", "units.bmp"})
        WriteWholeFile(folder.path + name, ReadWholeFile(Samples() + "/" + name));
    // The backup is not created here. The workspace names it, and that alone must be enough to
    // refuse a report there although no file would be lost.
    const std::string ws = folder.path + "varnet.txt", inf = folder.path + "varnet.inf",
                      oob = folder.path + "varnet.oob", scn = folder.path + "sorrow-hills.scn",
                      bmp = folder.path + "units.bmp", backup = folder.path + "varnet_backup.oob",
                      csv = folder.path + "items.csv";
    // The export provides a real spreadsheet, so the import cases fail for the choice of output
    // and not for a missing input.
    ASSERT_EQ(RunCli({"export", "csv", "--workspace", ws, csv}).status, 0);
    const std::string reads = " (is one of the files the command reads or its workspace names)";
    struct CCase
    {
        std::vector<std::string> args;
        std::string said; // empty: the run writes its file
    };
    // The order matters: refused cases also check that no backup exists, and the getdata case near
    // the end creates it. Spellings such as "./varnet.oob" must be recognised as the same file as
    // "varnet.oob", so comparing the path texts would not be enough.
    const CCase cases[] = {
        {{"report", "cost", "--workspace", ws, ws}, "cannot write the report: " + ws + reads},
        {{"report", "key", "--workspace", ws, folder.path + "./varnet.oob"},
         "cannot write the report: " + folder.path + "./varnet.oob" + reads},
        {{"report", "html", "--workspace", ws, backup}, "cannot write the report: " + backup + reads},
        {{"report", "leader", "--target", inf, "--oob", oob, inf}, "cannot write the report: " + inf + reads},
        {{"deploy", "--workspace", ws, ws}, "cannot write the OOB file: " + ws + reads},
        {{"deploy", "--workspace", ws, bmp}, "cannot write the OOB file: " + bmp + reads},
        {{"deploy", "--target", inf, "--oob", oob, inf}, "cannot write the OOB file: " + inf + reads},
        {{"getdata", "--target", inf, "--oob", oob, scn, scn}, "cannot write the OOB file: " + scn + reads},
        {{"check", "--target", inf, "--oob", oob, "--save-target", oob}, "cannot write the target file: " + oob + reads},
        {{"deploy", "--workspace", ws, "--save-target", ws, folder.path + "out.oob"},
         "cannot write the target file: " + ws + reads},
        {{"import", "csv", "--workspace", ws, csv, csv}, "cannot write the OOB file: " + csv + reads},
        {{"import", "csv", "--target", inf, "--oob", oob, csv, folder.path + "./items.csv"},
         "cannot write the OOB file: " + folder.path + "./items.csv" + reads},
        {{"import", "csv", "--workspace", ws, "--save-target", csv, csv, folder.path + "out.oob"},
         "cannot write the target file: " + csv + reads},
        // Each may replace the input that holds what it writes.
        {{"deploy", "--target", inf, "--oob", oob, oob}, ""},
        {{"getdata", "--workspace", ws, scn, backup}, ""},
        {{"check", "--target", inf, "--oob", oob, "--save-target", inf}, ""},
    };
    for (const CCase& c : cases) {
        // The contents are taken anew for each case, because a run that is allowed to write
        // changes what the next one starts from.
        const std::string before[] = {ReadWholeFile(ws),  ReadWholeFile(inf), ReadWholeFile(oob),
                                      ReadWholeFile(scn), ReadWholeFile(bmp), ReadWholeFile(csv)};
        CCliResult r = RunCli(c.args);
        if (c.said.empty()) {
            EXPECT_EQ(r.status, 0) << c.args[0] << ": " << r.err;
            continue;
        }
        EXPECT_EQ(r.status, 1) << c.said;
        EXPECT_TRUE(Mentions(r, c.said)) << r.err;
        const std::string after[] = {ReadWholeFile(ws),  ReadWholeFile(inf), ReadWholeFile(oob),
                                     ReadWholeFile(scn), ReadWholeFile(bmp), ReadWholeFile(csv)};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(after[i], before[i]) << c.said;
        // For the cases with --save-target and out.oob this shows that the bad target path is
        // found before the main output is written, so a refused run does not leave half its work
        // behind.
        EXPECT_FALSE(std::filesystem::exists(backup) || std::filesystem::exists(folder.path + "out.oob")) << c.said;
    }
}

TEST(CliReliability, DeployThroughASymlinkReplacesTheFileItNames)
{
    CTempFolder folder;
    const std::string file = folder.path + "deployed.oob", link = folder.path + "link.oob";
    WriteWholeFile(file, "old\n");
    // The link holds a relative name, which is resolved from the folder of the link and not from
    // the current folder of the process. Taking it literally would write deployed.oob somewhere
    // else.
    ASSERT_EQ(::symlink("deployed.oob", link.c_str()), 0);
    CCliResult r = RunCli({"deploy", "--target", target(), "--oob", oob(), link});
    EXPECT_EQ(r.status, 0) << r.err;
    struct stat st;
    // lstat describes the link itself where stat would follow it, so this tells whether the link
    // survived or was replaced by a regular file.
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(ReadWholeFile(file), ReadWholeFile(oob()));
}

TEST(CliReliability, AFullStandardOutputFailsTheRun)
{
    if (::access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "no /dev/full";
    // /dev/full accepts being opened and fails each write with "no space left". Output that is
    // buffered may meet the error only when it is flushed, and that too must end in status 1.
    CCliResult r = RunCli({"check", "--target", target(), "--oob", oob()}, "/dev/full");
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(Mentions(r, "brondel-cli: cannot write to standard output (No space left on device)")) << r.err;
}
#endif

// The files the editor keeps as a workspace's own, in its working folder's DATA/ (the template library and the
// attached library's copies the target file names, recent.inf), and any workspace's lock file, are no output.
TEST(CliReliability, NoOutputGoesOverTheFilesTheEditorKeepsAsTheWorkspacesOwn)
{
    CTempFolder folder, user;
    // The command line program inherits this variable, so it looks for the editor's files in the
    // temporary folder and not in those of the person running the tests.
    SetEnvironment("XDG_DATA_HOME", user.path);
    // The folder is worked out from the place of the program under test, not of this test program,
    // since files beside the program can decide the choice.
    const std::string working =
        ChosenWorkingFolder(FolderPart(BRONDEL_CLI), user.path.c_str(), UserHomeFolder());
    // With another folder chosen, going on would write the marker files below into real data. The
    // variable is emptied before the skip as well as at the end, because later tests share this
    // process and its environment.
    if (working != user.path + "brondel/") {
        SetEnvironment("XDG_DATA_HOME", "");
        GTEST_SKIP() << "the editor beside brondel-cli keeps its files in " << working;
    }
    const std::string data = working + "DATA/";
    std::filesystem::create_directories(data);
    for (const char* name : {"varnet.txt", "varnet.inf", "varnet.oob"})
        WriteWholeFile(folder.path + name, ReadWholeFile(Samples() + "/" + name));
    for (const char* name : {"templates.oob", "reserve.oob", "recent.inf"})
        WriteWholeFile(data + name, "the editor's\n");
    // The lock file is not created: its name alone must be refused, even while no one holds the
    // workspace.
    const std::string ws = folder.path + "varnet.txt", lock = folder.path + ".varnet.txt.brondel-lock";
    const std::string own = " (is one of the workspace's own files)";
    struct CCase
    {
        std::vector<std::string> args;
        std::string file;
        std::string said;
    };
    // The fourth case gives no workspace and is refused all the same, so the protection does not
    // depend on --workspace. A path given to --save-target keeps the message of the target file,
    // the others speak of the output.
    const CCase cases[] = {
        {{"report", "cost", "--workspace", ws, data + "templates.oob"}, data + "templates.oob",
         "cannot write the output: " + data + "templates.oob" + own},
        {{"deploy", "--workspace", ws, data + "reserve.oob"}, data + "reserve.oob",
         "cannot write the output: " + data + "reserve.oob" + own},
        {{"report", "html", "--workspace", ws, data + "recent.inf"}, data + "recent.inf",
         "cannot write the output: " + data + "recent.inf" + own},
        {{"deploy", "--target", folder.path + "varnet.inf", "--oob", folder.path + "varnet.oob", data + "templates.oob"},
         data + "templates.oob", "cannot write the output: " + data + "templates.oob" + own},
        {{"check", "--workspace", ws, "--save-target", data + "recent.inf"}, data + "recent.inf",
         "cannot write the target file: " + data + "recent.inf" + own},
        {{"export", "csv", "--workspace", ws, lock}, lock,
         "cannot write the output: " + lock + " (is a workspace's lock file)"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.said);
        // For the lock file this is false, and the run must leave it so. The other files must
        // still exist afterwards with their contents unchanged.
        const bool existed = std::filesystem::exists(c.file);
        const std::string before = existed ? ReadWholeFile(c.file) : std::string();
        CCliResult r = RunCli(c.args);
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(Mentions(r, c.said)) << r.err;
        EXPECT_EQ(std::filesystem::exists(c.file), existed);
        if (existed) {
            EXPECT_EQ(ReadWholeFile(c.file), before);
        }
    }
    // Another file of the folder is written as before.
    CCliResult r = RunCli({"deploy", "--workspace", ws, data + "mine.oob"});
    EXPECT_EQ(r.status, 0) << r.err;
    SetEnvironment("XDG_DATA_HOME", "");
}

TEST(CliReliability, ControlCharactersInNamesArePrintedEscaped)
{
    CTempFolder folder;
    const std::string file = folder.path + "names.oob";
    // The first sequence would set a terminal's title and the second would clear its screen. One
    // sits in a name that goes to standard output, the other in a code that is quoted on standard
    // error, so both streams are covered.
    WriteWholeFile(file, "3\nA Army \x1b]0;owned\x07\n\tBegin\n\tU 10 3 Q\x1b[2JQ MK 0 0 1 Foot\n");
    CCliResult r = RunCli({"check", "--target", target(), "--oob", file});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Army \"Army \\x1b]0;owned\\x07\": cost"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("[Q\\x1b[2JQ]"), std::string::npos) << r.err;
    // Beyond the two known places, no byte below 0x20 but the newline may appear in either stream.
    // The cast matters where char is signed: bytes from 0x80 up would be negative and fail the
    // comparison.
    for (const std::string* text : {&r.out, &r.err})
        for (char c : *text)
            EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << static_cast<int>(c);
}

TEST(CliText, ControlCharactersAreEscapedOtherTextStays)
{
    struct CCase
    {
        std::string text;
        std::string shown;
    };
    // Bytes 0x80 to 0x9f are controls unless they complete a UTF-8 character. So 0x82 stays in the
    // full sequence e2 82 ac but is escaped in the cut one, where e2 stays as it is. The pair c2
    // 9b is well formed but encodes a control, so both its bytes are escaped. The NUL case gives
    // its length 5, as the string would otherwise end at the NUL.
    const CCase cases[] = {
        {"First Army", "First Army"},
        {"a\x1b[2Jb", "a\\x1b[2Jb"},
        {"tab\there", "tab\\x09here"},
        {"line\nbreak\r", "line\\x0abreak\\x0d"},
        {std::string("nul\0x", 5), "nul\\x00x"},
        {"del\x7f", "del\\x7f"},
        {"C1 in UTF-8 \xc2\x9b", "C1 in UTF-8 \\xc2\\x9b"},
        {"raw C1 \x9b", "raw C1 \\x9b"},
        {"UTF-8 \xc3\xa9\xe2\x82\xac", "UTF-8 \xc3\xa9\xe2\x82\xac"},
        {"Windows-1252 \xe9t\xe9", "Windows-1252 \xe9t\xe9"},
        {"cut sequence \xe2\x82", "cut sequence \xe2\\x82"},
    };
    for (const CCase& c : cases)
        EXPECT_EQ(EscapeControls(c.text), c.shown) << c.shown;
}

} // namespace
