#include "cli/CliRun.h"

#include "catalogue/Catalogue.h"
#include "cli/CliArguments.h"
#include "cli/CliPrompts.h"
#include "cli/CliSummary.h"
#include "cli/CliText.h"
#include "foundation/ReadableFile.h"
#include "foundation/SafeSave.h"
#include "model/OobTree.h"
#include "model/OrderOfBattle.h"
#include "shell/FilePaths.h"
#include "shell/Workspace.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

void Print(std::FILE* to, const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), to);
}

void Fail(std::FILE* err, const std::string& what, const std::string& path, const std::string& why)
{
    Print(err, "brondel-cli: " + what + ": " + EscapeControls(path) + " (" + why + ")\n");
}

// Checked before a loader opens the file, to tell why it cannot be read; a folder, a device or a FIFO is refused
// (a FIFO would block the load forever).
bool CheckReadable(std::FILE* err, const std::string& what, const std::string& path)
{
    ReadFailure why;
    int fd = OpenRegularFile(path, why);
    if (fd < 0) {
        Fail(err, "cannot open the " + what, path, ReadFailureText(why));
        return false;
    }
    ::close(fd);
    return true;
}

// The file could be opened but its loader failed: a read error part way through it.
void FailRead(std::FILE* err, const std::string& what, const std::string& path)
{
    Fail(err, "cannot read the " + what, path, ReadFailureText(ReadFailure::ReadError));
}

void FailWrite(std::FILE* err, const std::string& what, const std::string& path)
{
    const int error = errno;
    Fail(err, "cannot write " + what, path,
         SaveTargetIsNotRegular(path) ? "is not a regular file" : std::strerror(error));
}

std::string BesideWorkspace(const std::string& workspace, const std::string& path)
{
    if (path.empty() || path[0] == '/')
        return path;
    return FolderPart(workspace) + path;
}

} // namespace

int RunCli(const CCliArguments& args, std::FILE* out, std::FILE* err)
{
    std::string targetPath = args.target;
    std::string oobPath = args.oob;
    if (!args.workspace.empty()) {
        CWorkspace workspace;
        if (!CheckReadable(err, "workspace file", args.workspace))
            return CliExit::CannotOpen;
        if (!workspace.LoadFile(args.workspace)) {
            FailRead(err, "workspace file", args.workspace);
            return CliExit::CannotOpen;
        }
        targetPath = BesideWorkspace(args.workspace, workspace.TargetFile);
        oobPath = BesideWorkspace(args.workspace, workspace.OobFile);
    }

    CCatalogue catalogue;
    if (!CheckReadable(err, "target file", targetPath))
        return CliExit::CannotOpen;
    try {
        if (!catalogue.LoadFile(targetPath)) {
            FailRead(err, "target file", targetPath);
            return CliExit::CannotOpen;
        }
    } catch (const CCatalogueLoadError& e) {
        Print(err, "brondel-cli: " + std::string(e.what()) + " (the key section of the target file runs past its " +
                       std::to_string(CCatalogue::MaxKeyLines) + " lines): " + EscapeControls(targetPath) + "\n");
        return CliExit::TargetLoadError;
    }

    CCliPrompts prompts(err, args.unitClass);
    COrderOfBattle oob;
    oob.catalogue = &catalogue;
    oob.prompts = &prompts;
    COobTree tree;
    if (!CheckReadable(err, "OOB file", oobPath))
        return CliExit::CannotOpen;
    if (oob.LoadFile(oobPath, tree) != COrderOfBattle::Loaded) {
        FailRead(err, "OOB file", oobPath);
        return CliExit::CannotOpen;
    }

    int status = CliExit::Ok;
    if (args.command == CCliArguments::Command::Check)
        Print(out, CliSummary(tree, oob));
    else if (!oob.SaveFile(args.out, tree)) {
        FailWrite(err, "the OOB file", args.out);
        status = CliExit::CannotOpen;
    }
    if (!args.saveTarget.empty() && !catalogue.SaveFile(args.saveTarget)) {
        FailWrite(err, "the target file", args.saveTarget);
        status = CliExit::CannotOpen;
    }
    return status;
}
