/*
 * Turns the session's tree into CSV or JSON, either as one string or written piece by piece to a
 * file. ExportFile is the interactive way in: it checks the session, asks for a path, refuses the
 * workspace's own files, then hands over to WriteExportFile.
 */
#include "reports/ExportCommands.h"

#include "foundation/SafeSave.h"
#include "reports/CsvExport.h"
#include "reports/JsonExport.h"
#include "session/OwnFiles.h"
#include "session/Session.h"
#include "ui/FileFilters.h"
#include "ui/UserPort.h"

namespace {

constexpr const char* Caption = "Report";

} // namespace

std::string ExportText(ExportKind kind, const CSession& session)
{
    if (kind == ExportKind::Csv)
        return CsvExportText(session.Tree());
    // The session must be open here: JSON dereferences the catalogue and the workspace, while CSV
    // needs the tree alone.
    return JsonExportText(session.Tree(), *session.Catalogue(), *session.Workspace());
}

// Neither checks the session nor compares the path with the workspace's own files; a caller other
// than ExportFile must do both first.
bool WriteExportFile(ExportKind kind, const CSession& session, const std::string& path)
{
    return SaveFileInPieces(path, [&](const CSavePieceSink& write) {
        return kind == ExportKind::Csv
                   ? WriteCsvExport(session.Tree(), write)
                   : WriteJsonExport(session.Tree(), *session.Catalogue(), *session.Workspace(), write);
    });
}

void ExportFile(ExportKind kind, const CSession& session, CUserPort& port)
{
    if (!session.IsOpen())
        return;
    const bool csv = kind == ExportKind::Csv;
    auto path = port.ChooseSaveFile({csv ? FileFilters::Csv : FileFilters::Json,
                                     csv ? "csv" : "json", session.DataFolder(), true});
    if (!path)
        return;
    // Written over one of the workspace's own files, an export would replace the order of battle or the catalogue.
    if (IsOwnFile(session, *path)) {
        port.ReportWriteError(*path);
        return;
    }
    if (WriteExportFile(kind, session, *path))
        port.Inform((csv ? "Spreadsheet created in : " : "Data file created in : ") + *path, Caption);
    else
        port.ReportWriteError(*path);
}
