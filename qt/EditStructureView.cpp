/*
 * Builds the structure editor: a name row, four display rows, then a table with a count and a
 * partial cost for five categories. The constructor creates the cells and ShowFields fills them
 * from the dialog's strings, both by the same category index.
 */
#include "qt/EditStructureView.h"

#include "editors/EditStructureDlg.h"
#include "qt/QtText.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{
// Each entry is caption and object name stem at once, and its position is the index into counts
// and costs. The arrays in ShowFields must keep this order.
const char* const Categories[] = {"Leaders", "Infantry", "Cavalry", "Artillery", "Supply"};
} // namespace

QtEditStructureView::QtEditStructureView(CEditStructureDlg& d, QWidget* parent)
    : QtItemEditorView(d, parent), dlg(d)
{
    AddNameRow();
    type = AddDisplayRow("Type", "Type");
    type->setMaxLength(CEditStructureDlg::TypeLength);
    costModifier = AddDisplayRow("Cost modifier", "CostModifier");
    cost = AddDisplayRow("Cost", "Cost");
    total = AddDisplayRow("Total cost", "TotalCost");
    // Heads column 2 only; row then moves on to the first category.
    grid->addWidget(Caption("Partial cost", "PartialCost"), row++, 2);
    for (std::size_t i = 0; i < counts.size(); ++i) {
        grid->addWidget(Caption(Categories[i], Categories[i]), row, 0);
        // Makes the two cells of a category: for i = 1 they are "InfantryCount" in column 1, kept
        // in counts[1], and "InfantryCost" in column 2, kept in costs[1].
        for (auto [cells, suffix, column] : {std::tuple{&counts, "Count", 1}, std::tuple{&costs, "Cost", 2}}) {
            auto* cell = new QLineEdit(this);
            cell->setReadOnly(true);
            cell->setFocusPolicy(Qt::NoFocus);
            cell->setObjectName(QString::fromLatin1(Categories[i]) + QString::fromLatin1(suffix));
            grid->addWidget(cell, row, column);
            (*cells)[i] = cell;
        }
        ++row;
    }
    auto* statistics = new QPushButton(QStringLiteral("Statistical data"), this);
    statistics->setObjectName(QStringLiteral("StatisticalData"));
    statistics->setAutoDefault(false);
    TrackOther(statistics);
    connect(statistics, &QPushButton::clicked, this, [this] { dlg.OnStatisticalData(); });
    AddButtons({statistics});
}

void QtEditStructureView::ShowFields()
{
    type->setText(QtText::Shown(dlg.Type));
    costModifier->setText(QtText::Shown(dlg.CostModifier));
    cost->setText(QtText::Shown(dlg.Cost));
    total->setText(QtText::Shown(dlg.TotalCost));
    // Pointers to the dialog's strings in the order of Categories, so that one loop can fill both
    // columns.
    const std::string* shownCounts[] = {&dlg.LeadersCount, &dlg.InfantryMen, &dlg.CavalryMen, &dlg.ArtilleryMen,
                                        &dlg.SupplyCount};
    const std::string* shownCosts[] = {&dlg.LeadersCost, &dlg.InfantryCost, &dlg.CavalryCost, &dlg.ArtilleryCost,
                                       &dlg.SupplyCost};
    for (std::size_t i = 0; i < counts.size(); ++i) {
        counts[i]->setText(QtText::Shown(*shownCounts[i]));
        costs[i]->setText(QtText::Shown(*shownCosts[i]));
    }
    ShowCommon();
}
