/*
 * Copies a structure and takes its totals from SumTree, once both tree and node are given.
 */
#include "model/Structure.h"

double CStructure::GetTotal(const COobTree* tree, const COobNode* node, TotalCategory category, TotalMode mode) const
{
    if (!tree || !node)
        return 0;
    return SumTree(*tree, node, category, mode);
}

std::unique_ptr<CItem> CStructure::Clone() const
{
    return std::make_unique<CStructure>(*this);
}
