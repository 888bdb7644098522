#pragma once
// A program folder of its own for each test (a temporary folder with DATA/), a scripted port and a main window.
#include "ScriptedPort.h"
#include "shell/MainDlg.h"
#include "shell/BackupCommands.h"
#include "shell/WorkspaceCommands.h"
#include "shell/WorkspacePropsDlg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& text);
bool Exists(const std::string& path);

// Counts the main window's redraw notifications.
class CCountingView : public CDialogView
{
public:
    void ShowFields() override { ++shows; }
    void EndDialog(int result) override
    {
        ++ends;
        lastResult = result;
    }
    int shows = 0;
    int ends = 0;
    int lastResult = 0;
};

class CAppTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Copies the sample game into DATA/ and writes DATA/varnet.txt naming its files by full path.
    void StageSamples();
    // A main window over the program folder, started as the front end starts it.
    CMainDlg& StartMain();

    std::string Data(const std::string& name) const { return data + name; }

    // Script pieces.
    void ExpectPropsAccept();
    void ExpectPropsCancel();
    // File > Load of the staged sample workspace, answered through to Accept.
    void ExpectLoadOf(const std::string& workspacePath);
    // Loads the staged sample workspace and checks the script was played.
    void LoadSample();
    // Puts text in one of the open workspace's files as a mark that a later save replaces: the session takes it
    // for what it last read, so the save does not ask about another program's change.
    void WriteSeen(const std::string& path, const std::string& text);
    // "<path> was changed by another program after Brondel read it. ..." before a write, answered.
    void ExpectReplaceQuestion(const std::string& path, bool yes);

    CFileDialogRequest WorkspaceRequest(bool save) const
    {
        return {"Workspace Files (*.txt)|*.txt|", "txt", data, save};
    }

    std::string folder; // ends in '/'
    std::string data;   // folder + "DATA/"
    CScriptedPort port;
    CCountingView view;
    std::unique_ptr<CMainDlg> main;

private:
    std::filesystem::path previousFolder;
};

// The staged sample game with a main window started over it.
class CStartedAppTest : public CAppTest
{
protected:
    void SetUp() override;
};

// The same with the sample workspace loaded.
class CLoadedAppTest : public CStartedAppTest
{
protected:
    void SetUp() override;
};
