/*
 * Turns the words of a brondel-cli command line into a filled CCliArguments or a message saying
 * what is wrong, and holds the help text. ParseCliArguments first looks for diff or merge and
 * hands such a line to ParseCompareArguments. For the other commands it reads the options wherever
 * they stand, collects the remaining words in order and passes them to ReadCommand, which takes
 * them from the front as the command requires and checks that the options suit it. Usage errors
 * cut their lines out of the help's synopsis, so the layout of that text matters to the code.
 */
#include "cli/CliArguments.h"

#include "cli/CliCompare.h"

#include "model/GameData.h"
#include "model/HtmlText.h"

#include <algorithm>
#include <iterator>

namespace {

struct CUnitClassName
{
    const char* name;
    std::uint8_t code;
};

// The code goes into CCliArguments::unitClass unchanged; that field's default of 1 is the infantry
// the help promises when the option is absent.
constexpr CUnitClassName unitClasses[] = {{"infantry", 1}, {"cavalry", 2}, {"artillery", 3}};

// The choices of Get data's "Not existing entries" and "Empty structures" lists.
struct CChoice
{
    const char* name;
    unsigned bits;
};

// "skip" carries no bits, so it adds nothing when the two choices are combined: zero with skip
// gives ZeroNotFound alone.
constexpr CChoice notFoundChoices[] = {{"remove", RemoveNotFound}, {"zero", ZeroNotFound}, {"skip", 0}};
constexpr CChoice emptyChoices[] = {{"remove", RemoveEmptyStructures}, {"skip", 0}};

using Command = CCliArguments::Command;
// Help and Version have no row because options select them, not command words. A new command needs
// a row here and its own synopsis line in CliUsageText, or its usage errors print the lines of all
// commands.
constexpr CCliCommandName commands[] = {
    {"check", Command::Check},     {"deploy", Command::Deploy}, {"report", Command::Report},
    {"getdata", Command::GetData}, {"export", Command::Export}, {"import", Command::Import},
    {"diff", Command::Diff},       {"merge", Command::Merge},
};

// bits is written only on a match, so a caller's default survives an unknown value. The comparison
// is exact, case included.
template <std::size_t N>
bool FindChoice(const CChoice (&choices)[N], const std::string& value, unsigned& bits)
{
    for (const CChoice& c : choices)
        if (value == c.name) {
            bits = c.bits;
            return true;
        }
    return false;
}

} // namespace

std::span<const CCliCommandName> CliCommands()
{
    return commands;
}

std::string ReportKindNames(const char* separator, const char* lastSeparator)
{
    const std::span<const CReportKindRow> rows = ReportKindRows();
    std::string names;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // lastSeparator replaces separator before the final name, so two names are joined by
        // lastSeparator alone and a single name by neither.
        if (i > 0)
            names += i + 1 == rows.size() ? lastSeparator : separator;
        names += rows[i].name;
    }
    return names;
}

const char* CliUsageText()
{
    // Built once, on the first call, because the report names come from their table at run time;
    // being static, it keeps the returned pointer valid. CliUsageErrorText relies on its shape:
    // "Usage:" on a line of its own, a blank line after the synopsis, and each command's first
    // line starting with two spaces and the program name.
    static const std::string text = "Usage:\n"
           "  brondel-cli check  (--workspace FILE | --target FILE --oob FILE) [options]\n"
           "  brondel-cli deploy (--workspace FILE | --target FILE --oob FILE) [options] OUT\n"
           "  brondel-cli report " + ReportKindNames("|", "|") + " (--workspace FILE | --target FILE --oob FILE)\n"
           "                     [options] [--costs] [--images] OUT\n"
           "  brondel-cli getdata (--workspace FILE | --target FILE --oob FILE) [options]\n"
           "                      [--not-found remove|zero|skip] [--empty-structures remove|skip] DATAFILE OUT\n"
           "  brondel-cli export csv|json (--workspace FILE | --target FILE --oob FILE) [options] OUT\n"
           "  brondel-cli import csv (--workspace FILE | --target FILE --oob FILE) [options] [--skip-bad-rows]\n"
           "                     CSV OUT\n"
           "  brondel-cli diff (--target FILE OLD NEW | --workspace FILE OTHER) [--format text|json]\n"
           "  brondel-cli merge --target FILE BASE OURS THEIRS [-o OUT]\n"
           "\n"
           "  check    load the catalogue and the order of battle as the editor does and print a summary\n"
           "  deploy   load them the same way and write the order of battle to OUT, as Deploy OOB does\n"
           "  report   write the report of the order of battle to OUT, as the Reports menu does; --costs and\n"
           "           --images add cost values and pictures to the html and dhtml reports\n"
           "  getdata  apply the game's data file DATAFILE (.scn, .btl, .bte) as Options > Get data does and\n"
           "           write the updated order of battle to OUT; units, supplies, ships and leaders the file\n"
           "           does not name are removed (--not-found remove, the default), set to 0 (zero) or kept\n"
           "           (skip); structures left without men are removed (--empty-structures remove, the\n"
           "           default) or kept (skip)\n"
           "  export   write every item with its values to OUT as a spreadsheet (csv) or as nested data (json)\n"
           "  import   update the items from the spreadsheet CSV (of the exported columns) as Options > Update\n"
           "           from spreadsheet does, print what changes and which rows are skipped and why, and write\n"
           "           the order of battle to OUT; a skipped row fails the command (exit status 4) unless\n"
           "           --skip-bad-rows is given\n"
           "  diff     compare two orders of battle as trees and print one change a line: items added, removed,\n"
           "           moved, renamed, and each changed field with its old and new value (--format json: a list)\n"
           "  merge    bring the changes THEIRS made to BASE into OURS, item by item and field by field, and\n"
           "           write the result to OUT (OURS when absent); a field changed both ways, or an item removed\n"
           "           on one side and changed on the other, keeps OURS's value and is listed as a conflict\n"
           "\n"
           "Options:\n"
           "  --workspace FILE    a workspace file; relative paths in it are taken from its folder\n"
           "  --target FILE       the target file (catalogue)\n"
           "  --oob FILE          the order-of-battle file\n"
           "  --unit-class CLASS  infantry, cavalry or artillery: the class given to unit types the catalogue\n"
           "                      lacks (infantry when absent)\n"
           "  --save-target FILE  write the catalogue, with the entries created while loading, to FILE\n"
           "  --force             write into the files of a workspace that an editor has open (without it the\n"
           "                      command refuses, naming the editor's user, host and process)\n"
           "  --format FORMAT     diff: text (the default) or json\n"
           "  -o FILE             merge: where the result is written\n"
           "  --help              show this text\n"
           "  --version           show the program's version\n"
           "\n"
           "Warnings about the order of battle go to standard error, one per line.\n"
           "Exit status: 0 loaded (and written), 1 a file cannot be opened or written, 2 usage error,\n"
           "3 the target file's load error, 4 import refused the spreadsheet or rows of it (nothing written).\n"
           "diff and merge, as diff(1): 0 the same (merged without conflicts), 1 different (conflicts), 2 a file\n"
           "cannot be read or does not match the target file, or a usage error, 3 the target file's load error;\n"
           "on trouble merge writes nothing.\n";
    return text.c_str();
}

std::string CliUsageErrorText(const std::string& command)
{
    // The synopsis is the help's first paragraph: a line per command starting "  brondel-cli <command> ", and the
    // lines that go on with it, indented further.
    const std::string help = CliUsageText();
    // The + 1 keeps the line break of the last synopsis line. The loop below needs it: without
    // one, find would return npos, end would wrap to 0 and the loop would start over without end.
    const std::string synopsis = help.substr(0, help.find("\n\n") + 1);
    // The trailing space makes the whole word match, so "dep" does not pick the deploy line.
    const std::string start = "  brondel-cli " + command + " ";
    std::string lines;
    bool inCommand = false;
    std::size_t at = synopsis.find('\n') + 1; // after "Usage:"
    while (at < synopsis.size()) {
        const std::size_t end = synopsis.find('\n', at) + 1;
        const std::string line = synopsis.substr(at, end - at);
        // Only a line that starts a command changes inCommand; an indented continuation line keeps
        // the state of the line above, so getdata brings its second line with its choices along.
        if (line.rfind("  brondel-cli ", 0) == 0)
            inCommand = command.empty() || line.rfind(start, 0) == 0;
        if (inCommand)
            lines += line;
        at = end;
    }
    // A command that has no synopsis line, such as a mistyped one, gets the usage of all commands.
    if (lines.empty() || command.empty())
        lines = synopsis.substr(synopsis.find('\n') + 1);
    // "Usage: " takes the place of the two spaces before the first line; the lines after keep their alignment.
    std::string text = "Usage: ";
    for (std::size_t i = 2; i < lines.size(); ++i) {
        text += lines[i];
        if (lines[i] == '\n' && i + 1 < lines.size())
            text += "     ";
    }
    return text + "Try 'brondel-cli --help' for more information.\n";
}

namespace
{
// The command and its words after the options were taken out; the choices of getdata's options are checked here,
// where the command is known.
std::string ReadCommand(std::vector<std::string> positional, const std::string& notFound,
                        const std::string& emptyStructures, CCliArguments& args)
{
    if (positional.empty())
        return "no command";
    const std::string command = positional.front();
    // Words are consumed from the front, each step removing what it has read, so the order of the
    // steps below is the order of words on the command line. "import csv IN OUT" is used up as
    // command, format, spreadsheet and output.
    positional.erase(positional.begin());
    const auto named = std::find_if(std::begin(commands), std::end(commands),
                                    [&command](const CCliCommandName& c) { return command == c.name; });
    if (named == std::end(commands))
        return "unknown command " + command;
    args.command = named->command;

    if (args.command == CCliArguments::Command::Report) {
        if (positional.empty())
            return "report needs the kind of report (" + ReportKindNames(", ", " or ") + ")";
        const CReportKindRow* row = ReportKindNamed(positional.front());
        if (!row)
            return "unknown report " + positional.front() + " (" + ReportKindNames(", ", " or ") + ")";
        args.report = row->kind;
        positional.erase(positional.begin());
    } else if (args.reportOptions != 0) {
        return "--costs and --images belong to report";
    }
    const bool exchange =
        args.command == CCliArguments::Command::Export || args.command == CCliArguments::Command::Import;
    // Export and import name their format before any file. Import accepts only csv, so "import
    // json" is answered with "unknown format json (csv)".
    if (exchange) {
        const bool import = args.command == CCliArguments::Command::Import;
        const char* formats = import ? "csv" : "csv or json";
        if (positional.empty())
            return command + " needs the format (" + formats + ")";
        if (positional.front() == "csv")
            args.format = CCliArguments::Format::Csv;
        else if (positional.front() == "json" && !import)
            args.format = CCliArguments::Format::Json;
        else
            return "unknown format " + positional.front() + " (" + formats + ")";
        positional.erase(positional.begin());
        if (import) {
            if (positional.empty())
                return "import needs the CSV file to read";
            args.spreadsheet = positional.front();
            positional.erase(positional.begin());
        }
    }
    if (args.skipBadRows && args.command != CCliArguments::Command::Import)
        return "--skip-bad-rows belongs to import";
    if (args.command == CCliArguments::Command::GetData) {
        if (positional.empty())
            return "getdata needs the data file to read";
        args.dataFile = positional.front();
        positional.erase(positional.begin());
        // An empty string here means the option was not given, as ParseCliArguments refuses empty
        // values; the remove defaults then stand.
        unsigned notFoundBits = RemoveNotFound, emptyBits = RemoveEmptyStructures;
        if (!notFound.empty() && !FindChoice(notFoundChoices, notFound, notFoundBits))
            return "unknown --not-found choice " + notFound + " (remove, zero or skip)";
        if (!emptyStructures.empty() && !FindChoice(emptyChoices, emptyStructures, emptyBits))
            return "unknown --empty-structures choice " + emptyStructures + " (remove or skip)";
        args.dataOptions = notFoundBits | emptyBits;
    } else if (!notFound.empty() || !emptyStructures.empty()) {
        return "--not-found and --empty-structures belong to getdata";
    }
    // check only prints a summary, so it is the one command here without an output file.
    if (args.command != CCliArguments::Command::Check) {
        if (positional.empty())
            return command + " needs the file to write";
        args.out = positional.front();
        positional.erase(positional.begin());
    }
    // Every word the command needs has been removed by now, so whatever is left is one too many.
    if (!positional.empty())
        return "unexpected argument " + positional.front();

    // The source is checked last, so a line that lacks both its output file and its source is told
    // about the output file first.
    if (!args.workspace.empty()) {
        if (!args.target.empty() || !args.oob.empty())
            return "--workspace cannot be combined with --target or --oob";
    } else if (args.target.empty() || args.oob.empty()) {
        return "give --workspace FILE, or both --target FILE and --oob FILE";
    }
    return {};
}
} // namespace

// args should be freshly constructed: a path already in it would count as an option given before,
// and flags are only ever added. After an error it may be partly filled.
std::string ParseCliArguments(const std::vector<std::string>& argv, CCliArguments& args)
{
    // diff and merge read their words themselves.
    for (std::size_t i = 0; i < argv.size(); ++i) {
        // Help or version ahead of the command word is left to the main loop. After diff or merge
        // it travels on in rest instead.
        if (argv[i] == "--help" || argv[i] == "-h" || argv[i] == "--version")
            break;
        if (argv[i].compare(0, 1, "-") == 0) {
            // An option's value is skipped so that "--oob diff" is not taken for the command. The
            // flags named here take no value and must match those of the main loop: one missing
            // from this list would swallow the next word, possibly the command itself.
            if (argv[i].find('=') == std::string::npos && argv[i] != "--force" && argv[i] != "--skip-bad-rows" &&
                argv[i] != "--costs" && argv[i] != "--images")
                ++i; // its value
            continue;
        }
        if (argv[i] == "diff" || argv[i] == "merge") {
            // All words but the command, in their order, so options may also precede it: "--target
            // T diff A B" becomes "--target T A B".
            std::vector<std::string> rest(argv.begin(), argv.begin() + static_cast<std::ptrdiff_t>(i));
            rest.insert(rest.end(), argv.begin() + static_cast<std::ptrdiff_t>(i) + 1, argv.end());
            // Set before the call, since rest no longer contains the word that tells diff from
            // merge.
            args.command = argv[i] == "diff" ? Command::Diff : Command::Merge;
            return ParseCompareArguments(rest, args);
        }
        // The first plain word settles the command, so a later "diff", such as an output file of
        // that name, has no special meaning.
        break;
    }
    std::vector<std::string> positional;
    bool unitClassGiven = false;
    std::string notFound, emptyStructures;
    for (std::size_t i = 0; i < argv.size(); ++i) {
        std::string arg = argv[i];
        // Returns at once: the words after it are not checked, and neither a command nor files are
        // required. A mistake in front of it is still reported first.
        if (arg == "--help" || arg == "-h") {
            args.command = CCliArguments::Command::Help;
            return {};
        }
        if (arg == "--version") {
            args.command = CCliArguments::Command::Version;
            return {};
        }
        // Only words that start with two dashes and go on are options here. A lone "--", or a word
        // with a single dash such as "-o", counts as a plain word.
        if (arg.size() < 2 || arg.compare(0, 2, "--") != 0 || arg == "--") {
            positional.push_back(arg);
            continue;
        }
        if (arg == "--skip-bad-rows") {
            args.skipBadRows = true;
            continue;
        }
        if (arg == "--force") {
            args.force = true;
            continue;
        }
        // The command may come later on the line, so whether these flags fit it is decided in
        // ReadCommand.
        if (arg == "--costs" || arg == "--images") {
            args.reportOptions |= arg == "--costs" ? ReportCosts : ReportImages;
            continue;
        }
        std::string value;
        bool hasValue = false;
        // Splits at the first '=', so "--oob=a=b" gives the value "a=b". From here on arg is the
        // bare name, which is what the messages show. The flags above match only as whole words,
        // so "--force=1" ends as an unknown option.
        if (std::size_t eq = arg.find('='); eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg.resize(eq);
            hasValue = true;
        }
        // The two getdata choices go to local strings, because their text is translated to bits
        // only once the command is known.
        std::string* slot = arg == "--workspace"     ? &args.workspace
                            : arg == "--target"      ? &args.target
                            : arg == "--oob"         ? &args.oob
                            : arg == "--save-target" ? &args.saveTarget
                            : arg == "--not-found"   ? &notFound
                            : arg == "--empty-structures" ? &emptyStructures
                                                     : nullptr;
        if (!slot && arg != "--unit-class")
            return "unknown option " + arg;
        // The next word is the value whatever it looks like: "--oob --help" names a file called
        // "--help".
        if (!hasValue) {
            if (i + 1 >= argv.size())
                return arg + " needs a value";
            value = argv[++i];
        }
        // Refusing empty values lets an empty string mean "not given", both in the repeat test
        // below and in ReadCommand.
        if (value.empty())
            return arg + " needs a value";
        if (slot) {
            if (!slot->empty())
                return arg + " given twice";
            *slot = value;
            continue;
        }
        // unitClass starts at 1, so the field itself cannot show whether the option was seen; the
        // separate flag does.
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
    // Runs after all options are read, so they may stand before, between or after the command's
    // words.
    return ReadCommand(std::move(positional), notFound, emptyStructures, args);
}

