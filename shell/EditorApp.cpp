#include "shell/EditorApp.h"

#include "shell/MainDlg.h"
#include "ui/UserPort.h"

#include <climits>
#include <unistd.h>

int CEditorApp::Run()
{
    CMainDlg window(port, executablePath);
    port.RunModal(window);
    return 0;
}

std::string CEditorApp::RunningExecutablePath(const char* argv0)
{
    char buffer[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    if (n > 0 && static_cast<std::size_t>(n) < sizeof buffer)
        return std::string(buffer, static_cast<std::size_t>(n));
    return argv0 ? std::string(argv0) : std::string();
}
