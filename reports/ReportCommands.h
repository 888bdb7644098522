#pragma once
// Reports > HTML, DHTML, Leader, Cost and Key: a question, the file to write, the options, the confirmation.
#include "reports/WriteReport.h"

class CSession;
class CUserPort;

// Nothing happens without an open workspace. A file that cannot be written, or one of the workspace's own files
// (OwnFiles), is reported instead of the confirmation and nothing is written.
void CreateReport(ReportKind kind, const CSession& session, CUserPort& port);
