#pragma once
// What a supply and a supply variant share: their line, their cost and headcount. They differ only in how wide
// a picture number they keep.
#include "model/Item.h"

#include <cstdint>

class CSupplyItem : public CItem
{
public:
    void ParseResolved(CFieldParser& line, CKeyEntry& resolved, CParsePrompts& prompts) override;
    void FormatLine(std::string& out) const override;
    void WriteHtml(std::string& out, const COobTree& tree, const COobNode* node, unsigned options) const override;
    double GetCost() const override;
    // The class's men per point times the supply points.
    double GetHeadcount() const override;

    std::int16_t supplyPoints = 0;
    std::int32_t picture = 0;

protected:
    explicit CSupplyItem(RecordKind k) : CItem(k) {}
    CSupplyItem(const CSupplyItem&) = default;
    // The picture number as the item keeps it.
    virtual std::int32_t KeepPicture(double number) const = 0;
};
