/*
 * Diffs two orders of battle or merges three, working on their trees rather than their lines.
 * RunCompare picks Diff or Merge; both fill a list of CReadTree with paths and go on only if
 * ReadTrees returns true. ReadTrees runs ReadOne for the files at the same time, each with its own
 * catalogue, and looks at the results once all are done. The place in the list gives the role:
 * old, new for a diff; base, ours, theirs for a merge. KeepUntilExit empties the list at the end,
 * so nothing may use the reads after it.
 */
#include "cli/CliCompare.h"

#include "catalogue/Catalogue.h"
#include "cli/CliArguments.h"
#include "cli/CliPrompts.h"
#include "cli/CliText.h"
#include "foundation/DisplayText.h"
#include "foundation/Platform.h"
#include "foundation/ReadableFile.h"
#include "foundation/SafeSave.h"
#include "model/Item.h"
#include "model/OobTree.h"
#include "model/OrderOfBattle.h"
#include "model/TreeMatch.h"
#include "model/TreeMerge.h"
#include "reports/ExchangeRow.h"
#include "session/Workspace.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>
#include <thread>

namespace {

void Print(std::FILE* to, const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), to);
}

// Escapes only the path; what and why are printed as they come, so a caller that puts a file name
// into why must escape it first, as ReadTrees does.
void Fail(std::FILE* err, const std::string& what, const std::string& path, const std::string& why)
{
    Print(err, "brondel-cli: " + what + ": " + EscapeControls(path) + " (" + why + ")\n");
}

// Warnings of one file's load, printed once every load is done, so loads side by side do not mix their lines.
class CKeptPrompts : public CParsePrompts
{
public:
    explicit CKeptPrompts(std::uint8_t unitClass) : answer(unitClass) {}
    // Each read has its own prompts and only its thread appends to said, so no lock is needed.
    void Warning(const std::string& text) override { said += ShownText(CCliPrompts::OneLine(text)) + "\n"; }
    std::uint8_t SelectUnitClass(const std::string&) override { return answer; }

    std::string said;

private:
    std::uint8_t answer;
};

// One order of battle read with a catalogue of its own (so several read at once), both kept until the process
// ends: a merged tree may hold copies of items that refer to any of them.
struct CReadTree
{
    std::string path;
    std::unique_ptr<CCatalogue> catalogue = std::make_unique<CCatalogue>();
    std::unique_ptr<COrderOfBattle> oob = std::make_unique<COrderOfBattle>();
    std::unique_ptr<COobTree> tree = std::make_unique<COobTree>();
    std::unique_ptr<CKeptPrompts> prompts;
    int loaded = COrderOfBattle::CannotOpen;
    bool targetRead = false;
    std::string targetError; // the key section's limit
};

void ReadOne(CReadTree& r, const std::string& target)
{
    try {
        r.targetRead = r.catalogue->LoadFile(target);
    } catch (const CCatalogueLoadError& e) {
        // Caught here because an exception that leaves a thread's function ends the process;
        // targetRead stays false.
        r.targetError = e.what();
        return;
    }
    if (!r.targetRead)
        return;
    r.oob->catalogue = r.catalogue.get();
    r.oob->prompts = r.prompts.get();
    r.loaded = r.oob->LoadFile(r.path, *r.tree);
}

// Reads every file against the target file, side by side; false (with the reason told) on trouble.
bool ReadTrees(const std::string& target, std::vector<std::unique_ptr<CReadTree>>& reads, std::uint8_t unitClass,
               std::FILE* err, int& status)
{
    // Set first so that the failing returns below carry it; only the key limit changes it, to
    // TargetLoadError. After success the callers ignore it.
    status = CompareExit::Trouble;
    // The loaders' results do not say why a file failed, so each file is opened and closed once
    // beforehand to learn the reason; later failures are told as read errors.
    const auto readable = [err](const std::string& what, const std::string& path) {
        ReadFailure why;
        const int fd = OpenRegularFile(path, why);
        if (fd < 0) {
            Fail(err, "cannot open the " + what, path, ReadFailureText(why));
            return false;
        }
        CloseDescriptor(fd);
        return true;
    };
    if (!readable("target file", target))
        return false;
    for (const auto& r : reads)
        if (!readable("OOB file", r->path))
            return false;
    for (const auto& r : reads)
        r->prompts = std::make_unique<CKeptPrompts>(unitClass);
    // The first file is read on this thread, so three files start two more. The lambda copies i
    // because the loop goes on changing it while the threads run.
    std::vector<std::thread> others;
    for (std::size_t i = 1; i < reads.size(); ++i)
        others.emplace_back([&reads, &target, i] { ReadOne(*reads[i], target); });
    ReadOne(*reads[0], target);
    // The joins come before any look at the reads' fields, which the threads are still writing
    // until then.
    for (std::thread& t : others)
        t.join();
    for (const auto& r : reads)
        Print(err, r->prompts->said);
    for (const auto& r : reads) {
        // Tested before targetRead, which is false in this case too and would lead to the wrong
        // message and exit status.
        if (!r->targetError.empty()) {
            Print(err, "brondel-cli: " + r->targetError + " (the key section of the target file holds more than " +
                           std::to_string(CCatalogue::MaxKeyEntries) + " entries): " + EscapeControls(target) + "\n");
            status = CompareExit::TargetLoadError;
            return false;
        }
        if (!r->targetRead) {
            Fail(err, "cannot read the target file", target, ReadFailureText(ReadFailure::ReadError));
            return false;
        }
        if (r->loaded != COrderOfBattle::Loaded) {
            Fail(err, "cannot read the OOB file", r->path, ReadFailureText(ReadFailure::ReadError));
            return false;
        }
        // Lines no key of the target file reads would be missing from the tree: the file is not of that target.
        if (r->oob->skippedLines > 0) {
            Fail(err, "the OOB file does not match the target file", r->path,
                 std::to_string(r->oob->skippedLines) + " item lines that no key of " + EscapeControls(target) +
                     " reads");
            return false;
        }
    }
    return true;
}

// Freeing large trees item by item is work for nothing when the process ends next: the reads are left to the end
// of the process, reachable from here so leak checkers do not count them. One command runs per process.
void KeepUntilExit(std::vector<std::unique_ptr<CReadTree>>& reads)
{
    // Three slots are enough for the largest command, a merge; volatile keeps the stores from
    // being dropped although nothing reads them.
    [[maybe_unused]] static CReadTree* volatile kept[3] = {};
    for (std::size_t i = 0; i < reads.size() && i < 3; ++i)
        kept[i] = reads[i].release();
}

// Each name as the editor shows it, its control characters escaped.
std::string Shown(const std::string& bytes)
{
    return ShownText(bytes);
}

// At least one of before and after must be set. With only after there is no "from"; with only
// before, "from" and "path" are the same.
nlohmann::json ChangeObject(const CTreeChange& c)
{
    using W = CTreeChange::What;
    nlohmann::json o;
    o["change"] = c.what == W::Reordered ? "reordered" : ChangeWord(c.what);
    const COobNode* node = c.after ? c.after : c.before;
    o["kind"] = node->Item() ? ExchangeKindName(*node->Item()) : "item";
    if (c.before)
        o["from"] = DisplayText(ItemPath(c.before));
    if (c.after)
        o["path"] = DisplayText(ItemPath(c.after));
    else
        o["path"] = DisplayText(ItemPath(c.before));
    if (c.what == W::Changed || c.what == W::Renamed) {
        o["field"] = c.field;
        o["old"] = DisplayText(c.oldValue);
        o["new"] = DisplayText(c.newValue);
    } else if (c.what == W::Reordered) {
        // The values arrive as text and go out as JSON numbers, "3" as 3; std::stoi throws if the
        // text does not start with a number.
        o["old"] = std::stoi(c.oldValue);
        o["new"] = std::stoi(c.newValue);
    }
    return o;
}

int Diff(const CCliArguments& args, std::FILE* out, std::FILE* err)
{
    std::string target = args.target;
    std::vector<std::unique_ptr<CReadTree>> reads;
    if (!args.workspace.empty()) {
        CWorkspace workspace;
        ReadFailure why;
        const int fd = OpenRegularFile(args.workspace, why);
        if (fd < 0) {
            Fail(err, "cannot open the workspace file", args.workspace, ReadFailureText(why));
            return CompareExit::Trouble;
        }
        CloseDescriptor(fd);
        if (!workspace.LoadFile(args.workspace)) {
            Fail(err, "cannot read the workspace file", args.workspace, ReadFailureText(ReadFailure::ReadError));
            return CompareExit::Trouble;
        }
        // The workspace supplies the target and the old side; its file goes in first, so the one
        // in args.trees becomes the new side.
        target = workspace.TargetFile;
        reads.push_back(std::make_unique<CReadTree>());
        reads.back()->path = workspace.OobFile;
    }
    for (const std::string& path : args.trees) {
        reads.push_back(std::make_unique<CReadTree>());
        reads.back()->path = path;
    }
    int status = CompareExit::Trouble;
    if (!ReadTrees(target, reads, args.unitClass, err, status))
        return status;
    const CTreeMatch match(*reads[0]->tree, *reads[1]->tree);
    const std::vector<CTreeChange> changes = match.Changes();
    if (args.format == CCliArguments::Format::Json) {
        nlohmann::json list = nlohmann::json::array();
        for (const CTreeChange& c : changes)
            list.push_back(ChangeObject(c));
        Print(out, list.dump(2) + "\n");
    } else {
        std::string text;
        for (const CTreeChange& c : changes) {
            text += ChangeText(c, Shown);
            text += '\n';
            // Written out in pieces of a little over 65536 bytes, so a long diff does not build up
            // in memory; the rest follows after the loop.
            if (text.size() > 65536) {
                Print(out, text);
                text.clear();
            }
        }
        Print(out, text);
    }
    KeepUntilExit(reads);
    return changes.empty() ? CompareExit::Same : CompareExit::Different;
}

int Merge(const CCliArguments& args, std::FILE* out, std::FILE* err)
{
    std::vector<std::unique_ptr<CReadTree>> reads;
    for (const std::string& path : args.trees) {
        reads.push_back(std::make_unique<CReadTree>());
        reads.back()->path = path;
    }
    int status = CompareExit::Trouble;
    if (!ReadTrees(args.target, reads, args.unitClass, err, status))
        return status;
    const std::string& outPath = args.out.empty() ? args.trees[1] : args.out;
    const CMergeResult merged = MergeTrees(*reads[0]->tree, *reads[1]->tree, *reads[2]->tree);
    // A side whose tree is BASE's leaves the other side's file as the result, byte for byte; when neither tree
    // changed, the side whose bytes did.
    bool written = true;
    if (!merged.oursChanged || !merged.theirsChanged) {
        std::string content, baseContent;
        ReadFailure why;
        // True picks THEIRS (index 2), false OURS (index 1): if only ours changed this is false,
        // and OURS is the result.
        bool takeTheirs = !merged.oursChanged && merged.theirsChanged;
        if (!merged.oursChanged && !merged.theirsChanged) {
            if (!ReadWholeFile(args.trees[0], baseContent, why) || !ReadWholeFile(args.trees[1], content, why)) {
                Fail(err, "cannot read the OOB file", args.trees[0], ReadFailureText(why));
                return CompareExit::Trouble;
            }
            // Both trees equal BASE's, so bytes decide: OURS identical to BASE gives way to
            // THEIRS; otherwise OURS stays, even if the bytes of THEIRS differ too.
            takeTheirs = content == baseContent;
        }
        const std::string& from = args.trees[takeTheirs ? 2 : 1];
        // The source is read whole before the save, so outPath may be the same file, as when OURS
        // is kept and no -o was given.
        if (!ReadWholeFile(from, content, why)) {
            Fail(err, "cannot read the OOB file", from, ReadFailureText(why));
            return CompareExit::Trouble;
        }
        written = SaveFileSafely(outPath, content);
    } else {
        written = reads[1]->oob->SaveFile(outPath, *reads[1]->tree);
    }
    if (!written) {
        Fail(err, "cannot write the OOB file", outPath, "the file could not be written");
        return CompareExit::Trouble;
    }
    std::string text;
    // Conflicts do not hold back the save: the result is already written here, and exit status 1
    // tells of them.
    for (const CMergeConflict& c : merged.conflicts) {
        text += "conflict " + Shown(c.path) + ": ";
        if (c.what == "removed")
            text += c.ours + " by ours, " + c.theirs + " by theirs\n";
        else
            text += c.what + " ours " + Shown(c.ours) + ", theirs " + Shown(c.theirs) + "\n";
    }
    Print(out, text);
    KeepUntilExit(reads);
    return merged.conflicts.empty() ? CompareExit::Same : CompareExit::Different;
}

} // namespace

// Expects arguments that ParseCompareArguments accepted, since Diff and Merge index the files
// without checking their number.
int RunCompare(const CCliArguments& args, std::FILE* out, std::FILE* err)
{
    return args.command == CCliArguments::Command::Merge ? Merge(args, out, err) : Diff(args, out, err);
}
