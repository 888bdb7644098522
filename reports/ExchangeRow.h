#pragma once
// One item of the tree as the spreadsheet and data exports give it: its place (outline number and depth), what
// it is, the values its editor shows and, for formations, the totals of the structure editor. The same columns
// are read back by the update from a spreadsheet.
#include <array>
#include <bitset>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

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
bool IsTextColumn(ExchangeColumn column);
// The column of a header name, or Count for none.
ExchangeColumn FindExchangeColumn(std::string_view header);

struct CExchangeRow
{
    // Texts as the editor shows them (UTF-8); numbers in the C locale, whole ones without a decimal point.
    std::array<std::string, ExchangeColumnCount> cells;
    // Which columns the item's kind has a value for; the others stay empty.
    std::bitset<ExchangeColumnCount> present;

    const std::string& operator[](ExchangeColumn c) const { return cells[static_cast<std::size_t>(c)]; }
    bool Has(ExchangeColumn c) const { return present[static_cast<std::size_t>(c)]; }
};

// "unit", "leader", "Indian leader", "supply", "ship", "structure", "army", "supply variant", "gunboat".
const char* ExchangeKindName(const CItem& item);

// A number as the exports write it: whole values in full, others with up to 15 significant digits.
void AppendExchangeNumber(std::string& out, double value);

// Visits every item of the tree in tree order with its row; the row is reused from one item to the next.
void ForEachExchangeRow(const COobTree& tree, const std::function<void(const CExchangeRow&, const COobNode&)>& visit);
