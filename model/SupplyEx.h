#pragma once
// The supply variant: a supply whose picture number is kept in 32 bits.
#include "model/Item.h"

#include <cstdint>

class CSupplyEx : public CItem
{
public:
    CSupplyEx() : CItem(RecordKind::SupplyEx) {}

    void ParseResolved(CFieldParser& line, CKeyEntry& resolved, CParsePrompts& prompts) override;
    void FormatLine(std::string& out) const override;
    double GetCost() const override;
    double GetHeadcount() const override;
    std::unique_ptr<CItem> Clone() const override;

    std::int16_t supplyPoints = 0;
    std::int32_t picture = 0;
};
