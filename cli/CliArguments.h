#pragma once
// The command line of brondel-cli: a command, where the catalogue and the order of battle come from, and options.
#include "reports/WriteReport.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct CCliArguments
{
    enum class Command : std::uint8_t { None, Check, Deploy, Report, GetData, Export, Import, Diff, Merge, Help, Version };
    enum class Format : std::uint8_t { Csv, Json, Text };

    Command command = Command::None;
    std::string workspace;
    std::string target;
    std::string oob;
    std::string out; // deploy, getdata and import: where the order of battle is written; report, export: the file
    std::string saveTarget; // where the catalogue is written after the load; empty for none
    std::uint8_t unitClass = 1; // the answer to "Select unit class"
    ReportKind report = ReportKind::Html;
    unsigned reportOptions = 0; // ReportOption bits
    std::string dataFile;       // getdata: the game's data file
    unsigned dataOptions = 0;   // GameDataOption bits; set from the choices by ParseCliArguments
    Format format = Format::Csv; // export and import
    std::string spreadsheet;     // import: the CSV file read
    bool skipBadRows = false;    // import: rows that cannot be taken do not fail the command
    bool force = false;          // write into a workspace that an editor has open
    // diff: OLD and NEW (or OTHER with --workspace); merge: BASE, OURS and THEIRS. Their changes are printed as
    // text, or with --format json as json.
    std::vector<std::string> trees;
};

// Fills args from argv (without the program name). Empty on success, else what is wrong with the command line.
std::string ParseCliArguments(const std::vector<std::string>& argv, CCliArguments& args);

const char* CliUsageText();

// What a usage error prints after its message: the usage lines of the command named (of every command when command
// names none) and where the whole help is.
std::string CliUsageErrorText(const std::string& command);

// The commands of the command line, each with the word that names it.
struct CCliCommandName
{
    const char* name;
    CCliArguments::Command command;
};
std::span<const CCliCommandName> CliCommands();

// The report kinds' names from their table, joined: ("|", "|") gives "html|dhtml|...", (", ", " or ") gives
// "html, dhtml, ... or key".
std::string ReportKindNames(const char* separator, const char* lastSeparator);
