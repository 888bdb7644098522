#pragma once
// The top formation of an order of battle.
#include "model/Formation.h"

class CArmy : public CFormation
{
public:
    CArmy() : CFormation(RecordKind::Army) {}

    // With no node, the sum runs over the whole tree.
    double GetTotal(const COobTree* tree, const COobNode* node, TotalCategory category, TotalMode mode) const override;
    std::unique_ptr<CItem> Clone() const override;
};
