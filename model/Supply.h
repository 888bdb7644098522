#pragma once
// Supply points for the formation the supply stands in; the picture number is kept in 16 bits.
#include "model/Item.h"

#include <cstdint>

class CSupply : public CItem
{
public:
    CSupply() : CItem(RecordKind::Supply) {}

    void ParseResolved(CFieldParser& line, CKeyEntry& resolved, CParsePrompts& prompts) override;
    void FormatLine(std::string& out) const override;
    double GetCost() const override;
    // The class's men per point times the supply points.
    double GetHeadcount() const override;
    std::unique_ptr<CItem> Clone() const override;

    std::int16_t supplyPoints = 0;
    std::int16_t picture = 0;
};

// The supply formulas, shared with the supply variant; 0 without a class or type.
double SupplyCost(const CItem& item, std::int16_t supplyPoints);
double SupplyHeadcount(const CItem& item, std::int16_t supplyPoints);
