/*
 * Pairs dialog logic classes with their views through a constant table and builds the view on
 * request. MakeView compares the dialog's own name with each row's name; the matching row's
 * function pointer leads to a Make instance, which casts the dialog to its concrete class and
 * constructs the view on it. Name and cast must both agree, so a view is built only on a logic
 * object of the class its row names.
 */
#include "qt/ViewFactory.h"

#include "qt/AboutView.h"
#include "qt/AddListView.h"
#include "qt/AttachOobView.h"
#include "qt/AttachedListView.h"
#include "qt/EditLeaderView.h"
#include "qt/EditStructureView.h"
#include "qt/EditSupplyView.h"
#include "qt/EditUnitView.h"
#include "qt/EditVesselView.h"
#include "qt/SelectPictureView.h"
#include "qt/StructureSummaryView.h"
#include "qt/FindItemView.h"
#include "qt/GetDataView.h"
#include "qt/MainWindow.h"
#include "qt/SaveTemplateView.h"
#include "qt/SelectTemplateView.h"
#include "qt/UnitClassView.h"
#include "qt/UpdateSpreadsheetView.h"
#include "qt/WorkspacePropsView.h"
#include "editing/SaveTemplateDlg.h"
#include "editing/SelectTemplateDlg.h"
#include "editors/AddListDlg.h"
#include "editors/EditGunboatDlg.h"
#include "editors/EditIndianLeaderDlg.h"
#include "editors/EditShipDlg.h"
#include "editors/EditStructureDlg.h"
#include "editors/EditSupplyDlg.h"
#include "editors/EditUnitDlg.h"
#include "editors/SelectPictureDlg.h"
#include "shell/AboutDlg.h"
#include "shell/MainDlg.h"
#include "ui/UnitClassDlg.h"
#include "shell/WorkspacePropsDlg.h"
#include "tools/AttachOobDlg.h"
#include "tools/AttachedListDlg.h"
#include "tools/StructureSummaryDlg.h"
#include "tools/FindItemDlg.h"
#include "reports/GetDataDlg.h"
#include "reports/UpdateSpreadsheetDlg.h"

#include <cstring>

namespace
{
template <class Logic, class View> std::unique_ptr<QtDialogView> Make(CDialog& dialog, QWidget* parent)
{
    auto* logic = dynamic_cast<Logic*>(&dialog);
    // A dialog that carries a row's name but is of another class gives no view, instead of a
    // reference to the wrong type.
    if (!logic)
        return nullptr;
    return std::make_unique<View>(*logic, parent);
}

struct ViewKind
{
    const char* name;
    std::unique_ptr<QtDialogView> (*make)(CDialog&, QWidget*);
};

// The view of one dialog class, found by the name the class gives itself.
template <class Logic, class View> constexpr ViewKind Row()
{
    // The row is found only if DialogName returns the same text as the class's Id.
    return {Logic::Id, &Make<Logic, View>};
}

// Two logic classes may share one view, as the leader and vessel rows do; that view's constructor
// must then accept both.
const ViewKind kinds[] = {
    Row<CMainDlg, QtMainWindow>(),
    Row<CWorkspacePropsDlg, QtWorkspacePropsView>(),
    Row<CAttachOobDlg, QtAttachOobView>(),
    Row<CAttachedListDlg, QtAttachedListView>(),
    Row<CAboutDlg, QtAboutView>(),
    Row<CUnitClassDlg, QtUnitClassView>(),
    Row<CAddListDlg, QtAddListView>(),
    Row<CSaveTemplateDlg, QtSaveTemplateView>(),
    Row<CSelectTemplateDlg, QtSelectTemplateView>(),
    Row<CEditUnitDlg, QtEditUnitView>(),
    Row<CEditLeaderDlg, QtEditLeaderView>(),
    Row<CEditIndianLeaderDlg, QtEditLeaderView>(),
    Row<CEditSupplyDlg, QtEditSupplyView>(),
    Row<CEditStructureDlg, QtEditStructureView>(),
    Row<CEditShipDlg, QtEditVesselView>(),
    Row<CEditGunboatDlg, QtEditVesselView>(),
    Row<CSelectPictureDlg, QtSelectPictureView>(),
    Row<CStructureSummaryDlg, QtStructureSummaryView>(),
    Row<CFindItemDlg, QtFindItemView>(),
    Row<CGetDataDlg, QtGetDataView>(),
    Row<CUpdateSpreadsheetDlg, QtUpdateSpreadsheetView>(),
};
} // namespace

std::unique_ptr<QtDialogView> MakeView(CDialog& dialog, QWidget* parent)
{
    // The text is compared, not the pointer. The first row with an equal name decides, even when
    // its Make returns null.
    for (const ViewKind& kind : kinds)
        if (std::strcmp(kind.name, dialog.DialogName()) == 0)
            return kind.make(dialog, parent);
    return nullptr;
}
