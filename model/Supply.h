#pragma once
// Supply points for the formation the supply stands in; the picture number is kept in 16 bits.
#include "model/SupplyItem.h"

class CSupply : public CSupplyItem
{
public:
    CSupply() : CSupplyItem(RecordKind::Supply) {}
    std::unique_ptr<CItem> Clone() const override { return std::make_unique<CSupply>(*this); }

protected:
    std::int32_t KeepPicture(double number) const override;
};
