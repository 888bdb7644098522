#pragma once
// The order of battle as a document: turns OOB text into items of the tree and back, and writes the starting
// order of battle of a new workspace. The tree is the document's content; the document keeps no list of its own.
#include "foundation/FieldParser.h"
#include "model/ParsePrompts.h"
#include "foundation/Record.h"

#include <array>
#include <cstdint>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class CCatalogue;
class CItem;
class CLineReader;
class COobLineCursor;
class CSafeSave;
class COobNode;
class COobTree;
class CTreeEdits;

// Where the first top-level item read goes among its siblings; each later one goes right after the one before.
struct CInsertPosition
{
    enum class Where : std::uint8_t { First, After, Last };

    static CInsertPosition FirstChild() { return {Where::First, nullptr}; }
    static CInsertPosition After(const COobNode* node) { return {Where::After, node}; }
    static CInsertPosition LastChild() { return {Where::Last, nullptr}; }

    Where where = Where::Last;
    const COobNode* after = nullptr; // for After; none means last
};

// What ReadTreeLine and ParseTreeLine share across the lines of one load.
struct CTreeReadState
{
    // Items are read at depths 1 to MaxDepth; a block nested deeper keeps its items at MaxDepth.
    static constexpr int MaxDepth = 9;

    // Entry 0 is the parent of top-level lines; entry d the last item read at depth d.
    std::array<COobNode*, MaxDepth + 1> parents{};
    // Where the next top-level item goes.
    CInsertPosition position;
    // The nesting as the text gives it; never below 1.
    int depth = 1;
    // Every entry of parents deeper than this is none.
    int deepest = 0;

    CTreeReadState() = default;
    // parent none means the tree's root.
    CTreeReadState(COobTree& tree, COobNode* parent, CInsertPosition at);
};

class COrderOfBattle : public CRecord
{
public:
    // ReadTreeLine results.
    static constexpr int EndOfText = 0;
    static constexpr int BlockLine = 1;
    static constexpr int SectionEnd = 2;
    static constexpr int OtherLine = -1;
    // LoadFile and LoadSection results.
    static constexpr int Loaded = 0;
    static constexpr int CannotOpen = 1;
    static constexpr int SectionMissing = 2; // LoadSection: fewer "</T>" lines than asked for; nothing read

    COrderOfBattle() : CRecord(RecordKind::OrderOfBattle) {}
    COrderOfBattle(const COrderOfBattle&) = delete;
    COrderOfBattle& operator=(const COrderOfBattle&) = delete;

    // The header line and the whole tree, saved safely. True when the file was written completely.
    virtual bool SaveFile(const std::string& path, const COobTree& tree);
    // The same text, without a header, written safely and streamed (Save to file). True when written completely.
    virtual bool SaveTree(const std::string& path, const COobTree& tree, const COobNode* start) const;
    // Appends the tree, or start and its subtree, as OOB text; indentation counts from start's level.
    virtual void WriteTree(std::string& out, const COobTree& tree, const COobNode* start) const;
    // WriteTree's text into a streamed save.
    void StreamTree(CSafeSave& save, const COobTree& tree, const COobNode* start) const;
    // The same lines without indentation, one string per line; the list is emptied first.
    virtual void ListTree(const COobTree& tree, const COobNode* start, std::vector<std::string>& lines) const;
    // Appends every section of the file at the top level in one bulk change and selects the first root.
    // Loaded, or CannotOpen with the tree unchanged. The tree is not emptied first.
    virtual int LoadFile(const std::string& path, COobTree& tree);
    // The same from text held in memory (a recovery copy, its first line taken off); always Loaded.
    virtual int LoadText(std::string text, COobTree& tree);
    // The header line of the text SaveFile writes.
    void AppendHeader(std::string& out) const;
    // The lines SaveFile writes after the header, a slice at a time: appends those of up to `nodes` more nodes of
    // the cursor's walk, and is true once the text is whole. The tree must not change between two slices.
    bool WriteSlice(std::string& out, COobLineCursor& lines, std::size_t nodes) const;
    // Reads section n (the one after the n-th "</T>" line) under parent, the first item at `at`.
    // Loaded, CannotOpen (also for a file not read to its end: nothing is inserted and nothing asked), or
    // SectionMissing. The selection is not changed.
    virtual int LoadSection(const std::string& path, COobTree& tree, COobNode* parent, CInsertPosition at,
                            int n);
    // Builds items from lines (as ListTree gives them) under parent, the first at `at`.
    virtual void LoadFromList(COobTree& tree, COobNode* parent, CInsertPosition at,
                              const std::vector<std::string>& lines);
    // A starting order of battle from the catalogue's keys. True when the file was written completely.
    virtual bool WriteNewOob(const std::string& path);
    // The same starting order of battle read into the tree, when its file could not be written.
    void LoadNewOob(COobTree& tree);
    // Applies the next line of the reader: EndOfText, BlockLine ("Begin", "End"), SectionEnd ("</T>") or
    // OtherLine (an item, or a line skipped).
    virtual int ReadTreeLine(CLineReader& in, COobTree& tree, CTreeReadState& state);
    // Applies one text: EndOfText for an empty text, BlockLine or OtherLine; "</T>" has no meaning here.
    virtual int ParseTreeLine(const std::string& text, COobTree& tree, CTreeReadState& state);
    // Gives every leader and Indian leader its running number in tree order.
    virtual void NumberLeaders(COobTree& tree);
    // Reports of the whole tree (options: ReportOption bits), written safely. True when the file was written.
    virtual bool WriteDhtmlReport(const std::string& path, const COobTree& tree, unsigned options) const;
    virtual bool WriteHtmlReport(const std::string& path, const COobTree& tree, unsigned options) const;
    virtual bool WriteLeaderReport(const std::string& path, const COobTree& tree) const;
    virtual bool WriteCostReport(const std::string& path, const COobTree& tree) const;
    virtual bool WriteKeyReport(const std::string& path, const COobTree& tree) const;
    // Applies a game's data file to the tree (options: GameDataOption bits). False, with the tree unchanged,
    // when the file cannot be read.
    virtual bool GetData(const std::string& path, COobTree& tree, unsigned options, CTreeEdits* edits = nullptr);
    // The node an outline number ("1.2.") names, or none.
    virtual const COobNode* FindByOutline(std::string_view outline, const COobTree& tree) const;

    CCatalogue* catalogue = nullptr;
    // Asked about types and weapons the catalogue lacks; never null (silent unless the owner sets one).
    CParsePrompts* prompts = &silentPrompts;
    // Item lines skipped since construction: no key matched, the key's kind creates no item, the line is too
    // short for an item, or the line the item would be written as resolves to another key (so that the next load
    // would not read it back). Blank lines, "Begin", "End", "</T>" and the header's number are not item lines.
    std::size_t skippedLines = 0;

private:
    int LoadLines(CLineReader& in, COobTree& tree);
    int ApplyLine(std::string_view raw, bool sectionsMark, COobTree& tree, CTreeReadState& state);
    // Whether a file's first line is the header as SaveFile writes it: the catalogue's header value.
    bool IsHeaderLine(std::string_view raw);
    template <class Sink>
    void EmitTree(const COobTree& tree, const COobNode* start, Sink&& sink) const;
    // One line of the OOB text, as EmitTree hands it out, with its indentation and line end.
    static void AppendTreeLine(std::string& out, int level, const CItem* item, std::string_view mark);
    // The starting order of battle's lines, after the header.
    void AppendNewOob(std::string& out) const;

    CSilentPrompts silentPrompts;
    // Kept between lines so its buffer is not grown again for each.
    CFieldParser lineParser{' '};
};
