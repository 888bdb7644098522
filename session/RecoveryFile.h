#pragma once
// A recovery copy on disk. Its first line, "|" after every field:
//   Brondel recovery|<workspace>|<order of battle>|<target file>|<time written>|<editor>|<base>|<skipped lines>|
//   <skipped from>|<length>|<check>|
// then the text a save of the order of battle writes. <editor> names the editor process that keeps it; <base> is
// what the order-of-battle file was (device, file number, size, modification time) when the tree was read from
// it or saved to it, "-" when there was none; <length> and <check> (the length and a hash of the text, 16 hex
// digits each) are filled in last, so a copy cut short or damaged is never taken for whole.
// Each editor process keeps "<editor>.editor" beside its copies locked while it runs; once the process has
// ended, the file says when ("ended <seconds since 1970>"), unless the process was killed.
#include "session/FileIdentity.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct CRecoveryFile
{
    std::string path; // the recovery file itself
    std::string workspacePath;
    std::string oobPath;
    std::string targetPath;
    std::string time; // "YYYY-MM-DD HH:MM:SS", local time
    std::string editor;
    CFileIdentity base;
    std::size_t skippedLines = 0;
    std::string skippedFrom;
    std::string text; // the order of battle as a save writes it
};

// False when the file cannot be read whole, is no recovery copy, or its text is not the text it was written with.
bool ReadRecoveryFile(const std::string& path, CRecoveryFile& file);
// The first line of a copy of file (its path and text aside), with room for the length and the check.
std::string RecoveryHeader(const CRecoveryFile& file);
// Fills in the length and the check of a text that begins with RecoveryHeader.
void SealRecoveryText(std::string& text);
// The header's base names the same file as it is now (only the fields the header keeps are compared).
bool SameBase(const CFileIdentity& base, const CFileIdentity& now);
// A field of the first line cannot hold these: the line would not read back.
bool FitsRecoveryHeader(const std::string& field);

// dataFolder + "recovery/".
std::string RecoveryFolder(const std::string& dataFolder);
// The copy that editor keeps of the workspace at workspacePath: the workspace's file name, a short hash of what
// the file is (so that every spelling of one workspace finds one name, and workspaces of one name in different
// folders keep copies of their own), and the editor.
std::string RecoveryPathFor(const std::string& dataFolder, const std::string& workspacePath,
                            const std::string& editor);
// The recovery files in dataFolder's recovery folder.
std::vector<std::string> RecoveryFilesIn(const std::string& dataFolder);
// The file an editor holds while it runs.
std::string EditorFilePath(const std::string& dataFolder, const std::string& editor);
// The editor's process still runs (it holds its file).
bool EditorRuns(const std::string& dataFolder, const std::string& editor);
// When the editor ended, as its file says; 0 when it does not (it was killed, or it runs).
std::int64_t EditorEnded(const std::string& dataFolder, const std::string& editor);
// "YYYY-MM-DD HH:MM:SS" in local time.
std::string RecoveryTimeText(std::int64_t seconds);
