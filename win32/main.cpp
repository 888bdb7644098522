// The editor on Windows: the Win32 port and the application object.
#include "shell/EditorApp.h"
#include "win32/Win32UserPort.h"

#include "win32/WindowsApi.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TREEVIEW_CLASSES | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&controls);
    Win32UserPort port;
    CEditorApp app(port, CEditorApp::RunningExecutablePath(nullptr));
    return app.Run();
}
