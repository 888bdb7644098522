/*
 * Pairs the id of a dialog class with a function that builds that dialog on demand, and collects
 * the pairs in one vector. A caller walks the vector and passes a sample game and a user port to
 * make, which supply whatever the dialog's constructor takes, such as the catalogue, the tree or a
 * first record of some kind. Building the table makes no dialog and needs no game: the lambdas
 * capture nothing, so one table can serve several games. The dialogs come back as base pointers
 * that the caller owns.
 */
#pragma once
// One of every dialog class, each made on the staged sample game: for tests that go through all the windows.
#include "QtTestSupport.h"

#include "catalogue/Catalogue.h"
#include "editing/SaveTemplateDlg.h"
#include "editing/SelectTemplateDlg.h"
#include "editors/AddListDlg.h"
#include "editors/EditGunboatDlg.h"
#include "editors/EditIndianLeaderDlg.h"
#include "editors/EditLeaderDlg.h"
#include "editors/EditShipDlg.h"
#include "editors/EditStructureDlg.h"
#include "editors/EditSupplyDlg.h"
#include "editors/EditUnitDlg.h"
#include "editors/SelectPictureDlg.h"
#include "model/Gunboat.h"
#include "model/IndianLeader.h"
#include "model/Leader.h"
#include "model/OobTree.h"
#include "model/OrderOfBattle.h"
#include "model/Ship.h"
#include "model/Supply.h"
#include "model/Unit.h"
#include "reports/GetDataDlg.h"
#include "reports/UpdateSpreadsheetDlg.h"
#include "shell/AboutDlg.h"
#include "shell/MainDlg.h"
#include "shell/WorkspacePropsDlg.h"
#include "tools/AttachOobDlg.h"
#include "tools/AttachedListDlg.h"
#include "tools/FindItemDlg.h"
#include "tools/StructureSummaryDlg.h"
#include "ui/UnitClassDlg.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct CDialogCase
{
    // Points at the class's own Id and is not owned, so an entry can be copied freely.
    const char* id;
    // Builds a new dialog on every call, so two calls give two separate objects. The game and the
    // port are passed by reference, without any copy being made here.
    std::function<std::unique_ptr<CDialog>(CSampleGame&, CUserPort&)> make;
};

// Dlg appears in no parameter, so it has to be written out at the call. It only supplies the id:
// the compiler does not check that the lambda makes the same class, so the two names in an entry
// must be changed together.
template <class Dlg> CDialogCase Case(std::function<std::unique_ptr<CDialog>(CSampleGame&, CUserPort&)> make)
{
    return {Dlg::Id, std::move(make)};
}

// One of every dialog class, each on the sample game.
inline std::vector<CDialogCase> DialogCases()
{
    using G = CSampleGame;
    using P = CUserPort;
    return {
        Case<CMainDlg>([](G& g, P& p) { return std::make_unique<CMainDlg>(p, g.sample.Executable()); }),
        Case<CWorkspacePropsDlg>(
            [](G& g, P& p) { return std::make_unique<CWorkspacePropsDlg>(p, g.workspace, g.sample.Folder()); }),
        Case<CAttachOobDlg>(
            [](G& g, P& p) { return std::make_unique<CAttachOobDlg>(p, g.catalogue, g.sample.Folder()); }),
        Case<CAttachedListDlg>([](G& g, P&) { return std::make_unique<CAttachedListDlg>(g.catalogue); }),
        Case<CAboutDlg>([](G&, P&) { return std::make_unique<CAboutDlg>(); }),
        Case<CUnitClassDlg>([](G&, P&) { return std::make_unique<CUnitClassDlg>("U 10 3 NEW MUSKET 0 0 x"); }),
        Case<CAddListDlg>([](G& g, P&) { return std::make_unique<CAddListDlg>(g.catalogue, 1, 3, "", 0); }),
        Case<CSaveTemplateDlg>([](G& g, P&) {
            // The node is dereferenced here, so the sample game has to hold at least one
            // structure.
            return std::make_unique<CSaveTemplateDlg>(g.catalogue, g.tree, *g.FirstOf(RecordKind::Structure));
        }),
        Case<CSelectTemplateDlg>([](G& g, P&) { return std::make_unique<CSelectTemplateDlg>(g.catalogue); }),
        Case<CEditUnitDlg>([](G& g, P& p) {
            // The class and the record kind are given separately and have to name the same sort of
            // record.
            return std::make_unique<CEditUnitDlg>(p, g.catalogue, g.workspace, g.First<CUnit>(RecordKind::Unit));
        }),
        Case<CEditLeaderDlg>([](G& g, P& p) {
            return std::make_unique<CEditLeaderDlg>(p, g.catalogue, g.workspace,
                                                    g.First<CLeader>(RecordKind::Leader));
        }),
        Case<CEditIndianLeaderDlg>([](G& g, P& p) {
            return std::make_unique<CEditIndianLeaderDlg>(p, g.catalogue, g.workspace,
                                                          g.First<CIndianLeader>(RecordKind::IndianLeader));
        }),
        Case<CEditSupplyDlg>([](G& g, P& p) {
            return std::make_unique<CEditSupplyDlg>(p, g.catalogue, g.workspace,
                                                    g.First<CSupply>(RecordKind::Supply));
        }),
        Case<CEditStructureDlg>([](G& g, P& p) {
            // Looked up once, so that the item and the node handed to the dialog belong to the
            // same record.
            const COobNode* node = g.FirstOf(RecordKind::Structure);
            return std::make_unique<CEditStructureDlg>(p, g.catalogue, g.workspace, *node->Item(), g.tree, node);
        }),
        Case<CEditShipDlg>([](G& g, P& p) {
            return std::make_unique<CEditShipDlg>(p, g.catalogue, g.workspace, g.First<CShip>(RecordKind::Ship));
        }),
        Case<CEditGunboatDlg>([](G& g, P& p) {
            return std::make_unique<CEditGunboatDlg>(p, g.catalogue, g.workspace,
                                                     g.First<CGunboat>(RecordKind::Gunboat));
        }),
        Case<CSelectPictureDlg>([](G&, P& p) { return std::make_unique<CSelectPictureDlg>(p); }),
        Case<CStructureSummaryDlg>([](G& g, P&) {
            // Unlike the template dialog, this one takes the node as a pointer, together with the
            // mode it opens in.
            return std::make_unique<CStructureSummaryDlg>(g.catalogue, g.tree, CStructureSummaryDlg::Mode::Armies,
                                                          g.FirstOf(RecordKind::Army));
        }),
        Case<CFindItemDlg>([](G& g, P&) { return std::make_unique<CFindItemDlg>(g.tree); }),
        Case<CGetDataDlg>([](G& g, P& p) { return std::make_unique<CGetDataDlg>(p, g.sample.Folder()); }),
        Case<CUpdateSpreadsheetDlg>([](G&, P&) {
            // Needs neither game nor port. The made-up results agree with each other: one line of
            // text for the 1 item change, and an empty second list beside 0 rows skipped.
            return std::make_unique<CUpdateSpreadsheetDlg>("1 item changes, 0 rows skipped",
                                                           std::vector<std::string>{"1st Foot: strength 10 -> 14"},
                                                           std::vector<std::string>{});
        }),
    };
}
