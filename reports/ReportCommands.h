#pragma once
// Reports > HTML, DHTML, Leader, Cost and Key: a question, the file to write, the options, the confirmation.
#include <string>

class COobTree;
class COrderOfBattle;
class CUserPort;

enum class ReportKind { Html, Dhtml, Leader, Cost, Key };

// programFolder (ending in '/') is where the file dialog starts. A file that cannot be written is reported
// instead of the confirmation.
void CreateReport(ReportKind kind, CUserPort& port, const COrderOfBattle& oob, const COobTree& tree,
                  const std::string& programFolder);
