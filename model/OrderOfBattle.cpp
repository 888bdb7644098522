#include "model/OrderOfBattle.h"

#include "catalogue/Catalogue.h"
#include "foundation/LineReader.h"
#include "foundation/SafeSave.h"
#include "foundation/TextFormat.h"
#include "model/Item.h"
#include "model/ItemKinds.h"
#include "model/KeyIndex.h"
#include "model/LineReadBack.h"
#include "model/Leader.h"
#include "model/OobLineCursor.h"
#include "model/OobTree.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace {

template <std::size_t N>
bool IsText(std::string_view line, const char (&text)[N])
{
    return line == std::string_view(text, N - 1);
}

// The header line: the catalogue's header value in decimal.
bool AllDigits(std::string_view line)
{
    return std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

CTreeReadState::CTreeReadState(COobTree& tree, COobNode* parent, CInsertPosition at)
    : position(at)
{
    parents[0] = parent ? parent : tree.Root();
}

void COrderOfBattle::AppendHeader(std::string& out) const
{
    AppendInt(out, catalogue ? catalogue->oobHeaderValue : 0);
    out += '\n';
}

bool COrderOfBattle::SaveFile(const std::string& path, const COobTree& tree)
{
    name = path;
    // Streamed: a large order of battle's text is never held whole.
    CSafeSave save(path);
    AppendHeader(save.Text());
    StreamTree(save, tree, nullptr);
    return save.Finish();
}

bool COrderOfBattle::SaveTree(const std::string& path, const COobTree& tree, const COobNode* start) const
{
    CSafeSave save(path);
    StreamTree(save, tree, start);
    return save.Finish();
}

void COrderOfBattle::StreamTree(CSafeSave& save, const COobTree& tree, const COobNode* start) const
{
    std::string& out = save.Text();
    EmitTree(tree, start, [&save, &out](int level, const CItem* item, std::string_view mark) {
        AppendTreeLine(out, level, item, mark);
        save.Spill();
    });
}

// Calls sink(level, item, mark) for every line of the OOB text of the tree or of start's subtree (see
// COobLineCursor).
template <class Sink>
void COrderOfBattle::EmitTree(const COobTree& tree, const COobNode* start, Sink&& sink) const
{
    COobLineCursor lines(tree, start);
    while (lines.Step(sink)) {
    }
}

bool COrderOfBattle::WriteSlice(std::string& out, COobLineCursor& lines, std::size_t nodes) const
{
    const auto sink = [&out](int level, const CItem* item, std::string_view mark) {
        AppendTreeLine(out, level, item, mark);
    };
    for (std::size_t n = 0; n < nodes; ++n)
        if (!lines.Step(sink))
            return true;
    return lines.Done();
}

namespace {

// Lines are read back at most CLineReader::MaxLine characters long, indentation included: a line written longer (a
// long name moved deeper) would lose its end at every load, so it is cut here to what the next load will write.
void CutToReadLimit(std::string& out, std::size_t begin, std::size_t nameStart)
{
    out.resize(begin + CLineReader::MaxLine);
    if (out.size() > nameStart) {
        // A load drops a blank that ends the line, but the blank before the name belongs to the field it follows.
        while (out.size() > nameStart && out.back() == ' ')
            out.pop_back();
    } else if (out.back() == '-' && out[out.size() - 2] == ' ') {
        // A sign cut from its digits reads as 0.
        out.back() = '0';
    }
}

} // namespace

void COrderOfBattle::AppendTreeLine(std::string& out, int level, const CItem* item, std::string_view mark)
{
    const std::size_t begin = out.size();
    out.append(static_cast<std::size_t>(level), '\t');
    if (item)
        item->FormatLine(out);
    else
        out += mark;
    if (out.size() - begin > CLineReader::MaxLine) {
        // Every item line ends with the name.
        const std::size_t nameStart = item ? out.size() - item->name.size() : out.size();
        CutToReadLimit(out, begin, nameStart);
    }
    out += '\n';
}

void COrderOfBattle::WriteTree(std::string& out, const COobTree& tree, const COobNode* start) const
{
    EmitTree(tree, start, [&out](int level, const CItem* item, std::string_view mark) {
        AppendTreeLine(out, level, item, mark);
    });
}

void COrderOfBattle::ListTree(const COobTree& tree, const COobNode* start, std::vector<std::string>& lines) const
{
    lines.clear();
    EmitTree(tree, start, [&lines](int, const CItem* item, std::string_view mark) {
        lines.emplace_back();
        if (item)
            item->FormatLine(lines.back());
        else
            lines.back() = mark;
    });
}

int COrderOfBattle::LoadFile(const std::string& path, COobTree& tree)
{
    name = path;
    CLineReader in;
    if (!in.Open(path))
        return CannotOpen;
    return LoadLines(in, tree);
}

int COrderOfBattle::LoadText(std::string text, COobTree& tree)
{
    CLineReader in;
    in.SetText(std::move(text));
    return LoadLines(in, tree);
}

int COrderOfBattle::LoadLines(CLineReader& in, COobTree& tree)
{
    CBulkChange bulk(tree);
    CCatalogue::CCreationRun run(catalogue);
    CTreeReadState state(tree, nullptr, CInsertPosition::LastChild());
    COobNode* lastBefore = tree.Root()->LastChild();
    // The header the program writes is no item, even where a key would take its number (224 and a key "22"):
    // read as one, it would come back one line longer at every save.
    std::string_view first;
    if (in.ReadLineView(first) && !IsHeaderLine(first))
        ApplyLine(first, true, tree, state);
    // "</T>" does not stop it: every section of the file is loaded, one after the other.
    while (ReadTreeLine(in, tree, state) != EndOfText) {
    }
    if (in.ReadFailed()) {
        // A file that fails part way loads nothing, as if it were missing.
        while (tree.Root()->LastChild() != lastBefore)
            tree.Delete(tree.Root()->LastChild());
        return CannotOpen;
    }
    tree.Select(tree.FirstRoot());
    return Loaded;
}

bool COrderOfBattle::IsHeaderLine(std::string_view raw)
{
    std::string header;
    AppendInt(header, catalogue ? catalogue->oobHeaderValue : 0);
    lineParser.SetSeparator(' ');
    lineParser.SetLineInPlace(raw);
    return lineParser.Line() == header;
}

int COrderOfBattle::LoadSection(const std::string& path, COobTree& tree, COobNode* parent, CInsertPosition at,
                                int n)
{
    // Read whole first: a library that fails part way asks no questions about its lines and inserts nothing.
    std::string text;
    ReadFailure why;
    if (!ReadWholeFile(path, text, why))
        return CannotOpen;
    CLineReader in;
    in.SetText(std::move(text));
    std::string raw;
    for (int seen = 0; seen < n;) {
        if (!in.ReadLine(raw))
            return SectionMissing;
        if (IsText(raw, "</T>"))
            ++seen;
    }
    CCatalogue::CCreationRun run(catalogue);
    CTreeReadState state(tree, parent, at);
    for (;;) {
        int result = ReadTreeLine(in, tree, state);
        if (result == EndOfText || result == SectionEnd)
            break;
    }
    return Loaded;
}

void COrderOfBattle::LoadFromList(COobTree& tree, COobNode* parent, CInsertPosition at,
                                  const std::vector<std::string>& lines)
{
    CCatalogue::CCreationRun run(catalogue);
    CTreeReadState state(tree, parent, at);
    for (const std::string& line : lines)
        ParseTreeLine(line, tree, state);
}

void COrderOfBattle::AppendNewOob(std::string& out) const
{
    bool haveGroup = false;
    std::uint8_t lastGroup = 0;
    for (auto* e = catalogue->keys.First(); e; e = e->next) {
        const CKeyEntry& key = *e->data;
        if (haveGroup && key.group == lastGroup)
            continue;
        haveGroup = true;
        lastGroup = key.group;
        const CItemKind* kind = FindItemKind(static_cast<RecordKind>(key.itemKind));
        if (kind && kind->newFileLines)
            kind->newFileLines(out, key);
    }
}

bool COrderOfBattle::WriteNewOob(const std::string& path)
{
    if (!catalogue)
        return false;
    std::string out;
    AppendHeader(out);
    AppendNewOob(out);
    return SaveFileSafely(path, out);
}

void COrderOfBattle::LoadNewOob(COobTree& tree)
{
    if (!catalogue)
        return;
    std::string text;
    AppendNewOob(text);
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
        end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
    }
    CBulkChange bulk(tree);
    LoadFromList(tree, nullptr, CInsertPosition::LastChild(), lines);
    tree.Select(tree.FirstRoot());
}

int COrderOfBattle::ReadTreeLine(CLineReader& in, COobTree& tree, CTreeReadState& state)
{
    // A last line without a line end is still applied; it would otherwise be lost at the next save.
    std::string_view raw;
    if (!in.ReadLineView(raw))
        return EndOfText;
    return ApplyLine(raw, true, tree, state);
}

int COrderOfBattle::ParseTreeLine(const std::string& text, COobTree& tree, CTreeReadState& state)
{
    if (text.empty())
        return EndOfText;
    return ApplyLine(text, false, tree, state);
}

int COrderOfBattle::ApplyLine(std::string_view raw, bool sectionsMark, COobTree& tree, CTreeReadState& state)
{
    lineParser.SetSeparator(' ');
    // raw stays as it is until the item has read it: the parser need not copy it.
    lineParser.SetLineInPlace(raw);
    const std::string_view line = lineParser.Line();
    if (IsText(line, "Begin")) {
        // Counted as far as an int goes and no further: never overflows, however many blocks a file opens.
        if (state.depth < std::numeric_limits<int>::max())
            ++state.depth;
        return BlockLine;
    }
    if (IsText(line, "End")) {
        // An "End" with no block open is ignored, so the depth never drops below the top level.
        if (state.depth > 1) {
            // The block's items are all read: its formation's child list gives back the room it grew beyond them.
            if (state.depth <= CTreeReadState::MaxDepth)
                tree.FitChildren(state.parents[static_cast<std::size_t>(state.depth - 1)]);
            --state.depth;
        }
        return BlockLine;
    }
    if (sectionsMark && IsText(line, "</T>"))
        return SectionEnd;
    if (line.size() <= 2) {
        // Too short for an item; a line lost all the same unless it is blank or the header's number.
        if (!line.empty() && !AllDigits(line))
            ++skippedLines;
        return OtherLine;
    }

    bool extendedEarlier = false;
    CKeyEntry* key = catalogue ? CKeyIndex::Match(*catalogue, line, extendedEarlier) : nullptr;
    std::unique_ptr<CItem> item = key ? CreateItem(key->itemKind) : nullptr;
    if (!item) {
        if (!AllDigits(line)) // a header value of three digits
            ++skippedLines;
        return OtherLine;
    }
    item->catalogue = catalogue;
    // The line is already tidy and its key known: the item reads it from here.
    item->ParseResolved(lineParser, *key, *prompts);
    // Only a key that an earlier one extends can lose the line: any other key that the written line agrees
    // with, the line read agreed with too.
    if (extendedEarlier && KeyReadBackUnder(*item) != key) {
        ++skippedLines;
        return OtherLine;
    }

    // Blocks nested deeper than the format allows keep their items at the deepest level, after the last item
    // read there, so no line is lost and the text written back is valid.
    const int depth = std::min(state.depth, CTreeReadState::MaxDepth);
    int p = depth - 1;
    while (p > 0 && !state.parents[static_cast<std::size_t>(p)])
        --p; // a "Begin" with no item before it: the nearest enclosing item takes the line
    COobNode* parent = state.parents[static_cast<std::size_t>(p)];
    if (!parent)
        parent = tree.Root();
    const int image = item->TypeIcon();
    COobNode* node = nullptr;
    // The label is the item's name. Only top-level items take the insert position; the following ones go right
    // after the one before them, so a section of several items stays in order where it was put. Deeper items are
    // children of new items.
    const CInsertPosition at = depth == 1 ? state.position : CInsertPosition::LastChild();
    switch (at.where) {
    case CInsertPosition::Where::First:
        node = tree.InsertFirst(parent, std::move(item), image);
        break;
    case CInsertPosition::Where::After:
        node = tree.InsertAfter(parent, tree.Writable(at.after), std::move(item), image);
        break;
    case CInsertPosition::Where::Last:
        node = tree.InsertLast(parent, std::move(item), image);
        break;
    }
    state.parents[static_cast<std::size_t>(depth)] = node;
    // Handles deeper than this item belong to blocks already closed. Only the ones that can be set are cleared:
    // a clear of the whole array at every line cost more than the rest of placing the item.
    for (int d = depth + 1; d <= state.deepest; ++d)
        state.parents[static_cast<std::size_t>(d)] = nullptr;
    state.deepest = depth;
    if (depth == 1)
        state.position = CInsertPosition::After(node);
    return OtherLine;
}

void COrderOfBattle::NumberLeaders(COobTree& tree)
{
    std::int32_t number = 0;
    WalkSubtree(tree.Root(), [&number](COobNode* node, int) {
        CItem* item = node->Item();
        if (item && item->IsLeader())
            static_cast<CLeader*>(item)->number = number++;
    });
}
