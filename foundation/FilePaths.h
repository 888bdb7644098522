#pragma once
// Path pieces and whole-file copies of the shell's commands.
#include <string>

// Everything after the last '/' or '\' (the whole text when it has neither).
std::string FileNamePart(const std::string& path);
// Everything up to and including the last '/' or '\' (empty when it has neither).
std::string FolderPart(const std::string& path);
// A name usable inside DATA/: not empty, no folder part, not "." or "..".
bool IsBareFileName(const std::string& name);

enum class CopyResult
{
    Copied,
    SourceMissing,
    WriteFailed,
};

// Copies the source byte for byte over the destination through the safe save, so a failed copy leaves the old
// destination whole.
CopyResult CopyWholeFile(const std::string& source, const std::string& destination);
