#include "cli/CliArguments.h"

namespace {

struct CUnitClassName
{
    const char* name;
    std::uint8_t code;
};

constexpr CUnitClassName unitClasses[] = {{"infantry", 1}, {"cavalry", 2}, {"artillery", 3}};

} // namespace

const char* CliUsageText()
{
    return "Usage:\n"
           "  brondel-cli check  (--workspace FILE | --target FILE --oob FILE) [options]\n"
           "  brondel-cli deploy (--workspace FILE | --target FILE --oob FILE) [options] OUT\n"
           "\n"
           "  check    load the catalogue and the order of battle as the editor does and print a summary\n"
           "  deploy   load them the same way and write the order of battle to OUT, as Deploy OOB does\n"
           "\n"
           "Options:\n"
           "  --workspace FILE    a workspace file; relative paths in it are taken from its folder\n"
           "  --target FILE       the target file (catalogue)\n"
           "  --oob FILE          the order-of-battle file\n"
           "  --unit-class CLASS  infantry, cavalry or artillery: the class given to unit types the catalogue\n"
           "                      lacks (infantry when absent)\n"
           "  --save-target FILE  write the catalogue, with the entries created while loading, to FILE\n"
           "  --help              show this text\n"
           "\n"
           "Warnings about the order of battle go to standard error, one per line.\n"
           "Exit status: 0 loaded (and written), 1 a file cannot be opened or written, 2 usage error,\n"
           "3 the target file's load error.\n";
}

std::string ParseCliArguments(const std::vector<std::string>& argv, CCliArguments& args)
{
    std::vector<std::string> positional;
    bool unitClassGiven = false;
    for (std::size_t i = 0; i < argv.size(); ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            args.command = CCliArguments::Command::Help;
            return {};
        }
        if (arg.size() < 2 || arg.compare(0, 2, "--") != 0 || arg == "--") {
            positional.push_back(arg);
            continue;
        }
        std::string value;
        bool hasValue = false;
        if (std::size_t eq = arg.find('='); eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg.resize(eq);
            hasValue = true;
        }
        std::string* slot = arg == "--workspace"     ? &args.workspace
                            : arg == "--target"      ? &args.target
                            : arg == "--oob"         ? &args.oob
                            : arg == "--save-target" ? &args.saveTarget
                                                     : nullptr;
        if (!slot && arg != "--unit-class")
            return "unknown option " + arg;
        if (!hasValue) {
            if (i + 1 >= argv.size())
                return arg + " needs a value";
            value = argv[++i];
        }
        if (value.empty())
            return arg + " needs a value";
        if (slot) {
            if (!slot->empty())
                return arg + " given twice";
            *slot = value;
            continue;
        }
        if (unitClassGiven)
            return arg + " given twice";
        unitClassGiven = true;
        bool known = false;
        for (const CUnitClassName& c : unitClasses)
            if (value == c.name) {
                args.unitClass = c.code;
                known = true;
            }
        if (!known)
            return "unknown unit class " + value + " (infantry, cavalry or artillery)";
    }

    if (positional.empty())
        return "no command";
    const std::string command = positional.front();
    positional.erase(positional.begin());
    if (command == "check")
        args.command = CCliArguments::Command::Check;
    else if (command == "deploy")
        args.command = CCliArguments::Command::Deploy;
    else
        return "unknown command " + command;

    if (args.command == CCliArguments::Command::Deploy) {
        if (positional.empty())
            return "deploy needs the file to write";
        args.out = positional.front();
        positional.erase(positional.begin());
    }
    if (!positional.empty())
        return "unexpected argument " + positional.front();

    if (!args.workspace.empty()) {
        if (!args.target.empty() || !args.oob.empty())
            return "--workspace cannot be combined with --target or --oob";
    } else if (args.target.empty() || args.oob.empty()) {
        return "give --workspace FILE, or both --target FILE and --oob FILE";
    }
    return {};
}
