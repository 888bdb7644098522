#pragma once
// The command line of brondel-cli: a command, where the catalogue and the order of battle come from, and options.
#include <cstdint>
#include <string>
#include <vector>

struct CCliArguments
{
    enum class Command : std::uint8_t { None, Check, Deploy, Help };

    Command command = Command::None;
    std::string workspace;
    std::string target;
    std::string oob;
    std::string out;        // deploy: where the order of battle is written
    std::string saveTarget; // where the catalogue is written after the load; empty for none
    std::uint8_t unitClass = 1; // the answer to "Select unit class"
};

// Fills args from argv (without the program name). Empty on success, else what is wrong with the command line.
std::string ParseCliArguments(const std::vector<std::string>& argv, CCliArguments& args);

const char* CliUsageText();
