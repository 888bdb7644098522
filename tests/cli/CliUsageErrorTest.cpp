// A usage error says what is wrong, the usage of the command meant and where the whole help is; never the help.
#include "CliRunner.h"
#include "cli/CliArguments.h"

namespace {

const char* const Try = "Try 'brondel-cli --help' for more information.\n";

TEST(CliUsageError, NamesTheCommandsUsageAndTheHelp)
{
    struct Case
    {
        std::vector<std::string> args;
        std::string err;
    };
    const std::vector<Case> cases = {
        {{"check"},
         "brondel-cli: give --workspace FILE, or both --target FILE and --oob FILE\n"
         "Usage: brondel-cli check  (--workspace FILE | --target FILE --oob FILE) [options]\n"},
        {{"check", "--workspace"},
         "brondel-cli: --workspace needs a value\n"
         "Usage: brondel-cli check  (--workspace FILE | --target FILE --oob FILE) [options]\n"},
        {{"deploy", "--workspace", "w"},
         "brondel-cli: deploy needs the file to write\n"
         "Usage: brondel-cli deploy (--workspace FILE | --target FILE --oob FILE) [options] OUT\n"},
        // A usage of two lines keeps its second line under the first.
        {{"import", "csv", "--workspace", "w"},
         "brondel-cli: import needs the CSV file to read\n"
         "Usage: brondel-cli import csv (--workspace FILE | --target FILE --oob FILE) [options] [--skip-bad-rows]\n"
         "                          CSV OUT\n"},
        {{"export", "csv|json", "--workspace", "w", "out"},
         "brondel-cli: unknown format csv|json (csv or json)\n"
         "Usage: brondel-cli export csv|json (--workspace FILE | --target FILE --oob FILE) [options] OUT\n"},
    };
    for (const Case& c : cases) {
        const CCliResult r = RunCli(c.args);
        EXPECT_EQ(r.status, 2) << c.args.front();
        EXPECT_EQ(r.err, c.err + Try) << c.args.front();
        EXPECT_EQ(r.out, "");
    }
}

// Without a command, every command's usage: still not the options and their explanations.
TEST(CliUsageError, WithoutACommandNamesEveryCommandsUsage)
{
    for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"verify", "--workspace", "w"}}) {
        const CCliResult r = RunCli(args);
        EXPECT_EQ(r.status, 2);
        const std::string help = RunCli({"--help"}).out;
        for (const CCliCommandName& command : CliCommands())
            EXPECT_NE(r.err.find("brondel-cli " + std::string(command.name) + " "), std::string::npos)
                << command.name << "\n" << r.err;
        EXPECT_EQ(r.err.find("Options:"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.substr(r.err.size() - std::string(Try).size()), Try);
    }
}

} // namespace
