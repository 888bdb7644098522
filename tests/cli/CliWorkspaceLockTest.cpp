// brondel-cli and an editor on one workspace: a command that writes into the workspace's files refuses while an
// editor holds its lock (this test process stands in for the editor), and --force writes anyway.
#include "CliRunner.h"
#include "cli/CliArguments.h"
#include "cli/CliWorkspaceLock.h"
#include "session/Workspace.h"
#include "session/WorkspaceLock.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// Line ends of another system, which every write of these files turns into "\n": a file written shows it.
std::string WithCarriageReturns(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

class CliWorkspaceLock : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = MakeTemporaryFolder("brondel-cli-lock-");
        ASSERT_FALSE(folder.empty());
        Stage();
        // The export an unchanged import reads.
        ASSERT_EQ(RunCli({"export", "csv", "--workspace", Workspace(), folder + "items.csv"}).status, 0);
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // The sample's files, as a case before may have written them.
    void Stage() const
    {
        for (const char* name : {"varnet.txt", "varnet.oob", "varnet.inf"})
            WriteWholeFile(folder + name, WithCarriageReturns(ReadWholeFile(Samples() + "/" + name)));
        std::remove((folder + "varnet_backup.oob").c_str());
    }

    std::string Workspace() const { return folder + "varnet.txt"; }
    std::string LockFile() const { return CWorkspaceLock::LockPathFor(Workspace()); }

    struct CCase
    {
        const char* name;
        std::vector<std::string> args;
        // The file of the workspace the command writes.
        std::string written;
    };
    std::vector<CCase> Cases() const
    {
        const std::string ws = Workspace(), oob = folder + "varnet.oob";
        return {
            {"deploy", {"deploy", "--workspace", ws, oob}, oob},
            {"getdata", {"getdata", "--workspace", ws, Samples() + "/sorrow-hills.scn", oob}, oob},
            {"import", {"import", "csv", "--workspace", ws, folder + "items.csv", oob}, oob},
            {"check --save-target", {"check", "--workspace", ws, "--save-target", folder + "varnet.inf"},
             folder + "varnet.inf"},
            {"deploy to the backup", {"deploy", "--workspace", ws, folder + "varnet_backup.oob"},
             folder + "varnet_backup.oob"},
        };
    }

    std::string folder;
};

TEST_F(CliWorkspaceLock, WritingIntoAWorkspaceAnEditorHoldsIsRefusedUnlessForced)
{
    std::unique_ptr<CWorkspaceLock> editor;
    CLockHolder none;
    ASSERT_EQ(CWorkspaceLock::Take(Workspace(), editor, none), CWorkspaceLock::Outcome::Taken);
    const CLockHolder& holder = editor->Holder();
    const std::string refusal = "brondel-cli: " + Workspace() + " is open in another Brondel (" + holder.user +
                                " on " + holder.host + ", process " + std::to_string(holder.process) + ", since " +
                                LocalTimeText(holder.started) + ").\n" +
                                "brondel-cli: nothing written (--force writes anyway)\n";
    const std::string record = ReadWholeFile(LockFile());
    for (const CCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        Stage();
        const bool existed = fs::exists(c.written);
        const std::string before = existed ? ReadWholeFile(c.written) : std::string();
        CCliResult r = RunCli(c.args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, refusal);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(fs::exists(c.written), existed);
        EXPECT_EQ(existed ? ReadWholeFile(c.written) : std::string(), before) << "nothing written";

        std::vector<std::string> forced = c.args;
        forced.insert(forced.begin() + 1, "--force");
        r = RunCli(forced);
        EXPECT_EQ(r.status, 0) << r.err;
        ASSERT_TRUE(fs::exists(c.written));
        EXPECT_NE(ReadWholeFile(c.written), before) << "written anyway";
        EXPECT_EQ(ReadWholeFile(LockFile()), record) << "the editor's lock is not the command's to touch";
        EXPECT_TRUE(IsFileLockHeld(LockFile()));
    }

    // What goes elsewhere is not written into the workspace, and reading it never asks.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"deploy", "--workspace", Workspace(), folder + "copy.oob"},
          std::vector<std::string>{"check", "--workspace", Workspace(), "--save-target", folder + "copy.inf"},
          std::vector<std::string>{"report", "cost", "--workspace", Workspace(), folder + "cost.txt"},
          std::vector<std::string>{"check", "--workspace", Workspace()}}) {
        CCliResult r = RunCli(args);
        EXPECT_EQ(r.status, 0) << args.front() << ": " << r.err;
    }
}

// Without an editor the command holds the lock while it runs and leaves no lock file behind, also where one was
// left by an editor that ended.
TEST_F(CliWorkspaceLock, AFreeOrStaleWorkspaceIsWrittenAndLeftWithoutALockFile)
{
    for (bool stale : {false, true}) {
        for (const CCase& c : Cases()) {
            SCOPED_TRACE(std::string(c.name) + (stale ? ", stale lock file" : ""));
            Stage();
            if (stale)
                WriteWholeFile(LockFile(), "user ghost\nhost nowhere\nprocess 99999\nstarted 1\n");
            CCliResult r = RunCli(c.args);
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_FALSE(fs::exists(LockFile()));
        }
    }
}

// While the command runs, an editor that opens the workspace learns who has it.
TEST_F(CliWorkspaceLock, TheCommandHoldsTheLockWhileItWritesIntoTheWorkspace)
{
    CWorkspace w;
    ASSERT_TRUE(w.LoadFile(Workspace()));
    CCliArguments args;
    args.command = CCliArguments::Command::Deploy;
    args.workspace = Workspace();
    args.out = folder + "varnet.oob";
    std::unique_ptr<CWorkspaceLock> lock;
    ASSERT_TRUE(ClaimWorkspaceForWriting(args, w, stderr, lock));
    ASSERT_NE(lock, nullptr);
    std::unique_ptr<CWorkspaceLock> editor;
    CLockHolder holder;
    EXPECT_EQ(CWorkspaceLock::Take(Workspace(), editor, holder), CWorkspaceLock::Outcome::Held);
    EXPECT_EQ(holder.process, CurrentProcessId());
    lock.reset();
    EXPECT_FALSE(fs::exists(LockFile()));

    args.out = folder + "copy.oob";
    ASSERT_TRUE(ClaimWorkspaceForWriting(args, w, stderr, lock));
    EXPECT_EQ(lock, nullptr) << "a command that writes elsewhere leaves the workspace to the editors";
}

// A command given the catalogue and the order of battle without their workspace still finds, in the folder of each
// file it writes, the workspaces that name that file, and refuses while an editor holds one of them.
TEST_F(CliWorkspaceLock, AnOutputThatAHeldWorkspaceNamesIsRefusedWithoutItsWorkspace)
{
    std::unique_ptr<CWorkspaceLock> editor;
    CLockHolder none;
    ASSERT_EQ(CWorkspaceLock::Take(Workspace(), editor, none), CWorkspaceLock::Outcome::Taken);
    const CLockHolder& holder = editor->Holder();
    const std::string refusal = "brondel-cli: " + Workspace() + " is open in another Brondel (" + holder.user +
                                " on " + holder.host + ", process " + std::to_string(holder.process) + ", since " +
                                LocalTimeText(holder.started) + ").\n" +
                                "brondel-cli: nothing written (--force writes anyway)\n";
    const std::string copyOob = folder + "copy.oob", copyInf = folder + "copy.inf";
    WriteWholeFile(copyOob, ReadWholeFile(folder + "varnet.oob"));
    WriteWholeFile(copyInf, ReadWholeFile(folder + "varnet.inf"));
    struct CRefused
    {
        const char* name;
        std::vector<std::string> args;
        std::string written;
    };
    const CRefused cases[] = {
        {"deploy over its order of battle", {"deploy", "--target", copyInf, "--oob", copyOob, folder + "varnet.oob"},
         folder + "varnet.oob"},
        {"a report over its target file", {"report", "cost", "--target", copyInf, "--oob", copyOob, folder + "varnet.inf"},
         folder + "varnet.inf"},
        {"over the workspace file", {"deploy", "--target", copyInf, "--oob", copyOob, Workspace()}, Workspace()},
        {"--save-target over its target file",
         {"check", "--target", copyInf, "--oob", copyOob, "--save-target", folder + "varnet.inf"},
         folder + "varnet.inf"},
        {"with another workspace", {"deploy", "--workspace", folder + "other.txt", folder + "varnet.oob"},
         folder + "varnet.oob"},
    };
    std::string other = ReadWholeFile(Workspace());
    WriteWholeFile(folder + "other.txt", other);
    for (const CRefused& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = ReadWholeFile(c.written);
        CCliResult r = RunCli(c.args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, refusal);
        EXPECT_EQ(ReadWholeFile(c.written), before);
    }
    // Elsewhere in the folder it writes, and once the editor let go, there too.
    EXPECT_EQ(RunCli({"deploy", "--target", copyInf, "--oob", copyOob, folder + "third.oob"}).status, 0);
    editor.reset();
    CCliResult r = RunCli(cases[0].args);
    EXPECT_EQ(r.status, 0) << r.err;
}

#ifndef _WIN32
// A lock file this user may not read (its holder's mode 000, or another user's 0600) may be held by anyone: the
// command refuses, naming nobody, and the file stays. Run as root, the command runs as the user nobody, for whom
// the lock is another user's.
TEST_F(CliWorkspaceLock, ALockThatCannotBeReadIsHeldBySomeoneWeCannotName)
{
    std::unique_ptr<CWorkspaceLock> editor;
    CLockHolder none;
    ASSERT_EQ(CWorkspaceLock::Take(Workspace(), editor, none), CWorkspaceLock::Outcome::Taken);
    std::vector<std::string> run = {BRONDEL_CLI};
    if (::geteuid() == 0) {
        if (!fs::exists("/usr/bin/setpriv"))
            GTEST_SKIP() << "root reads every file, and setpriv is missing to run as another user";
        run = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", BRONDEL_CLI};
        fs::permissions(folder, fs::perms::all);
        for (const char* name : {"varnet.txt", "varnet.oob", "varnet.inf"})
            fs::permissions(folder + name, fs::perms::all);
        fs::permissions(LockFile(), fs::perms::owner_read | fs::perms::owner_write);
    } else {
        fs::permissions(LockFile(), fs::perms::none);
    }
    const std::string before = ReadWholeFile(folder + "varnet.oob");
    for (bool named : {true, false}) {
        SCOPED_TRACE(named ? "with --workspace" : "by the output's folder");
        std::vector<std::string> args = run;
        const std::vector<std::string> command =
            named ? std::vector<std::string>{"deploy", "--workspace", Workspace(), folder + "varnet.oob"}
                  : std::vector<std::string>{"deploy", "--target", Samples() + "/varnet.inf", "--oob",
                                             Samples() + "/varnet.oob", folder + "varnet.oob"};
        args.insert(args.end(), command.begin(), command.end());
        CTempPath out("stdout"), err("stderr");
        if (::geteuid() == 0) {
            std::ofstream(out.path).flush();
            std::ofstream(err.path).flush();
            ::chmod(out.path.c_str(), 0666);
            ::chmod(err.path.c_str(), 0666);
        }
        EXPECT_EQ(RunProgram(args[0], std::vector<std::string>(args.begin() + 1, args.end()), out.path, err.path), 1);
        EXPECT_EQ(ReadWholeFile(err.path), "brondel-cli: " + Workspace() + " is held by someone we cannot name: its lock file " +
                                               LockFile() + " cannot be read.\nbrondel-cli: nothing written (--force "
                                                            "writes anyway)\n");
        EXPECT_EQ(ReadWholeFile(folder + "varnet.oob"), before);
    }
    fs::permissions(LockFile(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(IsFileLockHeld(LockFile()));
}
#endif

} // namespace
