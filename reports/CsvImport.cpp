#include "reports/CsvImport.h"

#include "catalogue/Catalogue.h"
#include "foundation/CsvText.h"
#include "foundation/DisplayText.h"
#include "foundation/TextEncoding.h"
#include "model/Item.h"
#include "model/ItemKinds.h"
#include "model/LineReadBack.h"
#include "model/NameLine.h"
#include "reports/ExchangeRow.h"
#include "reports/OutlineNumbers.h"
#include "session/Session.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <unordered_map>

namespace {

using C = ExchangeColumn;

// An optional column, matched by its exact text. The name column only confirms which item a row
// means; this one renames it.
constexpr const char* NewNameColumn = "new_name";

// The nodes by outline number. Rows that follow the tree (an exported file) are found by walking the tree along
// with them, one node a row; a row out of order builds an index of every outline number once. Each node has its
// number in tree order, which tells whether an earlier row named it already.
class COutlineIndex
{
public:
    explicit COutlineIndex(const COobTree& t) : tree(t) { Step(); }

    // The node and its number in tree order; none for an outline number that names no item.
    const COobNode* Find(const std::string& outline, std::size_t& number)
    {
        if (node && outline == *current) {
            const COobNode* found = node;
            number = position - 1;
            Step();
            return found;
        }
        if (index.empty())
            BuildIndex();
        auto found = index.find(outline);
        if (found == index.end())
            return nullptr;
        number = found->second.number;
        return found->second.node;
    }

    // The same by the index alone, leaving the walk along the rows where it is.
    const COobNode* Lookup(const std::string& outline, std::size_t& number)
    {
        if (index.empty())
            BuildIndex();
        auto found = index.find(outline);
        if (found == index.end())
            return nullptr;
        number = found->second.number;
        return found->second.node;
    }

private:
    struct CEntry
    {
        const COobNode* node;
        std::size_t number;
    };

    // To the next node in tree order, with its outline number.
    void Step()
    {
        if (!started) {
            started = true;
            node = tree.Root()->FirstChild();
            depth = 1;
        } else if (const COobNode* child = node->FirstChild()) {
            node = child;
            ++depth;
        } else {
            while (node && !node->NextSibling()) {
                node = node->Parent();
                --depth;
                if (node && node->IsRoot())
                    node = nullptr;
            }
            if (node)
                node = node->NextSibling();
        }
        if (node) {
            current = &numbers.Next(depth);
            ++position;
        }
    }

    void BuildIndex()
    {
        COutlineNumbers all;
        std::size_t count = 0;
        WalkSubtree(tree.Root(), [&](const COobNode* n, int d) { index.emplace(all.Next(d), CEntry{n, count++}); });
    }

    const COobTree& tree;
    bool started = false;
    const COobNode* node = nullptr;
    int depth = 0;
    std::size_t position = 0; // from 1 once on a node
    COutlineNumbers numbers;
    const std::string* current = nullptr; // the node's number, held by numbers
    std::unordered_map<std::string, CEntry> index;
};

std::string_view Trimmed(std::string_view text);

// A spreadsheet may show "1." as the number 1 and save it so: the point at the end is put back.
std::string NormalOutline(std::string_view text)
{
    std::string outline(Trimmed(text));
    if (!outline.empty() && outline.back() != '.')
        outline += '.';
    return outline;
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// A whole number as a spreadsheet writes it: digits with an optional sign, perhaps as "12.0"; one too large for
// any field is out of range rather than unknown.
struct CWhole
{
    enum { Unknown, Whole, Huge } what = Unknown;
    long long value = 0;
    explicit operator bool() const { return what == Whole; }
    long long operator*() const { return value; }
};

CWhole ParseWhole(std::string_view text)
{
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    CWhole whole;
    if (text.empty())
        return whole;
    const char* end = text.data() + text.size();
    if (auto r = std::from_chars(text.data(), end, whole.value); r.ptr == end) {
        if (r.ec == std::errc())
            whole.what = CWhole::Whole;
        else if (r.ec == std::errc::result_out_of_range)
            whole.what = CWhole::Huge;
        return whole;
    }
    double value = 0;
    if (auto r = std::from_chars(text.data(), end, value); r.ptr == end && value == std::trunc(value)) {
        if (r.ec == std::errc::result_out_of_range || (r.ec == std::errc() && std::isfinite(value) &&
                                                       std::fabs(value) >= 1e15))
            whole.what = CWhole::Huge;
        else if (r.ec == std::errc() && std::isfinite(value)) {
            whole.what = CWhole::Whole;
            whole.value = static_cast<long long>(value);
        }
    }
    return whole;
}

std::optional<bool> ParseFlag(std::string_view text)
{
    // As the export writes it, without a copy.
    if (text == "0" || text == "1")
        return text == "1";
    std::string t;
    for (char c : text)
        if (c != ' ')
            t += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (t == "1" || t == "true" || t == "yes")
        return true;
    if (t == "0" || t == "false" || t == "no")
        return false;
    return std::nullopt;
}

// Whether text is what the editor shows for the bytes; valid UTF-8 (nearly every name) shows as it is.
bool SameShown(std::string_view text, const std::string& bytes)
{
    // The text is UTF-8 (the file's whole text was checked or converted), so bytes equal to it show as it.
    if (text == bytes)
        return true;
    const bool ascii =
        std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return ascii || IsValidUtf8(bytes) ? text == bytes : text == DisplayText(bytes);
}

// The same for a key, whose blanks at either end a spreadsheet may have dropped.
bool SameKey(std::string_view text, const std::string& bytes)
{
    if (text == bytes)
        return true;
    const bool ascii =
        std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return Trimmed(text) == Trimmed(ascii || IsValidUtf8(bytes) ? bytes : DisplayText(bytes));
}

// A name a spreadsheet reads as a number ("007", "1e3") saved back in its number form ("7", "1000").
bool SameNumberForm(std::string_view text, const std::string& bytes)
{
    const std::string shown = DisplayText(bytes);
    if (!SpreadsheetWouldChange(shown) && !NeedsFormulaGuard(shown))
        return false;
    const std::optional<double> name = SpreadsheetNumber(shown);
    const std::optional<double> cell = SpreadsheetNumber(text);
    return name && cell && (*name == *cell || std::fabs(*name - *cell) <= 1e-12 * std::fabs(*name));
}

// "\"text\"" with what cannot be seen written out.
std::string Quoted(const std::string& text)
{
    return "\"" + VisibleText(text) + "\"";
}

// Header names match without regard to case, blanks and underscores ("Third Value" is third_value).
std::string HeaderKey(std::string_view header)
{
    std::string key;
    for (char c : header)
        if (c != ' ' && c != '_' && c != '\t')
            key += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return key;
}

// "1 item", "2 items".
std::string Count(std::size_t n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::size_t CharacterCount(const std::string& utf8)
{
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so a two-byte
    // letter counts as one.
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Both ends are allowed values.
struct CRange
{
    long long low;
    long long high;
};

std::string RangeText(CRange r)
{
    return std::to_string(r.low) + " to " + std::to_string(r.high);
}

// The editable columns of an item's kind: each value's own, and the men of strength points and the fanatic mark
// of a quality.
std::array<bool, ExchangeColumnCount> EditableColumns(const CItemKind* kind)
{
    std::array<bool, ExchangeColumnCount> has{};
    if (!kind)
        return has;
    for (const CValueRule& rule : kind->values) {
        const C column = ExchangeColumnOf(rule.value);
        if (column == C::Count)
            continue;
        has[static_cast<std::size_t>(column)] = true;
        if (rule.form == ValueForm::Points)
            has[static_cast<std::size_t>(C::Men)] = true;
        if (rule.form == ValueForm::FanaticSigned)
            has[static_cast<std::size_t>(C::Fanatic)] = true;
    }
    return has;
}

// The name a value has in its item's editor where it differs from its column's: a leader's quality is its
// leadership.
const char* FieldName(const CItem& item, C c)
{
    if (const CItemKind* kind = FindItemKind(item.Kind()))
        for (const CValueRule& rule : kind->values)
            if (rule.name && ExchangeColumnOf(rule.value) == c)
                return rule.name;
    return ExchangeColumnName(c);
}

// The values a row may give: within the editor's field and the bounds it clamps to, as an update from a file
// refuses a value the editor would change.
CRange TakenRange(const CValueRule& rule, const CItem& item, const CCatalogue& catalogue)
{
    const CValueRange bounds = ClampBounds(rule, item, catalogue);
    return {std::max<long long>(rule.field.low, bounds.low), std::min<long long>(rule.field.high, bounds.high)};
}

// Whether a quoted cell that holds a line end runs on into what reads as further rows: a line of it holds as many
// cells as the header, so its closing quote is likely missing.
bool RunsIntoRows(std::string_view cell, std::size_t headerCells)
{
    const std::size_t commas = std::max<std::size_t>(headerCells, 2) - 1;
    std::size_t at = cell.find_first_of("\r\n");
    while (at != std::string_view::npos) {
        const std::size_t start = at + 1;
        std::size_t end = cell.find_first_of("\r\n", start);
        const std::string_view line = cell.substr(start, end == std::string_view::npos ? end : end - start);
        if (static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')) >= commas)
            return true;
        at = end;
    }
    return false;
}

// A quote that swallows the rows after it: an error of the whole file, naming the line where it opened.
std::string QuoteFault(const CCsvReader& reader, const std::vector<std::string_view>& fields, std::size_t headerCells)
{
    if (reader.UnclosedField() != CCsvReader::None)
        return "The quoted cell opened on line " + std::to_string(reader.UnclosedLine()) +
               " has no closing quote: it runs to the end of the file.";
    if (reader.SpanningField() != CCsvReader::None && RunsIntoRows(fields[reader.SpanningField()], headerCells))
        return "The quoted cell opened on line " + std::to_string(reader.SpanningLine()) +
               " runs past the end of its line into what reads as further rows: its closing quote is missing.";
    return {};
}

class CRowReader
{
public:
    CRowReader(const CSession& s, CSpreadsheetUpdate& u) : session(s), update(u), outlines(s.Tree()) {}

    std::size_t HeaderCells() const { return headerCells; }

    bool ReadHeader(const std::vector<std::string_view>& header)
    {
        columns.fill(None);
        std::vector<std::string> keys(ExchangeColumnCount);
        for (std::size_t c = 0; c < ExchangeColumnCount; ++c)
            keys[c] = HeaderKey(ExchangeColumnName(static_cast<C>(c)));
        const std::string newNameKey = HeaderKey(NewNameColumn);
        for (std::size_t i = 0; i < header.size(); ++i) {
            if (!Trimmed(header[i]).empty())
                headerCells = i + 1;
            const std::string key = HeaderKey(header[i]);
            std::size_t* column = nullptr;
            const char* name = NewNameColumn;
            for (std::size_t c = 0; c < ExchangeColumnCount && !column; ++c)
                if (key == keys[c]) {
                    column = &columns[c];
                    name = ExchangeColumnName(static_cast<C>(c));
                }
            if (!column && key == newNameKey)
                column = &newNameColumn;
            if (!column)
                continue;
            if (*column != None) {
                update.error = std::string("The spreadsheet has the column \"") + name + "\" twice (columns " +
                               std::to_string(*column + 1) + " and " + std::to_string(i + 1) + ").";
                return false;
            }
            *column = i;
        }
        // Spreadsheets set to some languages save with semicolons (or tabs) between the cells.
        if (header.size() == 1 && header[0].find_first_of(";\t") != std::string_view::npos) {
            update.error = "The spreadsheet's cells are not separated by commas; save it as CSV with commas.";
            return false;
        }
        for (C c : {C::Outline, C::Name})
            if (columns[static_cast<std::size_t>(c)] == None) {
                update.error = std::string("The spreadsheet has no \"") + ExchangeColumnName(c) + "\" column.";
                return false;
            }
        return true;
    }

    // cutAtEnd: the record is the last of the text, without a line end, and its last cell holds a value that
    // may have been cut.
    void Read(const std::vector<std::string_view>& fields, std::size_t record, bool cutAtEnd)
    {
        if (std::all_of(fields.begin(), fields.end(), [](std::string_view f) { return f.empty(); }))
            return; // a blank line
        const auto rowText = [record] { return "row " + std::to_string(record); };
        if (fields.size() < headerCells || cutAtEnd) {
            update.skipped.push_back({record, rowText() + " is cut short"});
            return;
        }
        row = &fields;
        problem.clear();
        work.reset();
        // Only what a row fills; the values past the count are never read.
        change.valueCount = 0;
        const std::string outline = NormalOutline(Cell(C::Outline));
        std::size_t number = 0;
        const COobNode* node = outlines.Find(outline, number);
        bool nameAsNumber = false;
        std::string why = node && node->Item() ? Mismatch(*node->Item(), nameAsNumber) : "no such outline";
        std::string matched = outline;
        if (!why.empty()) {
            // Moved among its siblings, or a sibling removed before it: the one item there that agrees.
            const COobNode* found = FindAmongSiblings(outline, node, matched, number, nameAsNumber, why);
            if (!found) {
                update.skipped.push_back({record, rowText() + " (" + outline + "): " + why});
                return;
            }
            node = found;
            update.notes.push_back(rowText() + " (" + outline + "): taken as " + matched +
                                   ", the item there of its name, kind, type and weapon");
        }
        if (nameAsNumber)
            update.notes.push_back(rowText() + " (" + matched + "): name read as a number by the spreadsheet (" +
                                   Quoted(std::string(Cell(C::Name))) + " for " + Quoted(node->Item()->name) +
                                   ")");
        if (seen.size() <= number)
            seen.resize(std::max(number + 1, seen.size() * 2), false);
        if (seen[number]) {
            update.skipped.push_back({record, rowText() + " (" + matched + "): the item has a row above already"});
            return;
        }
        ReadItem(*node);
        if (problem.empty() && work)
            problem = ReadBackRefusal(*work);
        if (!problem.empty()) {
            update.skipped.push_back({record, rowText() + " (" + matched + "): " + problem});
            return;
        }
        seen[number] = true;
        if (work && change.valueCount > 0) {
            change.node = node;
            change.item = std::move(work);
            change.outline = matched;
            update.changes.push_back(std::move(change));
        }
    }

private:
    static constexpr std::size_t None = static_cast<std::size_t>(-1);

    // The row's text in that column; none when the file has no such column or the row stops before it.
    std::string_view At(std::size_t index) const
    {
        return index != None && index < row->size() ? (*row)[index] : std::string_view();
    }
    std::string_view Cell(C c) const { return At(columns[static_cast<std::size_t>(c)]); }
    // A text cell without the guard the export put before a formula-like text.
    std::string_view TextCell(C c) const { return SpreadsheetText(Cell(c)); }
    bool Given(C c) const { return !Cell(c).empty(); }

    // Why the row does not name the item, or nothing when it does: its name, kind, type and weapon, each where
    // the row gives it.
    std::string Mismatch(const CItem& item, bool& nameAsNumber) const
    {
        nameAsNumber = false;
        const std::string_view name = TextCell(C::Name);
        if (!SameShown(name, item.name)) {
            if (!SameNumberForm(name, item.name))
                return "name differs: the row has " + Quoted(std::string(name)) + ", the item is named " +
                       Quoted(item.name);
            nameAsNumber = true;
        }
        if (Given(C::Kind) && Cell(C::Kind) != ExchangeKindName(item))
            return "kind differs: the row has " + Quoted(std::string(Cell(C::Kind))) + ", the item is a " +
                   ExchangeKindName(item);
        struct CKeyCell
        {
            C column;
            const std::string* key;
        };
        for (const CKeyCell k : {CKeyCell{C::Type, ExchangeTypeKey(item)}, CKeyCell{C::Weapon, ExchangeWeaponKey(item)}}) {
            if (!Given(k.column))
                continue;
            const std::string_view given = TextCell(k.column);
            static const std::string none;
            if (!SameKey(given, k.key ? *k.key : none))
                return std::string(ExchangeColumnName(k.column)) + " differs: the row has " +
                       Quoted(std::string(given)) + ", the item's is " + Quoted(k.key ? *k.key : none);
        }
        return {};
    }

    // The one sibling of the row's outline that the row names, with its outline and number; none (why tells)
    // when there is none or more than one.
    const COobNode* FindAmongSiblings(const std::string& outline, const COobNode* node, std::string& matched, std::size_t& number,
                                bool& nameAsNumber, std::string& why)
    {
        // The parent's outline: the row's without its last number.
        const std::size_t cut = outline.size() >= 2 ? outline.rfind('.', outline.size() - 2) : std::string::npos;
        const std::string parentOutline = cut == std::string::npos ? std::string() : outline.substr(0, cut + 1);
        const COobNode* parent = node ? node->Parent() : nullptr;
        std::size_t parentNumber = 0;
        if (!parent)
            parent = parentOutline.empty() ? session.Tree().Root() : outlines.Lookup(parentOutline, parentNumber);
        if (!parent)
            return nullptr;
        const COobNode* found = nullptr;
        std::size_t foundPlace = 0, others = 0;
        bool asNumber = false;
        auto consider = [&](const COobNode* child, std::size_t place) {
            bool byNumber = false;
            if (child == node || !child->Item() || !Mismatch(*child->Item(), byNumber).empty())
                return;
            ++others;
            found = child;
            foundPlace = place;
            asNumber = byNumber;
        };
        const std::string_view name = TextCell(C::Name);
        if (SpreadsheetNumber(name)) {
            // A number may stand for a name of another form ("7" for "007"): every sibling is looked at.
            std::size_t place = 0;
            for (const COobNode* child = parent->FirstChild(); child; child = child->NextSibling())
                consider(child, ++place);
        } else {
            // By name, so that a file whose rows all moved on by one is not read in time growing with the square
            // of the siblings.
            auto& byName = siblingsByName[parent];
            if (byName.empty()) {
                std::size_t place = 0;
                for (const COobNode* child = parent->FirstChild(); child; child = child->NextSibling())
                    if (child->Item())
                        byName.emplace(DisplayText(child->Item()->name), CSibling{child, ++place});
                    else
                        ++place;
            }
            const auto [from, to] = byName.equal_range(std::string(name));
            for (auto it = from; it != to; ++it)
                consider(it->second.node, it->second.place);
        }
        if (others > 1) {
            why += "; " + std::to_string(others) + " other items " +
                   (parentOutline.empty() ? std::string("at the top level") : "under " + parentOutline) +
                   " agree with the row";
            return nullptr;
        }
        if (!found)
            return nullptr;
        matched = parentOutline + std::to_string(foundPlace) + ".";
        outlines.Lookup(matched, number);
        nameAsNumber = asNumber;
        return found;
    }

    // The clone is made at the first change and shared by the row's later ones. The session's own
    // item is only read, and rows without changes cost no copy.
    CItem& Work(const CItem& item)
    {
        if (!work)
            work = item.Clone();
        return *work;
    }

    // There is no bounds check, so change.values must have room for the most one row can note: six
    // for a unit, namely name, strength, quality, fanatic, picture and icon.
    void Note(C c, long long from, long long to)
    {
        // The values checked before fit in 32 bits; a name (C::Name) takes its texts from the items.
        change.values[change.valueCount++] = {static_cast<std::int32_t>(from), static_cast<std::int32_t>(to),
                                              static_cast<std::uint8_t>(c)};
    }

    // The number in column c when one is given and differs from current; a bad or out-of-range value sets the
    // problem.
    std::optional<long long> Changed(const CItem& item, C c, long long current, const CValueRule& rule)
    {
        if (!problem.empty() || !Given(c))
            return std::nullopt;
        const CWhole value = ParseWhole(Cell(c));
        if (value && *value == current)
            return std::nullopt;
        const CRange range = TakenRange(rule, item, *session.Catalogue());
        const std::string name = FieldName(item, c);
        if (value.what == CWhole::Huge) {
            problem = name + " " + std::string(Trimmed(Cell(c))) + " out of range " + RangeText(range);
            return std::nullopt;
        }
        if (!value) {
            problem = "unknown " + name + " value \"" + std::string(Cell(c)) + "\"";
            return std::nullopt;
        }
        if (*value < range.low || *value > range.high) {
            problem = name + " " + std::to_string(*value) + " out of range " + RangeText(range);
            return std::nullopt;
        }
        return *value;
    }

    void ReadItem(const COobNode& node)
    {
        const CItem& item = *node.Item();
        // Per kind, made once: the update reads it for every row.
        static const auto byKind = [] {
            std::array<std::array<bool, ExchangeColumnCount>, 256> table{};
            for (std::size_t k = 0; k < table.size(); ++k)
                table[k] = EditableColumns(FindItemKind(static_cast<RecordKind>(k)));
            return table;
        }();
        const auto& editable = byKind[static_cast<std::size_t>(item.Kind())];
        for (C c : {C::Strength, C::Men, C::Quality, C::Fanatic, C::Picture, C::Icon, C::ThirdValue})
            if (!editable[static_cast<std::size_t>(c)] && Given(c)) {
                problem = std::string("a ") + ExchangeKindName(item) + " has no " + FieldName(item, c);
                return;
            }
        ReadName(item, node);
        if (const CItemKind* kind = FindItemKind(item.Kind()))
            for (const CValueRule& rule : kind->values)
                ReadValue(item, rule);
    }

    void ReadValue(const CItem& item, const CValueRule& rule)
    {
        const C column = ExchangeColumnOf(rule.value);
        if (!problem.empty() || column == C::Count)
            return;
        switch (rule.form) {
        case ValueForm::Plain:
            ReadPlain(item, rule, column);
            break;
        case ValueForm::Points:
            ReadStrength(item, rule);
            break;
        case ValueForm::FanaticSigned:
            ReadQuality(item, rule);
            break;
        }
    }

    void ReadPlain(const CItem& item, const CValueRule& rule, C column)
    {
        const CCatalogue& catalogue = *session.Catalogue();
        const std::int32_t current = rule.get(item);
        if (rule.changeable && !rule.changeable(catalogue)) {
            // The editor keeps the value as it is.
            if (!Given(column))
                return;
            const std::string name = FieldName(item, column);
            const CWhole v = ParseWhole(Cell(column));
            if (v.what == CWhole::Huge || (v && *v != current))
                problem = name + " cannot be changed (" + rule.unchangeableWhy + ")";
            else if (!v)
                problem = "unknown " + name + " value \"" + std::string(Cell(column)) + "\"";
            return;
        }
        if (auto v = Changed(item, column, current, rule)) {
            Note(column, current, *v);
            rule.set(Work(item), static_cast<std::int32_t>(*v));
        }
    }

    void ReadName(const CItem& item, const COobNode& node)
    {
        const std::string_view given = SpreadsheetText(At(newNameColumn));
        if (given.empty())
            return;
        // As the editors take a name: one line in the form it reads back in, within the field's length and its
        // line; a formation's never blank.
        const std::string name = TidyName(item, OneLine(std::string(given)));
        const CItemKind* kind = FindItemKind(item.Kind());
        const auto length = static_cast<std::size_t>(kind ? kind->nameLength : 0);
        if (CharacterCount(name) > length) {
            problem = std::string(NewNameColumn) + " longer than " + std::to_string(length) + " characters";
            return;
        }
        // The item's depth below the top level: its line's indentation takes from the room for the name.
        if (ReadBackName(item, name, node.Depth() - 1) != name) {
            problem = std::string(NewNameColumn) + " longer than its line in the order of battle file holds";
            return;
        }
        if (item.IsFormation() && name.find_first_not_of(" \t") == std::string::npos) {
            problem = std::string("a ") + ExchangeKindName(item) + "'s name cannot be blank";
            return;
        }
        const std::string stored = StoredText(name, item.name);
        if (stored == item.name)
            return;
        Note(C::Name, 0, 0);
        Work(item).name = stored;
    }

    // A quality with its clamps as a range and the fanatic mark as its sign.
    void ReadQuality(const CItem& item, const CValueRule& rule)
    {
        const std::int32_t quality = rule.get(item);
        const long long magnitude = std::abs(static_cast<long long>(quality));
        long long newMagnitude = magnitude;
        if (auto v = Changed(item, C::Quality, magnitude, rule))
            newMagnitude = *v;
        if (!problem.empty())
            return;
        bool fanatic = quality < 0;
        const bool wasFanatic = fanatic;
        if (Given(C::Fanatic)) {
            const std::optional<bool> flag = ParseFlag(Cell(C::Fanatic));
            if (!flag) {
                problem = "unknown fanatic value \"" + std::string(Cell(C::Fanatic)) + "\" (1 or 0)";
                return;
            }
            fanatic = *flag;
        }
        // A quality of 0 cannot carry the mark, as in the editors.
        const auto newQuality = static_cast<std::int16_t>(fanatic ? -newMagnitude : newMagnitude);
        if (newQuality == quality)
            return;
        if (newMagnitude != magnitude)
            Note(C::Quality, magnitude, newMagnitude);
        if (fanatic != wasFanatic && newMagnitude != 0)
            Note(C::Fanatic, wasFanatic, fanatic);
        rule.set(Work(item), newQuality);
    }

    // The men given, or none when the row gives none or the same as the strength makes; a bad value sets the
    // problem.
    std::optional<long long> GivenMen(long long men, const CItem& item, const CValueRule& rule)
    {
        if (!problem.empty() || !Given(C::Men))
            return std::nullopt;
        const CWhole given = ParseWhole(Cell(C::Men));
        if (given.what == CWhole::Huge) {
            problem = "men " + std::string(Trimmed(Cell(C::Men))) + " out of range " + RangeText(MenRange(item, rule));
            return std::nullopt;
        }
        if (!given) {
            problem = "unknown men value \"" + std::string(Cell(C::Men)) + "\"";
            return std::nullopt;
        }
        if (*given == men)
            return std::nullopt;
        return *given;
    }

    static long long MenPerPoint(const CItem& item) { return item.classEntry ? item.classEntry->menPerPoint : 0; }

    // The men a row may give: the strength points it may give, in men.
    CRange MenRange(const CItem& item, const CValueRule& rule) const
    {
        const CRange points = TakenRange(rule, item, *session.Catalogue());
        return {points.low * MenPerPoint(item), points.high * MenPerPoint(item)};
    }

    // Strength points, or men when only the men were changed.
    void ReadStrength(const CItem& item, const CValueRule& rule)
    {
        const std::int32_t strength = rule.get(item);
        auto store = [&](long long p) { rule.set(Work(item), static_cast<std::int32_t>(p)); };
        const long long perPoint = MenPerPoint(item);
        if (auto v = Changed(item, C::Strength, strength, rule)) {
            // Men changed as well, to other than the new strength makes: which of the two was meant is unknown.
            const std::optional<long long> men = GivenMen(perPoint * strength, item, rule);
            if (!problem.empty())
                return;
            if (men && *men != perPoint * *v) {
                problem = "strength and men both changed (strength " + std::to_string(strength) + " -> " +
                          std::to_string(*v) + ", men " + std::to_string(perPoint * strength) + " -> " +
                          std::to_string(*men) + "): change one of them";
                return;
            }
            Note(C::Strength, strength, *v);
            store(*v);
            return;
        }
        const std::optional<long long> given = GivenMen(perPoint * strength, item, rule);
        if (!given)
            return;
        const CRange menRange = MenRange(item, rule);
        if (perPoint <= 0) {
            problem = "men cannot be taken: the class has no men per point";
            return;
        }
        if (*given < menRange.low || *given > menRange.high) {
            problem = "men " + std::to_string(*given) + " out of range " + RangeText(menRange);
            return;
        }
        // Men make whole strength points, cut toward zero as the editors cut them.
        const long long newPoints = *given / perPoint;
        if (newPoints == strength)
            return;
        Note(C::Strength, strength, newPoints);
        store(newPoints);
    }

    const CSession& session;
    CSpreadsheetUpdate& update;
    COutlineIndex outlines;
    std::array<std::size_t, ExchangeColumnCount> columns{};
    std::size_t newNameColumn = None;
    std::size_t headerCells = 0; // up to the last named column: a row with fewer is cut short
    std::vector<bool> seen; // by the node's number in tree order
    struct CSibling
    {
        const COobNode* node;
        std::size_t place; // from 1 among its siblings
    };
    // The children of a parent by the names they show, made when a row is first looked for among them.
    std::unordered_map<const COobNode*, std::unordered_multimap<std::string, CSibling>> siblingsByName;
    const std::vector<std::string_view>* row = nullptr;
    std::string problem;
    CItemUpdate change; // the values noted for the row being read
    // Null until Work makes the clone; Read moves it into the finished change.
    std::unique_ptr<CItem> work;
};

} // namespace

std::string CItemUpdate::Text() const
{
    const CItem& was = *node->Item();
    std::string text = outline + " " + DisplayText(was.name) + ":";
    const char* separator = " ";
    for (std::uint8_t i = 0; i < valueCount; ++i) {
        const CValueChange& v = values[i];
        const auto column = static_cast<C>(v.column);
        text += separator;
        if (column == C::Name)
            text += "name \"" + DisplayText(was.name) + "\" -> \"" + DisplayText(item->name) + "\"";
        else
            text += std::string(FieldName(was, column)) + " " + std::to_string(v.from) + " -> " +
                    std::to_string(v.to);
        separator = ", ";
    }
    return text;
}

std::string CSpreadsheetUpdate::Summary() const
{
    return Count(changes.size(), "item changes", "items change") + ", " +
           Count(skipped.size(), "row skipped", "rows skipped");
}

std::string CSpreadsheetUpdate::Report() const
{
    std::string out = Summary() + "\n";
    for (const CItemUpdate& c : changes)
        out += "  " + c.Text() + "\n";
    if (!skipped.empty())
        out += "Skipped:\n";
    for (const CSkippedRow& s : skipped)
        out += "  " + s.text + "\n";
    if (!notes.empty())
        out += "Notes:\n";
    for (const std::string& n : notes)
        out += "  " + n + "\n";
    return out;
}

CSpreadsheetUpdate ReadSpreadsheetUpdate(std::string_view csv, const CSession& session)
{
    CSpreadsheetUpdate update;
    if (!session.IsOpen())
        return update;
    // Read as the encoding it was saved in; the rows then hold UTF-8, as the export wrote them.
    std::string decoded;
    const TextEncoding encoding = DetectTextEncoding(csv);
    if (encoding != TextEncoding::Utf8) {
        if (!DecodeText(csv, encoding, decoded)) {
            update.error = std::string("The spreadsheet is not readable as ") + TextEncodingName(encoding) +
                           " text; save it as CSV in UTF-8.";
            return update;
        }
        update.notes.push_back(std::string("The spreadsheet was read as ") + TextEncodingName(encoding) +
                               (encoding == TextEncoding::Windows1252 ? " (the game's), as it is not UTF-8."
                                                                      : ", as its first bytes tell."));
        csv = decoded;
    }
    CCsvReader reader(csv);
    std::vector<std::string_view> fields;
    if (!reader.Next(fields)) {
        update.error = "The spreadsheet is empty.";
        return update;
    }
    auto refuse = [&update](std::string why) {
        // Nothing of a refused file is taken.
        update = CSpreadsheetUpdate{};
        update.error = std::move(why);
    };
    if (std::string fault = QuoteFault(reader, fields, fields.size()); !fault.empty()) {
        refuse(std::move(fault));
        return update;
    }
    CRowReader rows(session, update);
    if (!rows.ReadHeader(fields))
        return update;
    while (reader.Next(fields)) {
        if (std::string fault = QuoteFault(reader, fields, rows.HeaderCells()); !fault.empty()) {
            refuse(std::move(fault));
            return update;
        }
        const bool cutAtEnd = !reader.EndedWithLineEnd() && !reader.LastFieldClosedQuote() && !fields.back().empty();
        rows.Read(fields, reader.RecordNumber(), cutAtEnd);
    }
    return update;
}

void ApplySpreadsheetUpdate(CSession& session, CSpreadsheetUpdate& update)
{
    if (update.changes.empty())
        return;
    CSessionStep step(session, "Update from spreadsheet");
    for (CItemUpdate& c : update.changes) {
        const bool renamed = c.item->name != c.node->Item()->name;
        step.ReplaceItem(c.node, std::move(c.item));
        if (renamed)
            step.SetLabel(c.node, c.node->Item()->name);
    }
    update.changes.clear();
}
