#include "cli/CliSummary.h"

#include "cli/CliText.h"
#include "foundation/TextFormat.h"
#include "model/Formation.h"
#include "model/Item.h"
#include "model/ItemKinds.h"
#include "model/OobTree.h"
#include "model/OrderOfBattle.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace {

struct CCategoryName
{
    TotalCategory category;
    const char* name;
};

constexpr CCategoryName categories[] = {{Infantry, "infantry"}, {Cavalry, "cavalry"}, {Artillery, "artillery"},
                                        {Supplies, "supply"},   {Leaders, "leaders"}};

// A whole cost is written in full, as the headcounts are; "%g" would write a large army as 1.1996e+08.
void AppendCost(std::string& out, double cost)
{
    if (std::isfinite(cost) && cost == std::trunc(cost) && std::fabs(cost) < 9.0e18)
        AppendInt(out, static_cast<long long>(cost));
    else
        AppendG(out, cost);
}

} // namespace

std::string CliSummary(const COobTree& tree, const COrderOfBattle& oob)
{
    const std::span<const CItemKind> kinds = ItemKinds();
    // Kind codes to their row of the item kinds; -1 for kinds not counted.
    std::array<int, 256> row;
    row.fill(-1);
    for (std::size_t k = 0; k < kinds.size(); ++k)
        row[static_cast<std::uint8_t>(kinds[k].kind)] = static_cast<int>(k);

    struct CArmyTotals
    {
        const CItem* army;
        double cost = 0;
        std::array<double, std::size(categories)> men{};
    };
    std::vector<CArmyTotals> armies;
    std::vector<std::size_t> counts(kinds.size());
    std::size_t total = 0;
    bool inArmy = false;
    std::array<double, TotalCategories> men{};
    // One walk counts the kinds and sums every total of each top-level army. An army's totals add up its subtree
    // item by item in the order its own GetTotal does, so the sums come out the same.
    WalkSubtree(tree.Root(), [&](const COobNode* n, int depth) {
        const CItem* item = n->Item();
        if (depth == 1) {
            inArmy = item && item->Kind() == RecordKind::Army;
            if (inArmy)
                armies.push_back({item});
        }
        if (!item)
            return;
        ++total;
        if (const int k = row[static_cast<std::uint8_t>(item->Kind())]; k >= 0)
            ++counts[static_cast<std::size_t>(k)];
        if (!inArmy)
            return;
        CArmyTotals& army = armies.back();
        army.cost += TotalShare(*item, AllItems, CostTotal);
        TotalShares(*item, Headcount, men);
        for (std::size_t c = 0; c < army.men.size(); ++c)
            army.men[c] += men[static_cast<std::size_t>(categories[c].category)];
    });

    std::string out = "Items: ";
    AppendInt(out, static_cast<long long>(total));
    out += '\n';
    for (std::size_t k = 0; k < counts.size(); ++k) {
        out += "  ";
        out += kinds[k].plural;
        out += ": ";
        AppendInt(out, static_cast<long long>(counts[k]));
        out += '\n';
    }
    out += CliSkippedLines(oob);

    for (const CArmyTotals& army : armies) {
        // The name goes in as text, never as a format.
        out += "Army \"";
        out += ShownText(army.army->name);
        out += "\": cost ";
        AppendCost(out, army.cost);
        const char* separator = "; men: ";
        for (std::size_t c = 0; c < army.men.size(); ++c) {
            out += separator;
            out += categories[c].name;
            out += ' ';
            // Men are whole numbers; "%g" would write a large army as 3.9288e+06.
            AppendInt(out, std::llround(army.men[c]));
            separator = ", ";
        }
        out += '\n';
    }
    return out;
}

std::string CliSkippedLines(const COrderOfBattle& oob)
{
    std::string out = "Lines skipped (no key matched): ";
    AppendInt(out, static_cast<long long>(oob.skippedLines));
    out += '\n';
    return out;
}
