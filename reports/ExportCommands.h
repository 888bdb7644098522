#pragma once
// Reports > "Spreadsheet (CSV)..." and "Data (JSON)...": the save dialog, the file written, the confirmation.
#include <string>

class CSession;
class CUserPort;

enum class ExportKind { Csv, Json };

// The export's text of the open workspace.
std::string ExportText(ExportKind kind, const CSession& session);
// Writes the export of the open workspace to path; false when it could not be written (errno tells why). Every
// export is written here, the command line's too.
bool WriteExportFile(ExportKind kind, const CSession& session, const std::string& path);

// Nothing happens without an open workspace. A file that cannot be written is reported instead of the
// confirmation.
void ExportFile(ExportKind kind, const CSession& session, CUserPort& port);
