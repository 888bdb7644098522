#include "reports/ExchangeRow.h"

#include "reports/OutlineNumbers.h"

#include "catalogue/ClassEntry.h"
#include "catalogue/TypeEntry.h"
#include "foundation/CsvText.h"
#include "foundation/DisplayText.h"
#include "foundation/TextFormat.h"
#include "model/Formation.h"
#include "model/Item.h"
#include "model/ItemKinds.h"
#include "model/OobTree.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using C = ExchangeColumn;

// Indexed by ExchangeColumn, so the order must match the enum. A name left out at the end would be
// a null pointer, which FindExchangeColumn would then compare with.
constexpr const char* ColumnNames[ExchangeColumnCount] = {
    "outline", "depth",  "kind",    "key",         "name",          "type",     "weapon",     "strength",
    "men",     "quality", "fanatic", "picture",    "icon",          "third_value", "cost_modifier", "own_cost",
    "total_cost", "leaders", "infantry", "cavalry", "artillery", "supply",
};

// A whole value the exports write in full; none of infinity or NaN. By a cast rather than std::trunc, which is a
// call of its own where the processor's rounding instruction may not be assumed.
bool IsWholeInFull(double value)
{
    return std::fabs(value) < 1e15 && value == static_cast<double>(static_cast<long long>(value));
}

// Fills a row's cells in the order of the columns, a comma before each but the first.
class CRowFiller
{
public:
    explicit CRowFiller(CExchangeRow& r) : row(r) {}

    void Clear()
    {
        row.length = 0;
        row.present.reset();
        row.needsQuotes = false;
        next = 0;
    }
    // The columns after the last filled one stay empty.
    void Finish()
    {
        Room(ExchangeColumnCount);
        Skip(ExchangeColumnCount);
    }

    void Set(C c, std::string_view value)
    {
        Begin(c, value.size());
        Put(value);
        End(c, false);
    }
    // Valid UTF-8 (nearly every name) is copied as it is; only other bytes are converted.
    void Text(C c, const std::string& bytes)
    {
        const bool ascii =
            std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        if (ascii || IsValidUtf8(bytes)) {
            Begin(c, bytes.size());
            Put(bytes);
        } else {
            const std::string shown = DisplayText(bytes);
            Begin(c, shown.size());
            Put(shown);
        }
        End(c, true);
    }
    void Number(C c, double value)
    {
        if (IsWholeInFull(value)) {
            Int(c, static_cast<long long>(value));
            return;
        }
        Begin(c, NumberRoom);
        char* at = row.text.data() + row.length;
        row.length += static_cast<std::size_t>(
            std::to_chars(at, at + NumberRoom, value, std::chars_format::general, 15).ptr - at);
        End(c, false);
    }
    void Int(C c, long long value)
    {
        Begin(c, NumberRoom);
        char* at = row.text.data() + row.length;
        // Most values are one digit (depths, qualities, flags, icons).
        if (value >= 0 && value < 10)
            row.text[row.length++] = static_cast<char>('0' + value);
        else
            row.length += static_cast<std::size_t>(std::to_chars(at, at + NumberRoom, value).ptr - at);
        End(c, false);
    }

private:
    static constexpr std::size_t NumberRoom = 40;

    // Room for n more bytes and the commas of every column left.
    void Room(std::size_t n)
    {
        const std::size_t need = row.length + n + ExchangeColumnCount + 1;
        if (need > row.text.size()) [[unlikely]]
            Grow(need);
    }
    void Grow(std::size_t need) { row.text.resize(std::max(need, 2 * row.text.size() + 256)); }
    void Put(std::string_view bytes)
    {
        if (!bytes.empty())
            std::memcpy(row.text.data() + row.length, bytes.data(), bytes.size());
        row.length += bytes.size();
    }
    void Skip(std::size_t to)
    {
        for (; next < to; ++next) {
            if (next > 0)
                row.text[row.length++] = ',';
            row.start[next] = row.end[next] = static_cast<std::uint32_t>(row.length);
        }
    }
    void Begin(C c, std::size_t room)
    {
        const auto i = static_cast<std::size_t>(c);
        Room(room);
        Skip(i);
        if (i > 0)
            row.text[row.length++] = ',';
        row.present.set(i);
        row.start[i] = static_cast<std::uint32_t>(row.length);
    }
    // text: a text from the files, which a spreadsheet might not keep as it stands.
    void End(C c, bool text)
    {
        const auto i = static_cast<std::size_t>(c);
        row.end[i] = static_cast<std::uint32_t>(row.length);
        if (text && !row.needsQuotes)
            row.needsQuotes = SpreadsheetTextNeedsCare(row[c]);
        next = i + 1;
    }

    CExchangeRow& row;
    std::size_t next = 0;
};

long long MenOf(const CItem& item, std::int32_t strength)
{
    return item.classEntry ? static_cast<long long>(item.classEntry->menPerPoint) * strength : 0;
}

void FillKindValues(CRowFiller& f, const CItem& item, const CItemKind* kind)
{
    if (!kind)
        return;
    if (const std::string* type = kind->typeKey(item))
        f.Text(C::Type, *type);
    if (const std::string* weapon = kind->weaponKey(item))
        f.Text(C::Weapon, *weapon);
    for (const CValueRule& rule : kind->values) {
        const C column = ExchangeColumnOf(rule.value);
        if (column == C::Count)
            continue;
        const std::int32_t value = rule.get(item);
        switch (rule.form) {
        case ValueForm::Plain:
            f.Int(column, value);
            break;
        case ValueForm::Points:
            f.Int(column, value);
            f.Int(C::Men, MenOf(item, value));
            break;
        case ValueForm::FanaticSigned:
            f.Int(column, std::abs(static_cast<long long>(value)));
            f.Int(C::Fanatic, value < 0 ? 1 : 0);
            break;
        }
    }
    f.Number(C::CostModifier, kind->costModifier(item));
}

// The totals of the structure editor, in the order of the columns from total cost on.
constexpr std::size_t TotalCount = 6;
struct CTotalOf
{
    TotalCategory category;
    TotalMode mode;
};
constexpr CTotalOf Totals[TotalCount] = {{AllItems, CostTotal}, {Leaders, ItemCount}, {Infantry, Headcount},
                                         {Cavalry, Headcount},  {Artillery, Headcount}, {Supplies, Headcount}};
using CTotals = std::array<double, TotalCount>;

// Every formation's totals in tree order, in one walk: each item's share goes to every formation above it (and to
// itself), in the order a formation's own total adds up its subtree, so the sums come out the same as the
// editor's.
std::vector<CTotals> FormationTotals(const COobTree& tree)
{
    std::vector<CTotals> totals;
    struct COpen
    {
        std::size_t index;
        int depth;
    };
    std::vector<COpen> open;
    WalkSubtree(tree.Root(), [&](const COobNode* node, int depth) {
        while (!open.empty() && open.back().depth >= depth)
            open.pop_back();
        const CItem* item = node->Item();
        if (!item)
            return;
        if (item->IsFormation()) {
            open.push_back({totals.size(), depth});
            totals.emplace_back();
        }
        if (open.empty())
            return;
        for (std::size_t t = 0; t < TotalCount; ++t) {
            const double share = TotalShare(*item, Totals[t].category, Totals[t].mode);
            if (share != 0)
                for (const COpen& o : open)
                    totals[o.index][t] += share;
        }
    });
    return totals;
}

} // namespace

// Count and anything beyond it give an empty string instead of reading past the table.
const char* ExchangeColumnName(ExchangeColumn column)
{
    const auto i = static_cast<std::size_t>(column);
    return i < ExchangeColumnCount ? ColumnNames[i] : "";
}

// The match is exact, case and blanks included: "Strength" or " strength" finds nothing and gives
// Count.
ExchangeColumn FindExchangeColumn(std::string_view header)
{
    for (std::size_t i = 0; i < ExchangeColumnCount; ++i)
        if (header == ColumnNames[i])
            return static_cast<ExchangeColumn>(i);
    return C::Count;
}

ExchangeColumn ExchangeColumnOf(ItemValue value)
{
    switch (value) {
    case ItemValue::Strength:
        return C::Strength;
    case ItemValue::Quality:
        return C::Quality;
    case ItemValue::Picture:
        return C::Picture;
    case ItemValue::Icon:
        return C::Icon;
    case ItemValue::ThirdValue:
        return C::ThirdValue;
    case ItemValue::Reserved:
        break;
    }
    return C::Count;
}

const char* ExchangeKindName(const CItem& item)
{
    const CItemKind* kind = FindItemKind(item.Kind());
    return kind ? kind->singular : "item";
}

const std::string* ExchangeTypeKey(const CItem& item)
{
    const CItemKind* kind = FindItemKind(item.Kind());
    if (kind)
        return kind->typeKey(item);
    return item.type ? &item.type->key : nullptr;
}

const std::string* ExchangeWeaponKey(const CItem& item)
{
    const CItemKind* kind = FindItemKind(item.Kind());
    return kind ? kind->weaponKey(item) : nullptr;
}

void AppendExchangeNumber(std::string& out, double value)
{
    if (IsWholeInFull(value)) {
        AppendInt(out, static_cast<long long>(value));
        return;
    }
    // Fifteen digits: what a double holds for certain, without the noise of the last bits (0.30000000000000004).
    char buffer[40];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    out.append(buffer, r.ptr);
}

void ForEachExchangeRow(const COobTree& tree, const std::function<void(const CExchangeRow&, const COobNode&)>& visit)
{
    const std::vector<CTotals> totals = FormationTotals(tree);
    std::size_t formation = 0;
    CExchangeRow row;
    CRowFiller f(row);
    COutlineNumbers numbers;
    WalkSubtree(tree.Root(), [&](const COobNode* node, int depth) {
        const std::string& outline = numbers.Next(depth);
        const CItem* item = node->Item();
        if (!item)
            return;
        f.Clear();
        f.Set(C::Outline, outline);
        f.Int(C::Depth, depth);
        const CItemKind* kind = FindItemKind(item->Kind());
        f.Set(C::Kind, kind ? kind->singular : "item");
        f.Text(C::Key, item->KeyText());
        f.Text(C::Name, item->name);
        FillKindValues(f, *item, kind);
        f.Number(C::OwnCost, item->GetCost());
        if (item->IsFormation()) {
            const CTotals& t = totals[formation++];
            for (std::size_t i = 0; i < TotalCount; ++i)
                f.Number(static_cast<C>(static_cast<std::size_t>(C::TotalCost) + i), t[i]);
        }
        f.Finish();
        visit(row, *node);
    });
}
