#pragma once
// The application object: chooses the working folder (see WorkingFolder.h), creates the main window over it and
// runs it modally through the port; the program ends when the window closes. main() (qt/) builds the port and
// calls Run.
#include <string>

class CUserPort;

class CEditorApp
{
public:
    // Prepares the working folder at once (an installed editor's first start fills it), so the front end can keep
    // its own settings there before the window opens.
    CEditorApp(CUserPort& port, std::string executablePath);

    // The folder whose DATA/ holds the working files, ending in '/'.
    const std::string& WorkingFolder() const { return workingFolder; }

    // Runs the main window until it closes; returns the process's exit code (0).
    int Run();

    // The full path of the running executable, or argv0 when the system cannot tell.
    static std::string RunningExecutablePath(const char* argv0);

private:
    CUserPort& port;
    std::string executablePath;
    std::string workingFolder;
};
