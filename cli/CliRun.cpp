#include "cli/CliRun.h"

#include "cli/CliArguments.h"
#include "cli/CliPrompts.h"
#include "cli/CliSummary.h"
#include "foundation/FilePaths.h"
#include "reports/GetData.h"
#include "session/Session.h"

#include <memory>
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
    auto workspace = std::make_unique<CWorkspace>();
    if (!args.workspace.empty()) {
        if (!IsReadableFile(args.workspace) || !workspace->LoadFile(args.workspace)) {
            Fail(err, "cannot open the workspace file", args.workspace);
            return CliExit::CannotOpen;
        }
        workspace->TargetFile = BesideWorkspace(args.workspace, workspace->TargetFile);
        workspace->OobFile = BesideWorkspace(args.workspace, workspace->OobFile);
    } else {
        workspace->TargetFile = args.target;
        workspace->OobFile = args.oob;
    }
    const std::string targetPath = workspace->TargetFile;
    const std::string oobPath = workspace->OobFile;
    if (!IsReadableFile(targetPath)) {
        Fail(err, "cannot open the target file", targetPath);
        return CliExit::CannotOpen;
    }
    CCliPrompts prompts(err, args.unitClass);
    CSession session(std::string(), prompts);
    COpenResult opened;
    try {
        COpenRequest request;
        request.workspace = std::move(workspace);
        opened = session.Open(std::move(request));
    } catch (const CCatalogueLoadError& e) {
        Fail(err, std::string(e.what()) + " (the key section of the target file runs past its " +
                      std::to_string(CCatalogue::MaxKeyLines) + " lines)",
             targetPath);
        return CliExit::TargetLoadError;
    }
    if (!opened.targetRead) {
        Fail(err, "cannot open the target file", targetPath);
        return CliExit::CannotOpen;
    }
    if (!IsReadableFile(oobPath) || opened.oobLoad != COrderOfBattle::Loaded) {
        Fail(err, "cannot open the OOB file", oobPath);
        return CliExit::CannotOpen;
    }

    COrderOfBattle& oob = *session.Oob();
    const COobTree& tree = session.Tree();
    int status = CliExit::Ok;
    if (args.command == CCliArguments::Command::Check) {
        Print(out, CliSummary(tree, oob));
    } else if (args.command == CCliArguments::Command::Report) {
        if (!WriteReport(args, oob, tree)) {
            Fail(err, "cannot write", args.out);
            status = CliExit::CannotOpen;
        }
    } else if (args.command == CCliArguments::Command::GetData &&
               !ApplyGameDataFile(session, args.dataFile, args.dataOptions)) {
        Fail(err, "cannot open the data file", args.dataFile);
        return CliExit::CannotOpen;
    } else if (!oob.SaveFile(args.out, tree)) {
        Fail(err, "cannot write", args.out);
        status = CliExit::CannotOpen;
    }
    if (!args.saveTarget.empty() && !session.Catalogue()->SaveFile(args.saveTarget)) {
        Fail(err, "cannot write the target file", args.saveTarget);
        status = CliExit::CannotOpen;
    }
    return status;
}
