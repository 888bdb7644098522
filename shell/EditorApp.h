#pragma once
// The application object: creates the main window with the executable's path and runs it modally through the
// port; the program ends when the window closes. main() (qt/) builds the port and calls Run.
#include <string>

class CUserPort;

class CEditorApp
{
public:
    CEditorApp(CUserPort& port, std::string executablePath) : port(port), executablePath(std::move(executablePath)) {}

    // Runs the main window until it closes; returns the process's exit code (0).
    int Run();

    // The full path of the running executable (/proc/self/exe), or argv0 when that cannot be read.
    static std::string RunningExecutablePath(const char* argv0);

private:
    CUserPort& port;
    std::string executablePath;
};
