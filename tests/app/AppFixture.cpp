/*
 * Gives each test a temporary program folder, makes it the current directory, and removes it again
 * at the end. The fixtures build on each other: the base creates the folders, the started one
 * stages the samples and opens the main window, and the loaded one also plays the dialogs of a
 * workspace load. Expectations are queued on the scripted port before the command that uses them,
 * and teardown checks that none are left over.
 */
#include "AppFixture.h"
#include "shell/WorkspacePropsDlg.h"

#include "../support/TestPlatform.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

std::string ReadWholeFile(const std::string& path)
{
    // Binary mode keeps carriage returns, which exact comparisons rely on. A file that cannot be
    // opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteWholeFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

bool Exists(const std::string& path)
{
    return fs::exists(path);
}

void CAppTest::SetUp()
{
    folder = MakeTemporaryFolder("brondel-app-");
    ASSERT_FALSE(folder.empty());
    data = folder + "DATA/";
    fs::create_directory(data);
    // Relative names (such as the placeholder "empty") then land in the test's own folder.
    previousFolder = fs::current_path();
    fs::current_path(folder);
}

void CAppTest::TearDown()
{
    if (main) {
        // The view is detached while both it and the window still exist.
        main->AttachView(nullptr);
        main.reset();
    }
    EXPECT_TRUE(port.Done());
    std::error_code ec;
    // The test's folder must stop being the current directory before it is removed. The error
    // codes keep a failed cleanup from throwing.
    fs::current_path(previousFolder, ec);
    fs::remove_all(folder, ec);
}

void CAppTest::StageSamples()
{
    for (const char* name : {"varnet.inf", "varnet.oob", "reserve.oob", "templates.oob"})
        fs::copy_file(std::string(BRONDEL_SAMPLES) + "/" + name, data + name, fs::copy_options::overwrite_existing);
    std::string ws = "Sorrow Hills campaign|\n" + data + "varnet.oob|\n" + data + "varnet_backup.oob|\n" + data +
                     "varnet.inf|\n";
    for (int i = 0; i < 6; ++i)
        ws += "0|empty|\n";
    WriteWholeFile(data + "varnet.txt", ws);
}

CMainDlg& CAppTest::StartMain()
{
    main = std::make_unique<CMainDlg>(port, folder + "brondel");
    // Attached before Open, so notifications sent while opening are counted too.
    main->AttachView(&view);
    main->Open();
    return *main;
}

void CAppTest::ExpectPropsAccept()
{
    port.ExpectDialog<CWorkspacePropsDlg>([](CWorkspacePropsDlg& d) { d.OnAccept(); });
}

void CAppTest::ExpectPropsCancel()
{
    port.ExpectDialog<CWorkspacePropsDlg>([](CWorkspacePropsDlg& d) { d.OnCancel(); });
}

void CAppTest::ExpectLoadOf(const std::string& workspacePath)
{
    port.ExpectQuestion("Do you want to load an existing workspace?", "Load", true);
    port.ExpectOpenFile(workspacePath, WorkspaceRequest(false));
    ExpectPropsAccept();
}

void CAppTest::WriteSeen(const std::string& path, const std::string& text)
{
    WriteWholeFile(path, text);
    main->Session().KnownFiles.Record(path);
}

void CAppTest::ExpectReplaceQuestion(const std::string& path, bool yes)
{
    // The No inside the message is part of what must be shown; the answer given is the second
    // argument.
    port.ExpectMessage({path + " was changed by another program after Brondel read it.\nDo you want to replace it "
                               "with this version?",
                        "Changed on disk", MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No},
                       yes ? MessageAnswer::Yes : MessageAnswer::No);
}

void CAppTest::LoadSample()
{
    ExpectLoadOf(Data("varnet.txt"));
    LoadWorkspace(main->Session(), port, main->Recent);
    ASSERT_TRUE(port.Done());
    ASSERT_TRUE(main->Session().IsOpen());
}

void CStartedAppTest::SetUp()
{
    CAppTest::SetUp();
    StageSamples();
    StartMain();
}

void CLoadedAppTest::SetUp()
{
    CStartedAppTest::SetUp();
    LoadSample();
}
