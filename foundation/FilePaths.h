#pragma once
// Path pieces and whole-file copies of the shell's commands.
#include <string>

// Everything after the last '/' or '\' (the whole text when it has neither).
std::string FileNamePart(const std::string& path);
// Everything up to and including the last '/' or '\' (empty when it has neither).
std::string FolderPart(const std::string& path);
// Starts at the top of a file system: "/x", "\\server\x", "C:\x" or "C:/x".
bool IsAbsolutePath(const std::string& path);
// A path as named from inside folder (ending in '/'): relative paths count from folder; absolute ones, empty texts,
// the placeholder "empty" and everything when folder is empty stay as they are.
std::string PathFrom(const std::string& folder, const std::string& path);
// The inverse for writing: a file right inside folder is named by its bare name, anything else as it is.
std::string NameFrom(const std::string& folder, const std::string& path);
// A name usable inside DATA/: not empty, no folder part, not "." or "..".
bool IsBareFileName(const std::string& name);
// Both paths lead to one file: the same file on disk, or (while either is missing) the same path once "." and
// ".." are taken out. Empty paths name no file.
bool SameFile(const std::string& a, const std::string& b);

// The user's folder for the editor's working files: $XDG_DATA_HOME/brondel/ when that is an absolute path, else
// <home>/.local/share/brondel/; empty when neither is known. Ends in '/'.
std::string UserWorkingFolder(const char* xdgDataHome, const std::string& home);
// The folder whose DATA/ holds the editor's working files (recent.inf, the libraries) for the program in
// programFolder (ending in '/'): that folder when its DATA/ can be written, else the user's folder (the program
// folder when no user folder is known). Nothing is made.
std::string ChosenWorkingFolder(const std::string& programFolder, const char* xdgDataHome, const std::string& home);

enum class CopyResult
{
    Copied,
    SourceMissing,
    WriteFailed,
};

// Copies the source byte for byte over the destination through the safe save, so a failed copy leaves the old
// destination whole.
CopyResult CopyWholeFile(const std::string& source, const std::string& destination);
