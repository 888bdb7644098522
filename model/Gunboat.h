#pragma once
// A gunboat: like a ship, without an icon.
#include "model/Item.h"
#include "model/KeptText.h"

#include <cstdint>
#include <string>

class CGunboat : public CItem
{
public:
    CGunboat() : CItem(RecordKind::Gunboat) {}

    void ParseResolved(CFieldParser& line, CKeyEntry& resolved, CParsePrompts& prompts) override;
    void FormatLine(std::string& out) const override;
    double GetCost() const override;
    std::unique_ptr<CItem> Clone() const override;

    // What the editor shows as "Cost modifier".
    double CostModifier() const;

    std::int16_t strength = 0;
    std::int16_t quality = 0;
    std::int16_t picture = 0;
    // The weapon text the line named when the catalogue lacked it; an item with a weapon writes the weapon's key.
    CKeptText weaponKey;
};
