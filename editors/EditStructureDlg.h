#pragma once
// "Edit structure": the name of a formation, with what it costs and holds: its own cost and cost modifier, the
// total of its subtree and, per troop category, a count or headcount and the partial cost. "Statistical data"
// opens the structure summary on the same formation. An army is edited through a temporary structure.
#include "editors/ItemEditorDlg.h"

#include <string>

class COobNode;
class COobTree;

class CEditStructureDlg : public CItemEditorDlg
{
public:
    static constexpr const char* CaptionText = "Edit structure";
    static constexpr int TypeLength = 25;

    // node: the formation's node, over whose subtree the totals are taken.
    CEditStructureDlg(CUserPort& port, const CCatalogue& catalogue, const CWorkspace& workspace, const CItem& item,
                      const COobTree& tree, const COobNode* node);
    static constexpr char Id[] = "EditStructure";
    const char* DialogName() const override { return Id; }
    const char* Caption() const override { return CaptionText; }

    // --- Displays, computed when the editor opens ----------------------------------------------------------------
    std::string Type;
    std::string TotalCost;
    // First column (count or headcount, "%d") and "Partial cost" column of each category.
    std::string LeadersCount, LeadersCost;
    std::string InfantryMen, InfantryCost;
    std::string CavalryMen, CavalryCost;
    std::string ArtilleryMen, ArtilleryCost;
    std::string SupplyCount, SupplyCost;

    // --- Events --------------------------------------------------------------------------------------------------
    // "Statistical data": the structure summary on this formation; the editor stays as it is.
    void OnStatisticalData();

protected:
    void FillFields() override;
    void CopyOwnFields(CItem&) const override {}

private:
    const COobTree& tree;
    const COobNode* node;
};
