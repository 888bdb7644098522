/*
 * Totals an army by summing the subtree under a node; without a tree the total is 0.
 */
#include "model/Army.h"

double CArmy::GetTotal(const COobTree* tree, const COobNode* node, TotalCategory category, TotalMode mode) const
{
    if (!tree)
        return 0;
    return SumTree(*tree, node, category, mode);
}

std::unique_ptr<CItem> CArmy::Clone() const
{
    return std::make_unique<CArmy>(*this);
}
