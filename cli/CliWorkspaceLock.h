#pragma once
// brondel-cli and the editor: a command that writes into a workspace's own files holds that workspace's lock
// while it runs, as an editor does while the workspace is open, and refuses (unless --force) while an editor has it.
#include <cstdio>
#include <memory>

struct CCliArguments;
class CWorkspace;
class CWorkspaceLock;

// An output of the command (OUT of deploy, getdata and import, the file of --save-target) is one of the files of
// the workspace given with --workspace.
bool WritesIntoWorkspace(const CCliArguments& args, const CWorkspace& w);
// Before the command reads anything: when it writes into the workspace, takes its lock into lock. False, with
// the holder named on err, when an editor holds it and --force was not given.
bool ClaimWorkspaceForWriting(const CCliArguments& args, const CWorkspace& w, std::FILE* err,
                              std::unique_ptr<CWorkspaceLock>& lock);
// Before anything is written: false, with the holder named on err, when an output of the command is a file of a
// workspace in the output's folder that an editor holds (or whose lock cannot be read), unless --force was given.
// The workspace of --workspace is left to ClaimWorkspaceForWriting.
bool OutputsFreeOfHeldWorkspaces(const CCliArguments& args, std::FILE* err);
