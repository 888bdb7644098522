#pragma once
// "Structure summary": how a formation's cost is spread over leaders, infantry, cavalry, artillery and supply,
// and what one leader, man or gun costs on average against the catalogue's base price. In armies mode the
// arrows step through the top level of the tree; in structure mode they are disabled.
#include "ui/Dialog.h"

#include <array>
#include <string>

class CCatalogue;
class COobNode;
class COobTree;
class CSession;
class CUserPort;

class CStructureSummaryDlg : public CDialog
{
public:
    static constexpr const char* Caption = "Structure summary";
    // Width of a bar's outline, in dialog units.
    static constexpr int OutlineWidth = 200;

    enum Row : int
    {
        LeadersRow,
        InfantryRow,
        CavalryRow,
        ArtilleryRow,
        SupplyRow,
        RowCount,
    };
    static const char* RowCaption(int row);

    enum class Mode
    {
        Structure,
        Armies,
    };

    // Armies mode starts on the tree's first top-level node; structure mode shows `node`.
    CStructureSummaryDlg(const CCatalogue& catalogue, const COobTree& tree, Mode mode, const COobNode* node = nullptr);
    static constexpr char Id[] = "StructureSummary";
    const char* DialogName() const override { return Id; }

    struct CRowFields
    {
        double Share = 0; // of the formation's total cost
        std::string Percent;
        // The middle block (no supply row there): empty when the row has no one to divide by.
        std::string EffectiveCost;
        std::string BaseCostPercent;
    };

    // --- Fields --------------------------------------------------------------------------------------------------
    std::string StructureName;
    std::array<CRowFields, RowCount> Rows;

    bool ArrowsEnabled() const { return mode == Mode::Armies; }
    // The bar of a row inside an outline of that width: the share of it, in whole pixels, within the outline.
    int BarWidth(int row, int outlineWidth) const;
    const COobNode* Current() const { return current; }

    // --- Events --------------------------------------------------------------------------------------------------
    // "->": to the next top-level node when it is an army.
    void OnNext();
    // "<-": to the previous top-level node, whatever it is.
    void OnPrevious();
    // "Accept", Esc and the close box: nothing changes anywhere.
    void OnAccept() { Close(DialogOk); }

protected:
    void OnOpen() override;

private:
    void Update();

    const CCatalogue& catalogue;
    const COobTree& tree;
    Mode mode;
    const COobNode* current;
};

// Options > Armies summary: the summary in armies mode over the open workspace's tree; nothing without one.
void ArmiesSummary(const CSession& session, CUserPort& port);
