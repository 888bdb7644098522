#pragma once
// The command line of brondel-cli: a command, where the catalogue and the order of battle come from, and options.
#include "reports/WriteReport.h"

#include <cstdint>
#include <string>
#include <vector>

struct CCliArguments
{
    enum class Command : std::uint8_t { None, Check, Deploy, Report, GetData, Help, Version };

    Command command = Command::None;
    std::string workspace;
    std::string target;
    std::string oob;
    std::string out;        // deploy and getdata: where the order of battle is written; report: the report
    std::string saveTarget; // where the catalogue is written after the load; empty for none
    std::uint8_t unitClass = 1; // the answer to "Select unit class"
    ReportKind report = ReportKind::Html;
    unsigned reportOptions = 0; // ReportOption bits
    std::string dataFile;       // getdata: the game's data file
    unsigned dataOptions = 0;   // GameDataOption bits; set from the choices by ParseCliArguments
};

// Fills args from argv (without the program name). Empty on success, else what is wrong with the command line.
std::string ParseCliArguments(const std::vector<std::string>& argv, CCliArguments& args);

const char* CliUsageText();
