#pragma once
// Reports > HTML, DHTML, Leader, Cost and Key: a question, the file to write, the options, the confirmation.
class CSession;
class CUserPort;

enum class ReportKind { Html, Dhtml, Leader, Cost, Key };

// Nothing happens without an open workspace. A file that cannot be written, or one of the workspace's own files
// (OwnFiles), is reported instead of the confirmation and nothing is written.
void CreateReport(ReportKind kind, const CSession& session, CUserPort& port);
