#pragma once
// What armies and structures share: a line of key and name, the formation cost and the sum over a subtree.
#include "model/Item.h"

#include <array>
#include <cstddef>

class CFormation : public CItem
{
public:
    void ParseResolved(CFieldParser& line, CKeyEntry& resolved, CParsePrompts& prompts) override;
    void FormatLine(std::string& out) const override;
    void WriteHtml(std::string& out, const COobTree& tree, const COobNode* node, unsigned options) const override;
    double GetCost() const override;
    double GetHeadcount() const override;

protected:
    explicit CFormation(RecordKind k) : CItem(k) {}

    // Sums from the node through its subtree, or, with no node, over every top-level item and its subtree.
    static double SumTree(const COobTree& tree, const COobNode* node, TotalCategory category, TotalMode mode);
};

// What one item adds to a formation total of that category and mode.
double TotalShare(const CItem& item, TotalCategory category, TotalMode mode);
// The same for every category at once (shares[category]), for a walk that sums them all.
inline constexpr std::size_t TotalCategories = Leaders + 1;
void TotalShares(const CItem& item, TotalMode mode, std::array<double, TotalCategories>& shares);
