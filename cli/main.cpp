// brondel-cli: the command-line companion of the editor. See CliUsageText for what it does.
#include "cli/CliArguments.h"
#include "cli/CliRun.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
    CCliArguments args;
    const std::string error = ParseCliArguments(words, args);
    if (args.command == CCliArguments::Command::Help) {
        std::fputs(CliUsageText(), stdout);
        return CliExit::Ok;
    }
    if (!error.empty()) {
        std::fprintf(stderr, "brondel-cli: %s\n\n%s", error.c_str(), CliUsageText());
        return CliExit::Usage;
    }
    try {
        return RunCli(args, stdout, stderr);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brondel-cli: %s\n", e.what());
        return CliExit::CannotOpen;
    }
}
