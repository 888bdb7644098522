/*
 * Sorts the words after diff or merge into options and files, then checks that the command has the
 * set it needs. The first problem ends it with a message, leaving args partly filled.
 */
#include "cli/CliArguments.h"
#include "cli/CliCompare.h"

// args.command must be set and the option fields empty beforehand, since a filled field reads as
// an option given twice.
std::string ParseCompareArguments(const std::vector<std::string>& words, CCliArguments& args)
{
    const bool merge = args.command == CCliArguments::Command::Merge;
    const std::string command = merge ? "merge" : "diff";
    std::string format;
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::string word = words[i];
        if (word == "--") {
            args.trees.insert(args.trees.end(), words.begin() + static_cast<std::ptrdiff_t>(i) + 1, words.end());
            break;
        }
        // A lone "-" counts as a file.
        if (word.size() < 2 || word[0] != '-') {
            args.trees.push_back(word);
            continue;
        }
        std::string value;
        bool hasValue = false;
        // Only words with two dashes are split, at the first equals sign: --target=a=b gives a=b,
        // while -o=x stays whole and is refused as unknown.
        if (const std::size_t eq = word.find('='); eq != std::string::npos && word.compare(0, 2, "--") == 0) {
            value = word.substr(eq + 1);
            word.resize(eq);
            hasValue = true;
        }
        std::string* slot = word == "--target"      ? &args.target
                            : word == "--workspace" ? &args.workspace
                            : word == "--format" && !merge ? &format
                            : word == "-o" && merge ? &args.out
                                                    : nullptr;
        if (!slot)
            return "unknown option " + word + " for " + command;
        if (!hasValue) {
            if (i + 1 >= words.size())
                return word + " needs a value";
            // The next word is taken as the value even if it begins with a dash.
            value = words[++i];
        }
        if (value.empty())
            return word + " needs a value";
        if (!slot->empty())
            return word + " given twice";
        *slot = value;
    }
    args.format = CCliArguments::Format::Text;
    if (format == "json")
        args.format = CCliArguments::Format::Json;
    else if (!format.empty() && format != "text")
        return "unknown format " + format + " (text or json)";
    if (merge) {
        if (!args.workspace.empty() || args.target.empty())
            return "merge needs --target FILE";
        if (args.trees.size() != 3)
            return "merge needs BASE, OURS and THEIRS";
        return {};
    }
    // Equal means both given or both missing; exactly one is wanted.
    if (args.target.empty() == args.workspace.empty())
        return "give --target FILE with OLD and NEW, or --workspace FILE with OTHER";
    // The workspace names the old file itself, which leaves one to give.
    const std::size_t wanted = args.workspace.empty() ? 2 : 1;
    if (args.trees.size() != wanted)
        return wanted == 2 ? "diff needs OLD and NEW" : "diff --workspace needs OTHER";
    return {};
}
