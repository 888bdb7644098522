#include "reports/ExchangeRow.h"

#include "reports/OutlineNumbers.h"

#include "catalogue/ClassEntry.h"
#include "catalogue/TypeEntry.h"
#include "catalogue/WeaponEntry.h"
#include "foundation/CsvText.h"
#include "foundation/DisplayText.h"
#include "foundation/TextFormat.h"
#include "model/Formation.h"
#include "model/Gunboat.h"
#include "model/Leader.h"
#include "model/OobTree.h"
#include "model/Ship.h"
#include "model/SupplyItem.h"
#include "model/Unit.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using C = ExchangeColumn;

constexpr const char* ColumnNames[ExchangeColumnCount] = {
    "outline", "depth",  "kind",    "key",         "name",          "type",     "weapon",     "strength",
    "men",     "quality", "fanatic", "picture",    "icon",          "third_value", "cost_modifier", "own_cost",
    "total_cost", "leaders", "infantry", "cavalry", "artillery", "supply",
};

// Fills a row's cells in the order of the columns, a comma before each but the first.
class CRowFiller
{
public:
    explicit CRowFiller(CExchangeRow& r) : row(r) {}

    void Clear()
    {
        row.text.clear();
        row.present.reset();
        row.needsQuotes = false;
        next = 0;
    }
    // The columns after the last filled one stay empty.
    void Finish() { Skip(ExchangeColumnCount); }

    void Set(C c, std::string_view value)
    {
        Begin(c);
        row.text += value;
        End(c, false);
    }
    // Valid UTF-8 (nearly every name) is copied as it is; only other bytes are converted.
    void Text(C c, const std::string& bytes)
    {
        Begin(c);
        const bool ascii =
            std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        if (ascii || IsValidUtf8(bytes))
            row.text += bytes;
        else
            row.text += DisplayText(bytes);
        End(c, true);
    }
    void Number(C c, double value)
    {
        Begin(c);
        AppendExchangeNumber(row.text, value);
        End(c, false);
    }
    void Int(C c, long long value)
    {
        Begin(c);
        AppendInt(row.text, value);
        End(c, false);
    }

private:
    void Skip(std::size_t to)
    {
        for (; next < to; ++next) {
            if (next > 0)
                row.text += ',';
            row.start[next] = row.end[next] = static_cast<std::uint32_t>(row.text.size());
        }
    }
    void Begin(C c)
    {
        const auto i = static_cast<std::size_t>(c);
        Skip(i);
        if (i > 0)
            row.text += ',';
        row.present.set(i);
        row.start[i] = static_cast<std::uint32_t>(row.text.size());
    }
    // text: a text from the files, which a spreadsheet might not keep as it stands.
    void End(C c, bool text)
    {
        const auto i = static_cast<std::size_t>(c);
        row.end[i] = static_cast<std::uint32_t>(row.text.size());
        if (text && !row.needsQuotes)
            row.needsQuotes = SpreadsheetTextNeedsCare(row[c]);
        next = i + 1;
    }

    CExchangeRow& row;
    std::size_t next = 0;
};

const std::string& TypeText(const CItem& item, const std::string& kept)
{
    return item.type ? item.type->key : kept;
}

const std::string& WeaponText(const CItem& item, const std::string& kept)
{
    return item.weapon ? item.weapon->key : kept;
}

long long MenOf(const CItem& item, std::int16_t strength)
{
    return item.classEntry ? static_cast<long long>(item.classEntry->menPerPoint) * strength : 0;
}

void FillTroop(CRowFiller& f, const CItem& item, std::int16_t strength, std::int16_t quality)
{
    f.Int(C::Strength, strength);
    f.Int(C::Men, MenOf(item, strength));
    f.Int(C::Quality, std::abs(static_cast<int>(quality)));
    f.Int(C::Fanatic, quality < 0 ? 1 : 0);
}

void FillKindValues(CRowFiller& f, const CItem& item)
{
    switch (item.Kind()) {
    case RecordKind::Unit: {
        const auto& u = static_cast<const CUnit&>(item);
        f.Text(C::Type, TypeText(u, u.TypeKey()));
        f.Text(C::Weapon, WeaponText(u, u.WeaponKey()));
        FillTroop(f, u, u.strength, u.quality);
        f.Int(C::Picture, u.picture);
        f.Int(C::Icon, u.icon);
        f.Number(C::CostModifier, u.CostModifier());
        break;
    }
    case RecordKind::Ship:
    case RecordKind::Gunboat: {
        const auto& v = static_cast<const CVessel&>(item);
        f.Text(C::Weapon, WeaponText(v, v.weaponKey.Text()));
        FillTroop(f, v, v.strength, v.quality);
        f.Int(C::Picture, v.picture);
        if (item.Kind() == RecordKind::Ship)
            f.Int(C::Icon, static_cast<const CShip&>(item).icon);
        f.Number(C::CostModifier, v.CostModifier());
        break;
    }
    case RecordKind::Leader:
    case RecordKind::IndianLeader: {
        const auto& l = static_cast<const CLeader&>(item);
        f.Text(C::Type, TypeText(l, l.typeKey.Text()));
        f.Int(C::Quality, l.leadership);
        f.Int(C::ThirdValue, l.thirdValue);
        f.Number(C::CostModifier, l.CostModifier());
        break;
    }
    case RecordKind::Supply:
    case RecordKind::SupplyEx: {
        const auto& s = static_cast<const CSupplyItem&>(item);
        if (s.type)
            f.Text(C::Type, s.type->key);
        f.Int(C::Strength, s.supplyPoints);
        f.Number(C::Men, s.GetHeadcount());
        f.Int(C::Picture, s.picture);
        f.Number(C::CostModifier, s.type ? s.type->costModifier + 1 : 0);
        break;
    }
    case RecordKind::Structure:
    case RecordKind::Army:
        if (item.type)
            f.Text(C::Type, item.type->key);
        f.Number(C::CostModifier, item.type ? item.type->costModifier + 1 : 0);
        break;
    default:
        break;
    }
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

const char* ExchangeColumnName(ExchangeColumn column)
{
    const auto i = static_cast<std::size_t>(column);
    return i < ExchangeColumnCount ? ColumnNames[i] : "";
}

ExchangeColumn FindExchangeColumn(std::string_view header)
{
    for (std::size_t i = 0; i < ExchangeColumnCount; ++i)
        if (header == ColumnNames[i])
            return static_cast<ExchangeColumn>(i);
    return C::Count;
}

const char* ExchangeKindName(const CItem& item)
{
    switch (item.Kind()) {
    case RecordKind::Unit:
        return "unit";
    case RecordKind::Leader:
        return "leader";
    case RecordKind::IndianLeader:
        return "Indian leader";
    case RecordKind::Supply:
        return "supply";
    case RecordKind::Ship:
        return "ship";
    case RecordKind::Structure:
        return "structure";
    case RecordKind::Army:
        return "army";
    case RecordKind::SupplyEx:
        return "supply variant";
    case RecordKind::Gunboat:
        return "gunboat";
    default:
        return "item";
    }
}

const std::string* ExchangeTypeKey(const CItem& item)
{
    if (item.Kind() == RecordKind::Unit)
        return &TypeText(item, static_cast<const CUnit&>(item).TypeKey());
    if (item.IsLeader())
        return &TypeText(item, static_cast<const CLeader&>(item).typeKey.Text());
    if (item.Kind() == RecordKind::Ship || item.Kind() == RecordKind::Gunboat)
        return nullptr;
    return item.type ? &item.type->key : nullptr;
}

const std::string* ExchangeWeaponKey(const CItem& item)
{
    if (item.Kind() == RecordKind::Unit)
        return &WeaponText(item, static_cast<const CUnit&>(item).WeaponKey());
    if (item.Kind() == RecordKind::Ship || item.Kind() == RecordKind::Gunboat)
        return &WeaponText(item, static_cast<const CVessel&>(item).weaponKey.Text());
    return nullptr;
}

void AppendExchangeNumber(std::string& out, double value)
{
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15) {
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
        f.Set(C::Kind, ExchangeKindName(*item));
        f.Text(C::Key, item->KeyText());
        f.Text(C::Name, item->name);
        FillKindValues(f, *item);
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
