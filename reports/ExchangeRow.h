#pragma once
// One item of the tree as the spreadsheet and data exports give it: its place (outline number and depth), what
// it is, the values its editor shows and, for formations, the totals of the structure editor. The same columns
// are read back by the update from a spreadsheet.
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

enum class ItemValue : std::uint8_t;
class CItem;
class COobNode;
class COobTree;

enum class ExchangeColumn : std::size_t
{
    Outline,
    Depth,
    Kind,
    Key,
    Name,
    Type,
    Weapon,
    Strength,
    Men,
    Quality,
    Fanatic,
    Picture,
    Icon,
    ThirdValue,
    CostModifier,
    OwnCost,
    TotalCost,
    Leaders,
    Infantry,
    Cavalry,
    Artillery,
    Supply,
    Count,
};

constexpr std::size_t ExchangeColumnCount = static_cast<std::size_t>(ExchangeColumn::Count);

// The header name of a column ("outline", "third_value", ...).
const char* ExchangeColumnName(ExchangeColumn column);
// Columns that hold text (outline, kind, key, name, type, weapon); the others hold numbers, fanatic 1 or 0.
constexpr bool IsTextColumn(ExchangeColumn column)
{
    return column == ExchangeColumn::Outline || column == ExchangeColumn::Kind || column == ExchangeColumn::Key ||
           column == ExchangeColumn::Name || column == ExchangeColumn::Type || column == ExchangeColumn::Weapon;
}
// The column of a header name, or Count for none.
ExchangeColumn FindExchangeColumn(std::string_view header);

struct CExchangeRow
{
    // Every cell in column order, each after a comma (but the first): texts as the editor shows them (UTF-8),
    // numbers in the C locale, whole ones without a decimal point; a cell is text[start, end) of its column. One
    // buffer, so a row costs no string of its own per cell, and unless a text needs quotes it is the row's CSV
    // record as it stands.
    // The row is text[0, length); the string itself is kept larger, so that filling a row checks its room once a
    // cell rather than once a byte.
    std::string text;
    std::size_t length = 0;
    // A text cell holds a comma, a quote, a line break or another locale's separator, reads as a number or a
    // formula to a spreadsheet: a CSV record must quote or guard it.
    bool needsQuotes = false;
    std::array<std::uint32_t, ExchangeColumnCount> start{};
    std::array<std::uint32_t, ExchangeColumnCount> end{};
    // Which columns the item's kind has a value for; the others stay empty.
    std::bitset<ExchangeColumnCount> present;

    std::string_view operator[](ExchangeColumn c) const
    {
        const auto i = static_cast<std::size_t>(c);
        return std::string_view(text.data() + start[i], end[i] - start[i]);
    }
    bool Has(ExchangeColumn c) const { return present[static_cast<std::size_t>(c)]; }
    std::string_view Record() const { return std::string_view(text.data(), length); }
};

// The column of an item's value; Count for one the exchange leaves out (a unit's reserved value).
ExchangeColumn ExchangeColumnOf(ItemValue value);

// "unit", "leader", "Indian leader", "supply", "ship", "structure", "army", "supply variant", "gunboat".
const char* ExchangeKindName(const CItem& item);

// The type and weapon keys the exports give for the item (as the files hold them); none where its kind has none.
const std::string* ExchangeTypeKey(const CItem& item);
const std::string* ExchangeWeaponKey(const CItem& item);

// A number as the exports write it: whole values in full, others with up to 15 significant digits.
void AppendExchangeNumber(std::string& out, double value);

// Visits every item of the tree in tree order with its row; the row is reused from one item to the next.
void ForEachExchangeRow(const COobTree& tree, const std::function<void(const CExchangeRow&, const COobNode&)>& visit);
