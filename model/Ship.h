#pragma once
// A ship: the troop cost formula, a weapon of the ship type named by its key, no headcount.
#include "model/Item.h"
#include "model/KeptText.h"

#include <cstdint>
#include <string>

class CShip : public CItem
{
public:
    CShip() : CItem(RecordKind::Ship) {}

    void ParseResolved(CFieldParser& line, CKeyEntry& resolved, CParsePrompts& prompts) override;
    void FormatLine(std::string& out) const override;
    double GetCost() const override;
    std::unique_ptr<CItem> Clone() const override;

    // What the editor shows as "Cost modifier".
    double CostModifier() const;

    std::int16_t strength = 0;
    std::int16_t quality = 0;
    std::int16_t picture = 0;
    std::int32_t icon = 0;
    // The weapon text the line named when the catalogue lacked it; an item with a weapon writes the weapon's key.
    CKeptText weaponKey;
};
