#include "cli/CliRun.h"

#include "catalogue/Catalogue.h"
#include "cli/CliArguments.h"
#include "cli/CliPrompts.h"
#include "cli/CliSummary.h"
#include "model/OobTree.h"
#include "model/OrderOfBattle.h"
#include "shell/FilePaths.h"
#include "shell/Workspace.h"

#include <string>
#include <sys/stat.h>

namespace {

void Print(std::FILE* to, const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), to);
}

void Fail(std::FILE* err, const std::string& what, const std::string& path)
{
    Print(err, "brondel-cli: " + what + ": " + path + "\n");
}

// The loaders treat a folder as an empty file; here it is a file that cannot be read.
bool IsReadableFile(const std::string& path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode))
        return false;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    std::fclose(f);
    return true;
}

std::string BesideWorkspace(const std::string& workspace, const std::string& path)
{
    if (path.empty() || path[0] == '/')
        return path;
    return FolderPart(workspace) + path;
}

bool WriteReport(const CCliArguments& args, const COrderOfBattle& oob, const COobTree& tree)
{
    switch (args.report) {
    case CCliArguments::Report::Html:
        return oob.WriteHtmlReport(args.out, tree, args.reportOptions);
    case CCliArguments::Report::Dhtml:
        return oob.WriteDhtmlReport(args.out, tree, args.reportOptions);
    case CCliArguments::Report::Leader:
        return oob.WriteLeaderReport(args.out, tree);
    case CCliArguments::Report::Cost:
        return oob.WriteCostReport(args.out, tree);
    case CCliArguments::Report::Key:
        return oob.WriteKeyReport(args.out, tree);
    }
    return false;
}

} // namespace

int RunCli(const CCliArguments& args, std::FILE* out, std::FILE* err)
{
    std::string targetPath = args.target;
    std::string oobPath = args.oob;
    if (!args.workspace.empty()) {
        CWorkspace workspace;
        if (!IsReadableFile(args.workspace) || !workspace.LoadFile(args.workspace)) {
            Fail(err, "cannot open the workspace file", args.workspace);
            return CliExit::CannotOpen;
        }
        targetPath = BesideWorkspace(args.workspace, workspace.TargetFile);
        oobPath = BesideWorkspace(args.workspace, workspace.OobFile);
    }

    CCatalogue catalogue;
    if (!IsReadableFile(targetPath)) {
        Fail(err, "cannot open the target file", targetPath);
        return CliExit::CannotOpen;
    }
    try {
        if (!catalogue.LoadFile(targetPath)) {
            Fail(err, "cannot open the target file", targetPath);
            return CliExit::CannotOpen;
        }
    } catch (const CCatalogueLoadError& e) {
        Fail(err, std::string(e.what()) + " (the key section of the target file runs past its " +
                      std::to_string(CCatalogue::MaxKeyLines) + " lines)",
             targetPath);
        return CliExit::TargetLoadError;
    }

    CCliPrompts prompts(err, args.unitClass);
    COrderOfBattle oob;
    oob.catalogue = &catalogue;
    oob.prompts = &prompts;
    COobTree tree;
    if (!IsReadableFile(oobPath) || oob.LoadFile(oobPath, tree) != COrderOfBattle::Loaded) {
        Fail(err, "cannot open the OOB file", oobPath);
        return CliExit::CannotOpen;
    }

    int status = CliExit::Ok;
    if (args.command == CCliArguments::Command::Check) {
        Print(out, CliSummary(tree, oob));
    } else if (args.command == CCliArguments::Command::Report) {
        if (!WriteReport(args, oob, tree)) {
            Fail(err, "cannot write", args.out);
            status = CliExit::CannotOpen;
        }
    } else if (args.command == CCliArguments::Command::GetData && !oob.GetData(args.dataFile, tree, args.dataOptions)) {
        Fail(err, "cannot open the data file", args.dataFile);
        return CliExit::CannotOpen;
    } else if (!oob.SaveFile(args.out, tree)) {
        Fail(err, "cannot write", args.out);
        status = CliExit::CannotOpen;
    }
    if (!args.saveTarget.empty() && !catalogue.SaveFile(args.saveTarget)) {
        Fail(err, "cannot write the target file", args.saveTarget);
        status = CliExit::CannotOpen;
    }
    return status;
}
