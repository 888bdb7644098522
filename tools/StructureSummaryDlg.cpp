#include "tools/StructureSummaryDlg.h"

#include "catalogue/Catalogue.h"
#include "foundation/TextFormat.h"
#include "model/Item.h"
#include "model/OobTree.h"
#include "session/Session.h"
#include "ui/UserPort.h"

#include <algorithm>
#include <cmath>

namespace
{
struct CRowRule
{
    const char* caption;
    TotalCategory category;
    TotalMode countMode;       // what a row's cost is divided by: leaders by their number, troops by their men
    int basePricePosition; // of the class entry in the catalogue's class list; -1 for none
};

// In the order the rows are computed.
constexpr CRowRule rules[] = {
    {"Leaders", Leaders, ItemCount, 3},
    {"Infantry", Infantry, Headcount, 0},
    {"Cavalry", Cavalry, Headcount, 1},
    {"Artillery", Artillery, Headcount, 2},
    {"Supply", Supplies, Headcount, -1},
};
} // namespace

const char* CStructureSummaryDlg::RowCaption(int row)
{
    return row >= 0 && row < RowCount ? rules[row].caption : "";
}

CStructureSummaryDlg::CStructureSummaryDlg(const CCatalogue& catalogue, const COobTree& tree, Mode mode,
                                           const COobNode* node)
    : catalogue(catalogue), tree(tree), mode(mode), current(mode == Mode::Armies ? tree.FirstRoot() : node)
{
}

void CStructureSummaryDlg::OnOpen()
{
    if (mode == Mode::Armies)
        current = tree.FirstRoot();
    Update();
}

void CStructureSummaryDlg::Update()
{
    StructureName.clear();
    Rows = {};
    const CItem* item = current ? current->Item() : nullptr;
    if (!item) {
        ShowFields();
        return;
    }
    StructureName = item->name;
    const double total = item->GetTotal(&tree, current, AllItems, CostTotal);
    for (int row = 0; row < RowCount; ++row) {
        const CRowRule& rule = rules[row];
        CRowFields& fields = Rows[static_cast<std::size_t>(row)];
        const double cost = item->GetTotal(&tree, current, rule.category, CostTotal);
        // A formation that costs nothing in all has no shares: 0.0 % and an empty bar. So has one whose cost is
        // too large for a number (infinite over infinite), whose bar width would have no integer value.
        const double share = total != 0 ? cost / total : 0;
        fields.Share = std::isfinite(share) ? share : 0;
        fields.Percent = FormatC("%.1f %%", fields.Share * 100);
        if (rule.basePricePosition < 0)
            continue;
        const double count = item->GetTotal(&tree, current, rule.category, rule.countMode);
        if (count == 0)
            continue;
        const double effective = cost / count;
        fields.EffectiveCost = FormatC("%.3f ", effective);
        // A catalogue with fewer classes than the positions, or a price of 0, has no base to compare with.
        const CClassEntry* base = catalogue.classes.At(static_cast<std::uint32_t>(rule.basePricePosition));
        if (base && base->pricePerMan != 0)
            fields.BaseCostPercent = FormatC("%.1f %% ", effective / base->pricePerMan * 100);
    }
    ShowFields();
}

int CStructureSummaryDlg::BarWidth(int row, int outlineWidth) const
{
    if (row < 0 || row >= RowCount || outlineWidth <= 0)
        return 0;
    const double width = std::trunc(outlineWidth * Rows[static_cast<std::size_t>(row)].Share);
    // Negative costs or a share above the whole would draw outside the outline.
    return static_cast<int>(std::clamp(width, 0.0, static_cast<double>(outlineWidth)));
}

void CStructureSummaryDlg::OnNext()
{
    if (mode != Mode::Armies || !current)
        return;
    const COobNode* next = current->NextSibling();
    if (next && next->Item() && next->Item()->Kind() == RecordKind::Army) {
        current = next;
        Update();
    }
}

void CStructureSummaryDlg::OnPrevious()
{
    if (mode != Mode::Armies || !current)
        return;
    if (const COobNode* previous = current->PrevSibling()) {
        current = previous;
        Update();
    }
}

void ArmiesSummary(const CSession& session, CUserPort& port)
{
    if (!session.IsOpen())
        return;
    CStructureSummaryDlg summary(*session.Catalogue(), session.Tree(), CStructureSummaryDlg::Mode::Armies);
    port.RunModal(summary);
}
