// brondel-cli: the command-line companion of the editor. See CliUsageText for what it does.
#include "cli/CliArguments.h"
#include "cli/CliRun.h"
#include "cli/CliText.h"
#include "foundation/Platform.h"
#include "foundation/Version.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

namespace {

// A full disk or a closed pipe must not pass for success: both outputs are checked once everything is written.
int CheckOutputs(int status)
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        const int error = errno;
        std::fprintf(stderr, "brondel-cli: cannot write to standard output (%s)\n", std::strerror(error));
        status = CliExit::CannotOpen;
    }
    if (std::fflush(stderr) != 0 || std::ferror(stderr))
        status = CliExit::CannotOpen;
    return status;
}

// The command a wrong command line was meant for: its first word that names one; empty when none does.
std::string UsageCommand(const std::vector<std::string>& words)
{
    for (const std::string& word : words)
        for (const CCliCommandName& command : CliCommands())
            if (word == command.name)
                return word;
    return {};
}

int Run(int argc, char** argv)
{
    UseBinaryStandardOutput();
    std::vector<std::string> words = CommandLineArguments(argc, argv);
    CCliArguments args;
    const std::string error = ParseCliArguments(words, args);
    if (args.command == CCliArguments::Command::Help) {
        std::fputs(CliUsageText(), stdout);
        return CliExit::Ok;
    }
    if (args.command == CCliArguments::Command::Version) {
        std::printf("brondel-cli (%s)\n%s", ProgramVersionText, ProgramLicenceText);
        return CliExit::Ok;
    }
    if (!error.empty()) {
        std::fprintf(stderr, "brondel-cli: %s\n%s", EscapeControls(error).c_str(),
                     CliUsageErrorText(UsageCommand(words)).c_str());
        return CliExit::Usage;
    }
    try {
        return RunCli(args, stdout, stderr);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brondel-cli: %s\n", e.what());
        return CliExit::CannotOpen;
    }
}

} // namespace

int main(int argc, char** argv)
{
    return CheckOutputs(Run(argc, argv));
}
