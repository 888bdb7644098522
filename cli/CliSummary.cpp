#include "cli/CliSummary.h"

#include "cli/CliText.h"
#include "foundation/TextFormat.h"
#include "model/Item.h"
#include "model/OobTree.h"
#include "model/OrderOfBattle.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace {

struct CKindName
{
    RecordKind kind;
    const char* name;
};

constexpr CKindName kindNames[] = {
    {RecordKind::Unit, "units"},           {RecordKind::Leader, "leaders"},  {RecordKind::IndianLeader, "Indian leaders"},
    {RecordKind::Supply, "supplies"},      {RecordKind::Ship, "ships"},      {RecordKind::Structure, "structures"},
    {RecordKind::Army, "armies"},          {RecordKind::SupplyEx, "supply variants"},
    {RecordKind::Gunboat, "gunboats"},
};

struct CCategoryName
{
    TotalCategory category;
    const char* name;
};

constexpr CCategoryName categories[] = {{Infantry, "infantry"}, {Cavalry, "cavalry"}, {Artillery, "artillery"},
                                        {Supplies, "supply"},   {Leaders, "leaders"}};

} // namespace

std::string CliSummary(const COobTree& tree, const COrderOfBattle& oob)
{
    std::array<std::size_t, std::size(kindNames)> counts{};
    std::size_t total = 0;
    WalkSubtree(tree.Root(), [&](COobNode* n, int) {
        if (const CItem* item = n->Item()) {
            ++total;
            for (std::size_t k = 0; k < counts.size(); ++k)
                if (item->Kind() == kindNames[k].kind)
                    ++counts[k];
        }
    });

    std::string out = "Items: ";
    AppendInt(out, static_cast<long long>(total));
    out += '\n';
    for (std::size_t k = 0; k < counts.size(); ++k) {
        out += "  ";
        out += kindNames[k].name;
        out += ": ";
        AppendInt(out, static_cast<long long>(counts[k]));
        out += '\n';
    }
    out += "Lines skipped (no key matched): ";
    AppendInt(out, static_cast<long long>(oob.skippedLines));
    out += '\n';

    for (const COobNode* n = tree.FirstRoot(); n; n = n->NextSibling()) {
        const CItem* item = n->Item();
        if (!item || item->Kind() != RecordKind::Army)
            continue;
        // The name goes in as text, never as a format.
        out += "Army \"";
        out += EscapeControls(item->name);
        out += "\": cost ";
        AppendG(out, item->GetTotal(&tree, n, AllItems, CostTotal));
        const char* separator = "; men: ";
        for (const CCategoryName& c : categories) {
            out += separator;
            out += c.name;
            out += ' ';
            // Men are whole numbers; "%g" would write a large army as 3.9288e+06.
            AppendInt(out, std::llround(item->GetTotal(&tree, n, c.category, Headcount)));
            separator = ", ";
        }
        out += '\n';
    }
    return out;
}
