#pragma once
// A leader; its type is its command rating and its leadership drives its cost.
#include "model/Item.h"
#include "model/KeptText.h"

#include <cstdint>
#include <string>

class CLeader : public CItem
{
public:
    CLeader() : CLeader(RecordKind::Leader) {}

    void ParseResolved(CFieldParser& line, CKeyEntry& resolved, CParsePrompts& prompts) override;
    void FormatLine(std::string& out) const override;
    void WriteHtml(std::string& out, const COobTree& tree, const COobNode* node, unsigned options) const override;
    double GetCost() const override;
    // One leader.
    double GetHeadcount() const override;
    std::unique_ptr<CItem> Clone() const override;

    // What the editor shows as "Cost modifier"; 0 without a class or type.
    double CostModifier() const;

    std::int16_t leadership = 0;
    std::int16_t thirdValue = 0;
    std::int32_t number = 0; // running number among the tree's leaders; not part of the line
    // The type text the line named when the catalogue lacked it; an item with a type writes the type's key.
    CKeptText typeKey;

protected:
    explicit CLeader(RecordKind k) : CItem(k) {}

    // The warning's words for the type and the name prefix of a type created for a missing one.
    virtual const char* TypeWords() const { return "leader type"; }
    virtual const char* NewTypeName() const { return "Leader type '"; }
};
