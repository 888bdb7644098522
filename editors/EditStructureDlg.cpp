/*
 * Shows a formation's costs and troop figures as ready-made text beside its name. Filling asks the
 * item for one total after another over the node's subtree and formats costs with "%g" and counts
 * as whole numbers. Nothing but what the base editor handles is copied back, as these figures are
 * for display.
 */
#include "editors/EditStructureDlg.h"

#include "catalogue/KeyEntry.h"
#include "catalogue/TypeEntry.h"
#include "foundation/TextFormat.h"
#include "model/Item.h"
#include "ui/UserPort.h"
#include "tools/StructureSummaryDlg.h"

#include <cmath>

namespace
{
// "%d" of a total, truncated toward zero; a total beyond the range of an integer is shown without decimals.
std::string WholeText(double value)
{
    // The range is tested before the cast, since converting a double that does not fit into long
    // long is undefined. 1234.9 becomes "1234"; 1e19, infinity and NaN take the other way.
    if (std::isfinite(value) && std::fabs(value) < 9.0e18)
        return std::to_string(static_cast<long long>(value));
    return FormatC("%.0f", value);
}
} // namespace

CEditStructureDlg::CEditStructureDlg(CUserPort& port, const CCatalogue& catalogue, const CWorkspace& workspace,
                                     const CItem& item, const COobTree& tree, const COobNode* node)
    : CItemEditorDlg(port, catalogue, workspace, item), tree(tree), node(node)
{
}

void CEditStructureDlg::FillFields()
{
    auto total = [&](TotalCategory category, TotalMode mode) { return item.GetTotal(&tree, node, category, mode); };
    Type = item.key ? item.key->name : std::string();
    Cost = FormatC("%g", item.GetCost());
    // A type's modifier of 0.25 shows as "1.25"; without a type it shows "0".
    CostModifier = FormatC("%g", item.type ? item.type->costModifier + 1 : 0.0);
    TotalCost = FormatC("%g", total(AllItems, CostTotal));
    InfantryMen = WholeText(total(Infantry, Headcount));
    InfantryCost = FormatC("%g", total(Infantry, CostTotal));
    CavalryMen = WholeText(total(Cavalry, Headcount));
    CavalryCost = FormatC("%g", total(Cavalry, CostTotal));
    ArtilleryMen = WholeText(total(Artillery, Headcount));
    ArtilleryCost = FormatC("%g", total(Artillery, CostTotal));
    SupplyCount = WholeText(total(Supplies, Headcount));
    SupplyCost = FormatC("%g", total(Supplies, CostTotal));
    // Leaders are counted as items, unlike the headcounts above.
    LeadersCount = WholeText(total(Leaders, ItemCount));
    LeadersCost = FormatC("%g", total(Leaders, CostTotal));
}

void CEditStructureDlg::OnStatisticalData()
{
    // The summary gets the tree and the node, not the editor's working record.
    CStructureSummaryDlg summary(catalogue, tree, CStructureSummaryDlg::Mode::Structure, node);
    port.RunModal(summary);
}
