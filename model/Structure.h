#pragma once
// An intermediate formation (corps, division, brigade, as the catalogue's types name them).
#include "model/Formation.h"

class CStructure : public CFormation
{
public:
    CStructure() : CFormation(RecordKind::Structure) {}

    // Needs the structure's node; 0 without one.
    double GetTotal(const COobTree* tree, const COobNode* node, TotalCategory category, TotalMode mode) const override;
    std::unique_ptr<CItem> Clone() const override;
};
