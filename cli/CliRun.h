#pragma once
// Runs one brondel-cli command: loads the catalogue and the order of battle as the editor does, then prints the
// summary or deploys. Returns the exit status.
#include <cstdio>

struct CCliArguments;

namespace CliExit {
constexpr int Ok = 0;
constexpr int CannotOpen = 1; // a file cannot be opened, read or written
constexpr int Usage = 2;
constexpr int TargetLoadError = 3;
constexpr int SpreadsheetRefused = 4; // import: the spreadsheet or rows of it refused, nothing written
} // namespace CliExit

int RunCli(const CCliArguments& args, std::FILE* out, std::FILE* err);
