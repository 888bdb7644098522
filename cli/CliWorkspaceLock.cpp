/*
 * Keeps a command from writing over files of a workspace that is held elsewhere.
 * ClaimWorkspaceForWriting deals with the command's own workspace and hands the lock to the
 * caller, who keeps it for as long as the pointer lives. OutputsFreeOfHeldWorkspaces looks for
 * other held workspaces beside each output. Both refuse through RefuseHeld, and both let --force
 * through.
 */
#include "cli/CliWorkspaceLock.h"

#include "cli/CliArguments.h"
#include "cli/CliText.h"
#include "foundation/FilePaths.h"
#include "foundation/Platform.h"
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
    // The target file counts whatever the command is, unlike args.out, which matters only for the
    // three commands above.
    return !args.saveTarget.empty() && SameFile(args.saveTarget, w.TargetFile);
}

namespace {

void RefuseHeld(std::FILE* err, const std::string& workspace, const CLockHolder& holder)
{
    // Only the inner text is escaped, since escaping the whole message would also turn its own
    // line breaks into \x0a.
    const std::string text = "brondel-cli: " + EscapeControls(InUseText(workspace, holder)) +
                             "\nbrondel-cli: nothing written (--force writes anyway)\n";
    std::fwrite(text.data(), 1, text.size(), err);
}

} // namespace

bool OutputsFreeOfHeldWorkspaces(const CCliArguments& args, std::FILE* err)
{
    if (args.force)
        return true;
    for (const std::string* out : {&args.out, &args.saveTarget}) {
        if (out->empty())
            continue;
        for (const CHeldWorkspace& held : CWorkspaceLock::HeldIn(FolderPart(ResolvedPath(*out)))) {
            if (!args.workspace.empty() && SameFile(held.workspace, args.workspace))
                continue;
            CWorkspace other;
            // The output may be the held workspace file itself or a file that workspace names. The
            // second question needs the workspace loaded, so when loading fails only the direct
            // match counts.
            if (SameFile(held.workspace, *out) || (other.LoadFile(held.workspace) && other.NamesFile(*out))) {
                RefuseHeld(err, held.workspace, held.holder);
                return false;
            }
        }
    }
    return true;
}

bool ClaimWorkspaceForWriting(const CCliArguments& args, const CWorkspace& w, std::FILE* err,
                              std::unique_ptr<CWorkspaceLock>& lock)
{
    lock.reset();
    if (!WritesIntoWorkspace(args, w))
        return true;
    CLockHolder holder;
    // Take is tried even with --force, so the lock is still obtained when it is free. Only Held
    // refuses, so a true result does not promise that lock is set.
    if (CWorkspaceLock::Take(args.workspace, lock, holder) != CWorkspaceLock::Outcome::Held || args.force)
        return true;
    RefuseHeld(err, args.workspace, holder);
    return false;
}
