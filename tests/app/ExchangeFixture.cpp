/*
 * Builds the input of the spreadsheet and data exchange tests and checks an export against the
 * loaded tree. GeneratedOob turns a seed into the text of an order of battle, and Open puts such a
 * text in place of the sample's file before the sample is loaded. ParseCsvText reads an export
 * back into rows. ExpectRowsMatchTree then walks the tree beside those rows and compares each with
 * the cells that Expected works out from the item itself.
 */
#include "ExchangeFixture.h"

#include "foundation/CsvText.h"
#include "foundation/DisplayText.h"
#include "model/GameData.h"
#include "model/Leader.h"
#include "model/Ship.h"
#include "model/SupplyItem.h"
#include "model/Unit.h"
#include "reports/ExchangeRow.h"

#include <cstdlib>
#include <functional>
#include <random>

std::string GeneratedOob(unsigned seed, int items)
{
    std::mt19937 random(seed);
    // Gives 0 to n - 1, so n must be above 0. The plain remainder ties the draws to the generator,
    // whose sequence for a seed the standard fixes, and not to a library's distribution.
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // Each name gets the running item number behind it, so no two items share a name and the
    // trailing blanks of the padded one end up inside the text. The counts 9 and 7 in the pick
    // calls must follow the lengths of these two lists.
    const char* const names[] = {"Light Brigade", "Light_Brigade", "Smith, John", "The \"Iron\" Corps",
                                 "Caf\xe9 Guard", "\xc3\x89lite", "100% Foot", "  padded  ", "x"};
    const char* const units[] = {"LI MK", "LI RF", "FA 6P", "LT RF", "DR CB", "LN LC", "HA 6P"};
    std::string oob = "3\n";
    int made = 0;
    auto name = [&] { return std::string(names[pick(9)]) + " " + std::to_string(made); };
    // depth 0 is the top level; formations open a block one deeper.
    std::function<void(int, int)> block = [&](int depth, int budget) {
        const std::string tabs(static_cast<std::size_t>(depth), '\t');
        // made is shared by all levels: once it reaches items, every open block stops adding and
        // just writes its End, so the text holds exactly items entries and stays balanced.
        for (int i = 0; i < budget && made < items; ++i) {
            ++made;
            // The top level takes armies only. At depths 1 to 3 the values 0 and 9 to 11 open a
            // formation, 4 chances in 12; from depth 4 on just 0 does, 1 in 9, so the nesting
            // thins out.
            const int what = depth == 0 ? 0 : pick(depth < 4 ? 12 : 9);
            if (what == 0 || what >= 9) {
                const char* key = depth == 0 ? "A " : depth == 1 ? "C " : depth == 2 ? "D " : "B ";
                oob += tabs + key + name() + "\n" + tabs + "Begin\n";
                block(depth + 1, 1 + pick(depth == 0 ? 8 : 6));
                oob += tabs + "End\n";
            } else if (what <= 4) {
                // About one unit in five draws the minus sign, which the export splits off as the
                // fanatic flag. A drawn 0 stays 0 and so is not fanatic.
                const int quality = pick(9) * (pick(5) == 0 ? -1 : 1);
                oob += tabs + "U " + std::to_string(1 + pick(12)) + " " + std::to_string(quality) + " " +
                       units[pick(7)] + " " + std::to_string(pick(30)) + " 0 " + std::to_string(pick(4)) + " " +
                       name() + "\n";
            } else if (what == 5) {
                oob += tabs + (pick(2) ? "L " + std::to_string(1 + pick(4)) : std::string(pick(2) ? "H R" : "H E")) + " " +
                       std::to_string(1 + pick(6)) + " " + std::to_string(pick(20)) + " " + name() + "\n";
            } else if (what == 6) {
                oob += tabs + (pick(2) ? "S " : "X ") + std::to_string(1 + pick(20)) + " " +
                       std::to_string(pick(10)) + " " + name() + "\n";
            } else if (what == 7) {
                oob += tabs + "V " + std::to_string(1 + pick(6)) + " " + std::to_string(pick(6)) + " CN " +
                       std::to_string(pick(9)) + " " + std::to_string(pick(3)) + " " + name() + "\n";
            } else {
                oob += tabs + "G " + std::to_string(1 + pick(4)) + " " + std::to_string(pick(6)) + " HW " +
                       std::to_string(pick(9)) + " " + name() + "\n";
            }
        }
    };
    while (made < items)
        block(0, 1);
    return oob;
}

CsvRows ParseCsvText(const std::string& text)
{
    CCsvReader reader(text);
    CsvRows rows;
    std::vector<std::string> fields;
    while (reader.Next(fields))
        rows.push_back(fields);
    return rows;
}

void CExchangeTest::Open(const std::string& oob)
{
    // The sample files must be in place before the order of battle is overwritten, and both steps
    // must come before LoadSample, which reads it.
    StageSamples();
    if (!oob.empty())
        WriteWholeFile(Data("varnet.oob"), oob);
    StartMain();
    LoadSample();
}

namespace {

std::string Number(double value)
{
    // Uses the exchange code's own number format, so comparing texts tests the value and not its
    // spelling.
    std::string s;
    AppendExchangeNumber(s, value);
    return s;
}

std::string Int(long long value)
{
    return std::to_string(value);
}

// What each column must hold for the item, as its editor shows it; empty where the kind has no such value.
std::vector<std::string> Expected(const CSession& session, const COobNode* node, int depth)
{
    const COobTree& tree = session.Tree();
    const CItem& item = *node->Item();
    std::vector<std::string> cells(ExchangeColumnCount);
    auto set = [&](ExchangeColumn c, std::string value) { cells[static_cast<std::size_t>(c)] = std::move(value); };
    using C = ExchangeColumn;
    set(C::Depth, Int(depth));
    set(C::Kind, ExchangeKindName(item));
    set(C::Key, DisplayText(item.KeyText()));
    set(C::Name, DisplayText(item.name));
    set(C::OwnCost, Number(item.GetCost()));
    // Men are points times the class's men a point, multiplied as long long so that large values
    // don't overflow an int. In the sample 1st Foot has 10 points of 100 men, giving 1000.
    const int men = item.classEntry ? item.classEntry->menPerPoint : 0;
    if (item.Kind() == RecordKind::Unit) {
        const auto& u = static_cast<const CUnit&>(item);
        set(C::Type, u.type->key);
        set(C::Weapon, u.weapon->key);
        set(C::Strength, Int(u.strength));
        set(C::Men, Int(static_cast<long long>(men) * u.strength));
        set(C::Quality, Int(std::abs(u.quality)));
        set(C::Fanatic, u.quality < 0 ? "1" : "0");
        set(C::Picture, Int(u.picture));
        set(C::Icon, Int(u.icon));
        set(C::CostModifier, Number(u.CostModifier()));
    } else if (item.Kind() == RecordKind::Ship || item.Kind() == RecordKind::Gunboat) {
        const auto& v = static_cast<const CVessel&>(item);
        set(C::Weapon, v.weapon->key);
        set(C::Strength, Int(v.strength));
        set(C::Men, Int(static_cast<long long>(men) * v.strength));
        set(C::Quality, Int(std::abs(v.quality)));
        set(C::Fanatic, v.quality < 0 ? "1" : "0");
        set(C::Picture, Int(v.picture));
        // Both vessel kinds share the fields above, but the cast to CShip is valid for a ship
        // only, so a gunboat's icon cell stays empty.
        if (item.Kind() == RecordKind::Ship)
            set(C::Icon, Int(static_cast<const CShip&>(item).icon));
        set(C::CostModifier, Number(v.CostModifier()));
    } else if (item.IsLeader()) {
        const auto& l = static_cast<const CLeader&>(item);
        set(C::Type, l.type->key);
        set(C::Quality, Int(l.leadership));
        set(C::ThirdValue, Int(l.thirdValue));
        set(C::CostModifier, Number(l.CostModifier()));
    } else if (item.Kind() == RecordKind::Supply || item.Kind() == RecordKind::SupplyEx) {
        const auto& s = static_cast<const CSupplyItem&>(item);
        set(C::Type, s.type->key);
        set(C::Strength, Int(s.supplyPoints));
        set(C::Men, Int(static_cast<long long>(men) * s.supplyPoints));
        set(C::Picture, Int(s.picture));
        set(C::CostModifier, Number(s.type->costModifier + 1));
    } else if (item.IsFormation()) {
        set(C::Type, item.type->key);
        set(C::CostModifier, Number(item.type->costModifier + 1));
        set(C::TotalCost, Number(item.GetTotal(&tree, node, AllItems, CostTotal)));
        set(C::Leaders, Number(item.GetTotal(&tree, node, Leaders, ItemCount)));
        set(C::Infantry, Number(item.GetTotal(&tree, node, Infantry, Headcount)));
        set(C::Cavalry, Number(item.GetTotal(&tree, node, Cavalry, Headcount)));
        set(C::Artillery, Number(item.GetTotal(&tree, node, Artillery, Headcount)));
        set(C::Supply, Number(item.GetTotal(&tree, node, Supplies, Headcount)));
    }
    return cells;
}

} // namespace

void CExchangeTest::ExpectRowsMatchTree(const CsvRows& rows)
{
    ASSERT_FALSE(rows.empty());
    std::vector<std::string> header;
    for (std::size_t c = 0; c < ExchangeColumnCount; ++c)
        header.push_back(ExchangeColumnName(static_cast<ExchangeColumn>(c)));
    EXPECT_EQ(rows.front(), header);
    // Row 0 is the header. An ASSERT inside the callback leaves only the callback, so the walk
    // goes on after a failure; the bounds check is therefore made for each node.
    std::size_t r = 1;
    WalkSubtree(Session().Tree().Root(), [&](const COobNode* node, int depth) {
        ASSERT_LT(r, rows.size());
        const std::vector<std::string>& row = rows[r++];
        ASSERT_EQ(row.size(), ExchangeColumnCount);
        const std::string& outline = row[static_cast<std::size_t>(ExchangeColumn::Outline)];
        // The outline number names this node, as Get data and Find read it (they read ten levels).
        if (depth <= 10) {
            EXPECT_EQ(FindByOutline(outline, Session().Tree()), node) << outline;
        }
        // Expected leaves the outline empty. It is copied from the row, as the lookup above deals
        // with it, and this comparison covers the other columns.
        std::vector<std::string> expected = Expected(Session(), node, depth);
        expected[static_cast<std::size_t>(ExchangeColumn::Outline)] = outline;
        EXPECT_EQ(row, expected) << outline;
    });
    EXPECT_EQ(r, rows.size());
}
