#include "cli/CliRun.h"

#include "cli/CliArguments.h"
#include "cli/CliCompare.h"
#include "cli/CliPrompts.h"
#include "cli/CliSummary.h"
#include "cli/CliText.h"
#include "cli/CliWorkspaceLock.h"
#include "foundation/FilePaths.h"
#include "model/Item.h"
#include "reports/CsvImport.h"
#include "reports/ExportCommands.h"
#include "reports/GetData.h"
#include "foundation/Platform.h"
#include "foundation/ReadableFile.h"
#include "foundation/SafeSave.h"
#include "session/OwnFiles.h"
#include "session/Session.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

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
    CloseDescriptor(fd);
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
    std::string folder;
    std::string why;
    switch (SaveRefusalOf(path, &folder)) {
    case SaveRefusal::NotRegular:
        why = "is not a regular file";
        break;
    case SaveRefusal::WriteProtected:
        why = "is write-protected";
        break;
    case SaveRefusal::FolderNotWritable:
        why = "the folder " + EscapeControls(folder) + " is not writable";
        break;
    case SaveRefusal::None:
        why = std::strerror(error);
        break;
    }
    Fail(err, "cannot write " + what, path, why);
}

// What a file written by the run holds; each may go over the input that holds the same.
enum class Output
{
    OrderOfBattle,
    Report,
    Catalogue,
};

// path is a file the run reads or its workspace names, which an output of that kind would destroy: deploy and
// getdata may write the order of battle over its own file (or the backup), --save-target the catalogue over the
// target file; nothing goes over the workspace file, a bitmap, the data file or the spreadsheet.
bool WritesOverAnInput(const CCliArguments& args, const CWorkspace& w, const std::string& path, Output output)
{
    if (SameFile(path, args.workspace) || SameFile(path, args.dataFile) || SameFile(path, args.spreadsheet))
        return true;
    for (const std::string& bitmap : w.BitmapFiles)
        if (bitmap != "empty" && SameFile(path, bitmap))
            return true;
    if (SameFile(path, w.TargetFile))
        return output != Output::Catalogue;
    if (SameFile(path, w.OobFile) || SameFile(path, w.BackupFile))
        return output != Output::OrderOfBattle;
    return false;
}

// Checked before anything is written, so a refused output leaves every file as it was.
bool CheckOutputs(std::FILE* err, const CCliArguments& args, const CWorkspace& w)
{
    struct COutputFile
    {
        std::string path;
        Output output;
        const char* what;
    };
    // An export, like a report, goes over no file the run reads.
    const bool report = args.command == CCliArguments::Command::Report;
    const bool exported = args.command == CCliArguments::Command::Export;
    const COutputFile files[] = {
        {args.out, report || exported ? Output::Report : Output::OrderOfBattle,
         report ? "the report" : exported ? "the export" : "the OOB file"},
        {args.saveTarget, Output::Catalogue, "the target file"},
    };
    for (const COutputFile& f : files)
        if (!f.path.empty() && WritesOverAnInput(args, w, f.path, f.output)) {
            Fail(err, std::string("cannot write ") + f.what, f.path,
                 "is one of the files the command reads or its workspace names");
            return false;
        }
    return true;
}

// Checked once the workspace is open, before anything is written: an output that is one of the files the editor
// keeps as the workspace's own (the template library, the attached library's copies, recent.inf) is refused as
// the editor refuses it; the workspace's order of battle, backup and target file are left to CheckOutputs, which
// lets each take what it holds. A workspace's lock file is nobody's output either.
bool CheckOwnFiles(std::FILE* err, const CCliArguments& args, const CSession& session)
{
    const CWorkspace& w = *session.Workspace();
    for (const std::string* out : {&args.out, &args.saveTarget}) {
        if (out->empty())
            continue;
        const bool lockFile = !CWorkspaceLock::WorkspaceNameOf(FileNamePart(*out)).empty();
        const bool inputs = SameFile(*out, w.OobFile) || SameFile(*out, w.BackupFile) || SameFile(*out, w.TargetFile);
        if (lockFile || (!inputs && IsOwnFile(session, *out))) {
            Fail(err, std::string("cannot write ") + (out == &args.saveTarget ? "the target file" : "the output"),
                 *out, lockFile ? "is a workspace's lock file" : "is one of the workspace's own files");
            return false;
        }
    }
    return true;
}

// The process ends as soon as the command is done, so freeing a large tree item by item (a third of the time of a
// check) is work for nothing: the session is left to the end of the process. A static pointer keeps it reachable,
// so leak checkers do not count it as lost. One command runs per process.
void KeepUntilExit(std::unique_ptr<CSession> session)
{
    [[maybe_unused]] static CSession* volatile kept = nullptr;
    kept = session.release();
}

// Reads the spreadsheet, prints what changes and what is skipped, and writes the updated order of battle unless a
// row was skipped without --skip-bad-rows.
int ImportSpreadsheet(const CCliArguments& args, CSession& session, std::FILE* out, std::FILE* err)
{
    if (!CheckReadable(err, "spreadsheet", args.spreadsheet))
        return CliExit::CannotOpen;
    std::string text;
    ReadFailure why;
    if (!ReadWholeFile(args.spreadsheet, text, why)) {
        Fail(err, "cannot read the spreadsheet", args.spreadsheet, ReadFailureText(why));
        return CliExit::CannotOpen;
    }
    CSpreadsheetUpdate update = ReadSpreadsheetUpdate(text, session);
    if (!update.error.empty()) {
        Fail(err, "cannot update from the spreadsheet", args.spreadsheet, update.error);
        return CliExit::SpreadsheetRefused;
    }
    // Names come from the files: each line is printed with its control characters escaped.
    const std::string report = update.Report();
    for (std::size_t at = 0, end; at < report.size(); at = end + 1) {
        end = report.find('\n', at);
        Print(out, EscapeControls(std::string_view(report).substr(at, end - at)) + "\n");
    }
    if (!update.skipped.empty() && !args.skipBadRows) {
        Print(err, "brondel-cli: rows were skipped; nothing written (--skip-bad-rows writes the other changes)\n");
        return CliExit::SpreadsheetRefused;
    }
    ApplySpreadsheetUpdate(session, update);
    if (!session.Oob()->SaveFile(args.out, session.Tree())) {
        FailWrite(err, "the OOB file", args.out);
        return CliExit::CannotOpen;
    }
    return CliExit::Ok;
}

} // namespace

int RunCli(const CCliArguments& args, std::FILE* out, std::FILE* err)
{
    if (args.command == CCliArguments::Command::Diff || args.command == CCliArguments::Command::Merge)
        return RunCompare(args, out, err);
    auto workspace = std::make_unique<CWorkspace>();
    if (!args.workspace.empty()) {
        // Files the workspace names by relative paths are read from beside it.
        if (!CheckReadable(err, "workspace file", args.workspace))
            return CliExit::CannotOpen;
        if (!workspace->LoadFile(args.workspace)) {
            FailRead(err, "workspace file", args.workspace);
            return CliExit::CannotOpen;
        }
    } else {
        workspace->TargetFile = args.target;
        workspace->OobFile = args.oob;
    }
    const std::string targetPath = workspace->TargetFile;
    const std::string oobPath = workspace->OobFile;
    if (!CheckReadable(err, "target file", targetPath) || !CheckReadable(err, "OOB file", oobPath))
        return CliExit::CannotOpen;
    if (!CheckOutputs(err, args, *workspace))
        return CliExit::CannotOpen;
    // Held until the command ends, so no editor opens the workspace while its files are read and written.
    std::unique_ptr<CWorkspaceLock> lock;
    if (!ClaimWorkspaceForWriting(args, *workspace, err, lock) || !OutputsFreeOfHeldWorkspaces(args, err))
        return CliExit::CannotOpen;
    CCliPrompts prompts(err, args.unitClass);
    // The editor's working folder, whose DATA/ holds the files it keeps as every workspace's own.
    const std::string programFolder = FolderPart(RunningExecutablePath(nullptr));
    auto session = std::make_unique<CSession>(
        ChosenWorkingFolder(programFolder, std::getenv("XDG_DATA_HOME"), UserHomeFolder()), prompts);
    COpenResult opened;
    try {
        COpenRequest request;
        request.workspace = std::move(workspace);
        opened = session->Open(std::move(request));
    } catch (const CCatalogueLoadError& e) {
        Print(err, "brondel-cli: " + std::string(e.what()) + " (the key section of the target file holds more than " +
                       std::to_string(CCatalogue::MaxKeyEntries) + " entries): " + EscapeControls(targetPath) + "\n");
        return CliExit::TargetLoadError;
    }
    // Both could be opened a moment ago: a load that fails now failed part way.
    if (!opened.opened) {
        if (opened.targetRead)
            FailRead(err, "OOB file", opened.failedFile);
        else
            FailRead(err, "target file", opened.failedFile);
        return CliExit::CannotOpen;
    }
    if (opened.oobLoad != COrderOfBattle::Loaded) {
        // Taken away since the check: its tree would be empty.
        Fail(err, "cannot open the OOB file", oobPath, ReadFailureText(ReadFailure::Missing));
        return CliExit::CannotOpen;
    }

    if (!CheckOwnFiles(err, args, *session))
        return CliExit::CannotOpen;

    COrderOfBattle& oob = *session->Oob();
    const COobTree& tree = session->Tree();
    int status = CliExit::Ok;
    std::string refusal; // why getdata changed nothing
    if (args.command == CCliArguments::Command::Check) {
        Print(out, CliSummary(tree, oob));
    } else if (args.command == CCliArguments::Command::Report) {
        if (!WriteReport(args.report, args.out, oob, tree, args.reportOptions)) {
            FailWrite(err, "the report", args.out);
            status = CliExit::CannotOpen;
        }
    } else if (args.command == CCliArguments::Command::Export) {
        const ExportKind kind = args.format == CCliArguments::Format::Json ? ExportKind::Json : ExportKind::Csv;
        if (!WriteExportFile(kind, *session, args.out)) {
            FailWrite(err, "the export", args.out);
            status = CliExit::CannotOpen;
        }
    } else if (args.command == CCliArguments::Command::Import) {
        status = ImportSpreadsheet(args, *session, out, err);
    } else if (args.command == CCliArguments::Command::GetData && !CheckReadable(err, "data file", args.dataFile)) {
        return CliExit::CannotOpen;
    } else if (args.command == CCliArguments::Command::GetData &&
               !ApplyGameDataFile(*session, args.dataFile, args.dataOptions, &refusal)) {
        if (refusal.empty())
            FailRead(err, "data file", args.dataFile);
        else
            Print(err, "brondel-cli: " + EscapeControls(refusal) + "\n");
        return CliExit::CannotOpen;
    } else if (!oob.SaveFile(args.out, tree)) {
        FailWrite(err, "the OOB file", args.out);
        status = CliExit::CannotOpen;
    } else {
        // The lines written without: as `check` counts them.
        Print(out, CliSkippedLines(oob));
    }
    if (!args.saveTarget.empty() && !session->Catalogue()->SaveFile(args.saveTarget)) {
        FailWrite(err, "the target file", args.saveTarget);
        status = CliExit::CannotOpen;
    }
    KeepUntilExit(std::move(session));
    return status;
}
