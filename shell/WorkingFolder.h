#pragma once
// Where the editor keeps its working files: the folder whose DATA/ holds recent.inf, the sample game, the template
// and attached-OOB libraries and Qt's own settings. It is the program folder when that folder's DATA/ can be
// written (a portable folder, the build tree); otherwise (an installed package, whose program folder belongs to
// the system) a folder of the user's, filled from the installed sample game at the first start.
#include "foundation/FilePaths.h"

#include <string>


// The installed sample game: <program folder>../share/brondel/ (beside bin/ in the install prefix).
std::string InstalledSampleFolder(const std::string& programFolder);

// Chooses the working folder for the program in programFolder (ending in '/'). When that is the user's folder and
// its DATA/ has no recent.inf yet, creates DATA/ and copies every file of the installed sample that DATA/ lacks
// (a file of the user's is never replaced). Falls back on the program folder when no user folder is known.
// xdgDataHome (none when unset) and home are as in UserWorkingFolder.
std::string PrepareWorkingFolder(const std::string& programFolder, const char* xdgDataHome, const std::string& home);
// The same with XDG_DATA_HOME and the user's home folder of the running process.
std::string PrepareWorkingFolder(const std::string& programFolder);
