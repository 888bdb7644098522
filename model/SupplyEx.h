#pragma once
// A supply variant, as the summaries and the exports call a CSupplyEx: a supply whose picture number is kept in
// 32 bits.
#include "model/SupplyItem.h"

class CSupplyEx : public CSupplyItem
{
public:
    CSupplyEx() : CSupplyItem(RecordKind::SupplyEx) {}
    std::unique_ptr<CItem> Clone() const override { return std::make_unique<CSupplyEx>(*this); }

protected:
    std::int32_t KeepPicture(double number) const override;
};
