#include "shell/EditorApp.h"

#include "foundation/FilePaths.h"
#include "foundation/Platform.h"
#include "shell/MainDlg.h"
#include "shell/WorkingFolder.h"
#include "ui/UserPort.h"

CEditorApp::CEditorApp(CUserPort& p, std::string executable)
    : port(p), executablePath(std::move(executable)), workingFolder(PrepareWorkingFolder(FolderPart(executablePath)))
{
}

int CEditorApp::Run()
{
    // The window takes its folder from the path it is given: the working folder's DATA/ is its DATA/.
    CMainDlg window(port, workingFolder + FileNamePart(executablePath));
    port.RunModal(window);
    return 0;
}

std::string CEditorApp::RunningExecutablePath(const char* argv0)
{
    return ::RunningExecutablePath(argv0);
}
