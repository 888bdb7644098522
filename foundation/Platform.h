#pragma once
// The operating system's services the program needs beyond the standard library. Nothing else calls the system
// directly, so everything below the Qt front end builds for POSIX systems and for Windows alike. Paths are UTF-8.
#include <string>

// The full path of the running executable, or argv0 (empty when none) when the system cannot tell.
std::string RunningExecutablePath(const char* argv0);
// A folder that exists and that this process may create files in.
bool IsWritableFolder(const std::string& path);
// The user's home folder without a trailing separator: HOME (USERPROFILE on Windows), else the system's record of
// the user; empty when neither is known.
std::string UserHomeFolder();
