#include "reports/CsvImport.h"

#include "catalogue/Catalogue.h"
#include "editors/EditLeaderDlg.h"
#include "editors/EditStructureDlg.h"
#include "editors/EditSupplyDlg.h"
#include "editors/EditUnitDlg.h"
#include "editors/EditVesselDlg.h"
#include "foundation/CsvText.h"
#include "foundation/DisplayText.h"
#include "model/Leader.h"
#include "model/Ship.h"
#include "model/SupplyItem.h"
#include "model/Unit.h"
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

// A spreadsheet may show "1." as the number 1 and save it so: the point at the end is put back.
std::string NormalOutline(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    std::string outline(text);
    if (!outline.empty() && outline.back() != '.')
        outline += '.';
    return outline;
}

// A whole number as a spreadsheet writes it: digits with an optional sign, perhaps as "12.0".
std::optional<long long> ParseWhole(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    long long whole = 0;
    const char* end = text.data() + text.size();
    if (auto r = std::from_chars(text.data(), end, whole); r.ec == std::errc() && r.ptr == end && !text.empty())
        return whole;
    double value = 0;
    if (auto r = std::from_chars(text.data(), end, value);
        r.ec == std::errc() && r.ptr == end && !text.empty() && value == std::trunc(value) && std::fabs(value) < 1e15)
        return static_cast<long long>(value);
    return std::nullopt;
}

std::optional<bool> ParseFlag(std::string_view text)
{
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
    const bool ascii =
        std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return ascii || IsValidUtf8(bytes) ? text == bytes : text == DisplayText(bytes);
}

std::size_t CharacterCount(const std::string& utf8)
{
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

struct CRange
{
    long long low;
    long long high;
};

std::string RangeText(CRange r)
{
    return std::to_string(r.low) + " to " + std::to_string(r.high);
}

// The editable columns of an item's kind.
std::array<bool, ExchangeColumnCount> EditableColumns(const CItem& item)
{
    std::array<bool, ExchangeColumnCount> has{};
    auto set = [&](std::initializer_list<C> columns) {
        for (C c : columns)
            has[static_cast<std::size_t>(c)] = true;
    };
    switch (item.Kind()) {
    case RecordKind::Unit:
    case RecordKind::Ship:
        set({C::Strength, C::Men, C::Quality, C::Fanatic, C::Picture, C::Icon});
        break;
    case RecordKind::Gunboat:
        set({C::Strength, C::Men, C::Quality, C::Fanatic, C::Picture});
        break;
    case RecordKind::Leader:
    case RecordKind::IndianLeader:
        set({C::Quality, C::ThirdValue});
        break;
    case RecordKind::Supply:
    case RecordKind::SupplyEx:
        set({C::Strength, C::Men, C::Picture});
        break;
    default:
        break;
    }
    return has;
}

class CRowReader
{
public:
    CRowReader(const CSession& s, CSpreadsheetUpdate& u) : session(s), update(u), outlines(s.Tree()) {}

    bool ReadHeader(const std::vector<std::string_view>& header)
    {
        columns.fill(None);
        for (std::size_t i = 0; i < header.size(); ++i) {
            const C c = FindExchangeColumn(header[i]);
            if (c != C::Count && columns[static_cast<std::size_t>(c)] == None)
                columns[static_cast<std::size_t>(c)] = i;
            else if (header[i] == NewNameColumn && newNameColumn == None)
                newNameColumn = i;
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

    void Read(const std::vector<std::string_view>& fields, std::size_t record)
    {
        if (std::all_of(fields.begin(), fields.end(), [](std::string_view f) { return f.empty(); }))
            return; // a blank line
        row = &fields;
        problem.clear();
        work.reset();
        change = CItemUpdate{};
        const std::string outline = NormalOutline(Cell(C::Outline));
        std::size_t number = 0;
        const COobNode* node = outlines.Find(outline, number);
        if (node && node->Item())
            ReadItem(*node);
        else
            problem = "no such outline";
        if (!problem.empty()) {
            update.skipped.push_back({record, "row " + std::to_string(record) + " (" + outline + "): " + problem});
            return;
        }
        if (seen.size() <= number)
            seen.resize(std::max(number + 1, seen.size() * 2), false);
        if (seen[number]) {
            update.skipped.push_back(
                {record, "row " + std::to_string(record) + " (" + outline + "): the item has a row above already"});
            return;
        }
        seen[number] = true;
        if (work && change.valueCount > 0) {
            change.node = node;
            change.item = std::move(work);
            change.outline = outline;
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
    bool Given(C c) const { return !Cell(c).empty(); }

    CItem& Work(const CItem& item)
    {
        if (!work)
            work = item.Clone();
        return *work;
    }

    void Note(C c, long long from, long long to)
    {
        // The values checked before fit in 32 bits; a name (C::Name) takes its texts from the items.
        change.values[change.valueCount++] = {static_cast<std::int32_t>(from), static_cast<std::int32_t>(to),
                                              static_cast<std::uint8_t>(c)};
    }

    // The number in column c when one is given and differs from current; a bad or out-of-range value sets the
    // problem.
    std::optional<long long> Changed(C c, long long current, CRange range)
    {
        if (!problem.empty() || !Given(c))
            return std::nullopt;
        const std::optional<long long> value = ParseWhole(Cell(c));
        if (!value) {
            problem = std::string("unknown ") + ExchangeColumnName(c) + " value \"" + std::string(Cell(c)) + "\"";
            return std::nullopt;
        }
        if (*value == current)
            return std::nullopt;
        if (*value < range.low || *value > range.high) {
            problem = std::string(ExchangeColumnName(c)) + " " + std::to_string(*value) + " out of range " +
                      RangeText(range);
            return std::nullopt;
        }
        return value;
    }

    void ReadItem(const COobNode& node)
    {
        const CItem& item = *node.Item();
        if (!SameShown(Cell(C::Name), item.name)) {
            problem = "name differs (the item is named \"" + DisplayText(item.name) + "\")";
            return;
        }
        if (Given(C::Kind) && Cell(C::Kind) != ExchangeKindName(item)) {
            problem = "kind differs (the item is a " + std::string(ExchangeKindName(item)) + ")";
            return;
        }
        const auto editable = EditableColumns(item);
        for (C c : {C::Strength, C::Men, C::Quality, C::Fanatic, C::Picture, C::Icon, C::ThirdValue})
            if (!editable[static_cast<std::size_t>(c)] && Given(c)) {
                problem = std::string("a ") + ExchangeKindName(item) + " has no " + ExchangeColumnName(c);
                return;
            }
        ReadName(item);
        switch (item.Kind()) {
        case RecordKind::Unit: {
            const auto& u = static_cast<const CUnit&>(item);
            ReadTroop(item, u.strength, u.quality, [](CItem& w) -> CTroop {
                auto& x = static_cast<CUnit&>(w);
                return {x.strength, x.quality};
            });
            if (auto v = Changed(C::Picture, u.picture, {0, CTroopEditorDlg::MaxPicture})) {
                Note(C::Picture, u.picture, *v);
                static_cast<CUnit&>(Work(item)).picture = static_cast<std::int32_t>(*v);
            }
            if (auto v = Changed(C::Icon, u.icon, {0, CEditUnitDlg::MaxIcon})) {
                Note(C::Icon, u.icon, *v);
                static_cast<CUnit&>(Work(item)).icon = static_cast<std::int32_t>(*v);
            }
            break;
        }
        case RecordKind::Ship:
        case RecordKind::Gunboat: {
            const auto& s = static_cast<const CVessel&>(item);
            ReadTroop(item, s.strength, s.quality, [](CItem& w) -> CTroop {
                auto& x = static_cast<CVessel&>(w);
                return {x.strength, x.quality};
            });
            if (auto v = Changed(C::Picture, s.picture, {0, CTroopEditorDlg::MaxPicture})) {
                Note(C::Picture, s.picture, *v);
                static_cast<CVessel&>(Work(item)).picture = static_cast<std::int16_t>(*v);
            }
            if (item.Kind() == RecordKind::Ship) {
                const auto& ship = static_cast<const CShip&>(item);
                if (auto v = Changed(C::Icon, ship.icon, {0, CEditVesselDlg::MaxIcon})) {
                    Note(C::Icon, ship.icon, *v);
                    static_cast<CShip&>(Work(item)).icon = static_cast<std::int32_t>(*v);
                }
            }
            break;
        }
        case RecordKind::Leader:
        case RecordKind::IndianLeader:
            ReadLeader(static_cast<const CLeader&>(item));
            break;
        case RecordKind::Supply:
        case RecordKind::SupplyEx:
            ReadSupply(static_cast<const CSupplyItem&>(item));
            break;
        default:
            break;
        }
    }

    void ReadName(const CItem& item)
    {
        const std::string_view given = At(newNameColumn);
        if (given.empty())
            return;
        // As the editors take a name: one line, within the field's length; a formation's never blank.
        const std::string name = OneLine(std::string(given));
        const std::size_t length = item.IsFormation() ? static_cast<std::size_t>(CEditStructureDlg::StructureNameLength)
                                                      : static_cast<std::size_t>(CItemEditorDlg::NameLength);
        if (CharacterCount(name) > length) {
            problem = std::string(NewNameColumn) + " longer than " + std::to_string(length) + " characters";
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

    struct CTroop
    {
        std::int16_t& strength;
        std::int16_t& quality;
    };

    // Strength in points, or in men when only the men were changed; quality with its clamps as a range and the
    // fanatic mark as its sign.
    template <class Fields>
    void ReadTroop(const CItem& item, std::int16_t strength, std::int16_t quality, Fields fields)
    {
        const long maxPoints = item.classEntry ? std::min<long>(CTroopEditorDlg::MaxStrength,
                                                                item.classEntry->maximumStrength)
                                               : CTroopEditorDlg::MaxStrength;
        ReadStrength(item, strength, {0, maxPoints},
                     [&](long long points) { fields(Work(item)).strength = static_cast<std::int16_t>(points); });
        if (!problem.empty())
            return;
        const CCatalogue& catalogue = *session.Catalogue();
        const CRange qualities{std::max<long long>(0, catalogue.qualityMinimum),
                               std::min<long long>(CTroopEditorDlg::MaxQuality, catalogue.qualityMaximum)};
        const long long magnitude = std::abs(static_cast<int>(quality));
        long long newMagnitude = magnitude;
        if (auto v = Changed(C::Quality, magnitude, qualities))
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
        fields(Work(item)).quality = newQuality;
    }

    template <class Store>
    void ReadStrength(const CItem& item, std::int16_t strength, CRange points, Store store)
    {
        if (auto v = Changed(C::Strength, strength, points)) {
            Note(C::Strength, strength, *v);
            store(*v);
            return;
        }
        if (!problem.empty() || !Given(C::Men))
            return;
        const long long perPoint = item.classEntry ? item.classEntry->menPerPoint : 0;
        const long long men = perPoint * strength;
        const std::optional<long long> given = ParseWhole(Cell(C::Men));
        if (!given) {
            problem = "unknown men value \"" + std::string(Cell(C::Men)) + "\"";
            return;
        }
        if (*given == men)
            return;
        if (perPoint <= 0) {
            problem = "men cannot be taken: the class has no men per point";
            return;
        }
        const CRange range{points.low * perPoint, points.high * perPoint};
        if (*given < range.low || *given > range.high) {
            problem = "men " + std::to_string(*given) + " out of range " + RangeText(range);
            return;
        }
        // Men make whole strength points, cut toward zero as the editors cut them.
        const long long newPoints = *given / perPoint;
        if (newPoints == strength)
            return;
        Note(C::Strength, strength, newPoints);
        store(newPoints);
    }

    void ReadLeader(const CLeader& l)
    {
        if (auto v = Changed(C::Quality, l.leadership, {CEditLeaderDlg::MinLeadership, CEditLeaderDlg::MaxLeadership})) {
            Note(C::Quality, l.leadership, *v);
            static_cast<CLeader&>(Work(l)).leadership = static_cast<std::int16_t>(*v);
        }
        if (!problem.empty() || !Given(C::ThirdValue))
            return;
        if (session.Catalogue()->leaderThirdValueMode == 0) {
            // The editor keeps the third value as it is in this mode.
            const std::optional<long long> v = ParseWhole(Cell(C::ThirdValue));
            if (v && *v != l.thirdValue)
                problem = "third_value cannot be changed (the catalogue's leader third value mode is 0)";
            else if (!v)
                problem = "unknown third_value value \"" + std::string(Cell(C::ThirdValue)) + "\"";
            return;
        }
        if (auto v = Changed(C::ThirdValue, l.thirdValue, {0, CEditLeaderDlg::MaxThirdValue})) {
            Note(C::ThirdValue, l.thirdValue, *v);
            static_cast<CLeader&>(Work(l)).thirdValue = static_cast<std::int16_t>(*v);
        }
    }

    void ReadSupply(const CSupplyItem& s)
    {
        const long maxPoints = s.classEntry ? std::min<long>(CEditSupplyDlg::MaxSupplyPoints, s.classEntry->maximumStrength)
                                            : CEditSupplyDlg::MaxSupplyPoints;
        ReadStrength(s, s.supplyPoints, {CEditSupplyDlg::MinSupplyPoints, maxPoints}, [&](long long points) {
            static_cast<CSupplyItem&>(Work(s)).supplyPoints = static_cast<std::int16_t>(points);
        });
        const long maxPicture =
            s.Kind() == RecordKind::SupplyEx ? CEditSupplyDlg::MaxWidePicture : CEditSupplyDlg::MaxNarrowPicture;
        if (auto v = Changed(C::Picture, s.picture, {0, maxPicture})) {
            Note(C::Picture, s.picture, *v);
            static_cast<CSupplyItem&>(Work(s)).picture = static_cast<std::int32_t>(*v);
        }
    }

    const CSession& session;
    CSpreadsheetUpdate& update;
    COutlineIndex outlines;
    std::array<std::size_t, ExchangeColumnCount> columns{};
    std::size_t newNameColumn = None;
    std::vector<bool> seen; // by the node's number in tree order
    const std::vector<std::string_view>* row = nullptr;
    std::string problem;
    CItemUpdate change; // the values noted for the row being read
    std::unique_ptr<CItem> work;
};

} // namespace

std::string CItemUpdate::Text() const
{
    std::string text = outline + " " + DisplayText(node->Item()->name) + ":";
    const char* separator = " ";
    for (std::uint8_t i = 0; i < valueCount; ++i) {
        const CValueChange& v = values[i];
        const auto column = static_cast<C>(v.column);
        text += separator;
        if (column == C::Name)
            text += "name \"" + DisplayText(node->Item()->name) + "\" -> \"" + DisplayText(item->name) + "\"";
        else
            text += std::string(ExchangeColumnName(column)) + " " + std::to_string(v.from) + " -> " +
                    std::to_string(v.to);
        separator = ", ";
    }
    return text;
}

std::string CSpreadsheetUpdate::Summary() const
{
    return std::to_string(changes.size()) + " items change, " + std::to_string(skipped.size()) + " rows skipped";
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
    return out;
}

CSpreadsheetUpdate ReadSpreadsheetUpdate(std::string_view csv, const CSession& session)
{
    CSpreadsheetUpdate update;
    if (!session.IsOpen())
        return update;
    CCsvReader reader(csv);
    std::vector<std::string_view> fields;
    if (!reader.Next(fields)) {
        update.error = "The spreadsheet is empty.";
        return update;
    }
    CRowReader rows(session, update);
    if (!rows.ReadHeader(fields))
        return update;
    while (reader.Next(fields))
        rows.Read(fields, reader.RecordNumber());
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
