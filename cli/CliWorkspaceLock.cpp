#include "cli/CliWorkspaceLock.h"

#include "cli/CliArguments.h"
#include "cli/CliText.h"
#include "foundation/FilePaths.h"
#include "session/Workspace.h"
#include "session/WorkspaceLock.h"

#include <string>

bool WritesIntoWorkspace(const CCliArguments& args, const CWorkspace& w)
{
    if (args.workspace.empty())
        return false;
    // Reports and exports never go over a file of the workspace (the run refuses that before).
    const bool writesOob = args.command == CCliArguments::Command::Deploy ||
                           args.command == CCliArguments::Command::GetData ||
                           args.command == CCliArguments::Command::Import;
    if (writesOob && (SameFile(args.out, w.OobFile) || SameFile(args.out, w.BackupFile)))
        return true;
    return !args.saveTarget.empty() && SameFile(args.saveTarget, w.TargetFile);
}

bool ClaimWorkspaceForWriting(const CCliArguments& args, const CWorkspace& w, std::FILE* err,
                              std::unique_ptr<CWorkspaceLock>& lock)
{
    lock.reset();
    if (!WritesIntoWorkspace(args, w))
        return true;
    CLockHolder holder;
    if (CWorkspaceLock::Take(args.workspace, lock, holder) != CWorkspaceLock::Outcome::Held || args.force)
        return true;
    const std::string text = "brondel-cli: " + EscapeControls(InUseText(args.workspace, holder)) +
                             "\nbrondel-cli: nothing written (--force writes anyway)\n";
    std::fwrite(text.data(), 1, text.size(), err);
    return false;
}
