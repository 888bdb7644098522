// The scripted port fails a test on anything it was not told to expect.
#include "ScriptedPort.h"
#include "shell/AboutDlg.h"
#include "ui/UnitClassDlg.h"

#include <gtest/gtest-spi.h>

namespace {

TEST(ScriptedPort, UnexpectedOrMismatchedPromptsFail)
{
    CScriptedPort port;
    // The macro passes only if the statement gives exactly one non-fatal failure with this text in
    // it, so these checks also prove that a mistake is not reported twice.
    EXPECT_NONFATAL_FAILURE(port.Ask("Q?", "Ask"), "unexpected message [Ask] \"Q?\"");
    port.ExpectQuestion("Other?", "Ask", true);
    // Starts as true, so the false below can only come from the port's reply.
    bool answer = true;
    EXPECT_NONFATAL_FAILURE(answer = port.Ask("Q?", "Ask"), "expected message [Ask] \"Other?\"");
    EXPECT_FALSE(answer) << "a mismatched question is answered No";
    port.ExpectOpenFile("/x", CFileDialogRequest{"A|*.a|", "a", "/", false});
    EXPECT_NONFATAL_FAILURE(port.ChooseSaveFile({}), "unexpected save-file dialog");
    // A step of the wrong kind stays queued, so a new port is used to drop the open-file step that
    // the save dialog left behind.
    port = CScriptedPort();
    port.ExpectOpenFile("/x", CFileDialogRequest{"A|*.a|", "a", "/", false});
    EXPECT_NONFATAL_FAILURE(port.ChooseOpenFile({"B|*.b|", "a", "/", false}), "expected {filter \"A|*.a|\"");
    CAboutDlg about;
    EXPECT_NONFATAL_FAILURE(port.RunModal(about), "unexpected dialog About");
    EXPECT_TRUE(about.IsClosed()) << "an unexpected dialog is closed as Esc closes it";
    port.ExpectError("left over");
    EXPECT_NONFATAL_FAILURE(port.Done(), "1 step(s) not shown");
}

TEST(ScriptedPort, DialogLeftOpenByItsScriptFails)
{
    CScriptedPort port;
    CAboutDlg about;
    // The script does nothing, so RunModal has to close the dialog itself and report it.
    port.ExpectDialog<CAboutDlg>([](CDialog&) {});
    EXPECT_NONFATAL_FAILURE(port.RunModal(about), "the script left dialog About open");
}

TEST(ScriptedPort, ADialogOfAnotherClassThanExpectedFails)
{
    CScriptedPort port;
    bool scripted = false;
    port.ExpectDialog<CAboutDlg>([&](CAboutDlg&) { scripted = true; });
    CUnitClassDlg other("U 1 2 X Y");
    // The kinds match, so the mismatch is found by the dialog name, and the step for About is used
    // up.
    EXPECT_NONFATAL_FAILURE(port.RunModal(other), "dialog UnitClass shown; expected About");
    EXPECT_FALSE(scripted) << "the script is not played on another dialog";
    EXPECT_TRUE(other.IsClosed());
}

TEST(ScriptedPort, RecordsWhatItShows)
{
    CScriptedPort port;
    port.ExpectNote("N", "Note");
    port.ExpectSaveFile(std::nullopt);
    port.ExpectDialog<CAboutDlg>([](CAboutDlg& d) { d.OnOk(); });
    port.Inform("N", "Note");
    EXPECT_EQ(port.ChooseSaveFile({"F|*.f|", "f", "/start/", true}), std::nullopt);
    CAboutDlg about;
    EXPECT_EQ(port.RunModal(about), DialogOk);
    // For a file dialog the record holds the start folder from the request, not the chosen path,
    // so a cancelled dialog is recorded as well.
    EXPECT_EQ(port.Shown, (std::vector<std::string>{"Message Note: N", "Save /start/", "Dialog About"}));
    ASSERT_EQ(port.FileRequests.size(), 1u);
    EXPECT_TRUE(port.FileRequests[0].overwritePrompt);
    EXPECT_TRUE(port.Done());
}

} // namespace
