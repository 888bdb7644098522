#pragma once
// A combat unit, and the troop cost formula it shares with ships and gunboats.
#include "model/Item.h"
#include "model/KeptText.h"

#include <cstdint>
#include <string>
#include <string_view>

class CUnit : public CItem
{
public:
    CUnit() : CItem(RecordKind::Unit) {}

    void ParseResolved(CFieldParser& line, CKeyEntry& resolved, CParsePrompts& prompts) override;
    void FormatLine(std::string& out) const override;
    void WriteHtml(std::string& out, const COobTree& tree, const COobNode* node, unsigned options) const override;
    double GetCost() const override;
    // Men: the class's men per point times the strength.
    double GetHeadcount() const override;
    std::unique_ptr<CItem> Clone() const override;

    // What the editor shows as "Cost modifier".
    double CostModifier() const;

    // The 16-bit fields come first, so they fill the end of the base.
    std::int16_t strength = 0;
    std::int16_t quality = 0; // negative: fanatic, the magnitude is the quality
    std::int16_t reserved = 0; // in the line only when the catalogue's unit reserved mode is nonzero
    std::int32_t picture = 0;
    std::int32_t icon = 0;

    // The type and weapon texts the line named when the catalogue lacked them; an item with an entry writes the
    // entry's key.
    const std::string& TypeKey() const { return kept.Text(0); }
    const std::string& WeaponKey() const { return kept.Text(1); }
    void SetTypeKey(std::string_view text) { kept.Set(0, text); }
    void SetWeaponKey(std::string_view text) { kept.Set(1, text); }

private:
    CKeptTexts<2> kept; // both behind one pointer: nearly every unit has neither
};

// The cost modifier of a unit, ship or gunboat: quality above the class's base, weapon, type and, for a
// fanatic (negative quality), the catalogue's fanatic bonus; 0 without a class or type.
double TroopCostModifier(const CItem& item, std::int16_t quality);
// The modifier times the men of the strength times the price of a man; 0 without a class or type.
double TroopCost(const CItem& item, std::int16_t quality, std::int16_t strength);
