#pragma once
// What ships and gunboats share: the troop cost formula, a weapon of the type their key names, no headcount.
// A ship's line also carries an icon number.
#include "model/Item.h"
#include "model/KeptText.h"

#include <cstdint>
#include <string>

class CVessel : public CItem
{
public:
    void ParseResolved(CFieldParser& line, CKeyEntry& resolved, CParsePrompts& prompts) override;
    void FormatLine(std::string& out) const override;
    void WriteHtml(std::string& out, const COobTree& tree, const COobNode* node, unsigned options) const override;
    double GetCost() const override;

    // What the editor shows as "Cost modifier".
    double CostModifier() const;

    std::int16_t strength = 0;
    std::int16_t quality = 0;
    std::int16_t picture = 0;
    // The weapon text the line named when the catalogue lacked it; an item with a weapon writes the weapon's key.
    CKeptText weaponKey;

protected:
    explicit CVessel(RecordKind k) : CItem(k) {}
    CVessel(const CVessel&) = default;
    // The fields a class adds after the picture number.
    virtual void ReadMoreFields(CFieldParser&) {}
    virtual void WriteMoreFields(std::string&) const {}
    virtual bool MoreFieldsUnset() const { return true; }
};
