#include "reports/ExportCommands.h"

#include "foundation/SafeSave.h"
#include "reports/CsvExport.h"
#include "reports/JsonExport.h"
#include "session/Session.h"
#include "ui/UserPort.h"

namespace {

constexpr const char* Caption = "Report";

// Every export is written here, so a check of the path (the workspace's own files are not written over) has one
// place to go.
bool WriteExport(const CSession&, const std::string& path, const std::string& text)
{
    return SaveFileSafely(path, text);
}

} // namespace

std::string ExportText(ExportKind kind, const CSession& session)
{
    if (kind == ExportKind::Csv)
        return CsvExportText(session.Tree());
    return JsonExportText(session.Tree(), *session.Catalogue(), *session.Workspace());
}

void ExportFile(ExportKind kind, const CSession& session, CUserPort& port)
{
    if (!session.IsOpen())
        return;
    const bool csv = kind == ExportKind::Csv;
    auto path = port.ChooseSaveFile({csv ? "CSV Files (*.csv)|*.csv|" : "JSON Files (*.json)|*.json|",
                                     csv ? "csv" : "json", session.DataFolder(), true});
    if (!path)
        return;
    if (WriteExport(session, *path, ExportText(kind, session)))
        port.Inform((csv ? "Spreadsheet created in : " : "Data file created in : ") + *path, Caption);
    else
        port.ReportWriteError(*path);
}
