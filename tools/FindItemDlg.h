#pragma once
// "Find item": lists the tree's nodes whose label holds the search text, in tree order, each with the formations
// it sits in, and returns the one the user picks with "Goto".
#include "ui/Dialog.h"

#include <string>
#include <vector>

class COobNode;
class COobTree;

class CFindItemDlg : public CDialog
{
public:
    static constexpr const char* Caption = "Find item";
    static constexpr const char* ColumnTitle = "Possible choices";
    static constexpr int ColumnWidth = 360;
    static constexpr int MaxSearch = 50; // characters that may be typed
    static constexpr const char* NothingFound = "Nothing found";

    struct CRow
    {
        std::string label;
        int image = 0; // the icon of the item's type, from the tree's pictures
        const COobNode* node = nullptr;
    };

    explicit CFindItemDlg(const COobTree& tree);
    static constexpr char Id[] = "FindItem";
    const char* DialogName() const override { return Id; }

    // --- Fields --------------------------------------------------------------------------------------------------
    std::string Search;
    // "Match case": off, letters A to Z match in either case.
    bool MatchCase = true;
    std::vector<CRow> Rows;
    // The row holding the selection mark, -1 for none.
    int Selected = -1;
    bool GotoEnabled() const { return !Rows.empty(); }
    // The list says "Nothing found" (a row that cannot be chosen) after a search that found nothing.
    bool ShowsNothingFound() const { return searched && Rows.empty(); }
    // What a row shows: the label and, for a node inside formations, where it sits ("2nd Foot  (First Army >
    // I Corps)"). Made when the row is drawn, so a search that finds most of a large tree builds no such texts.
    static std::string RowText(const CRow& row);

    // --- Events --------------------------------------------------------------------------------------------------
    // "Search" (the default button, so also Enter in the search field).
    void OnSearch();
    // "Goto": closes with the node of the selected row.
    void OnGoto();

    // After a run: the node chosen with "Goto", none after "Cancel", Esc or the close box.
    const COobNode* Chosen() const { return chosen; }

protected:
    void OnOpen() override;

private:
    const COobTree& tree;
    const COobNode* chosen = nullptr;
    bool searched = false;
};
