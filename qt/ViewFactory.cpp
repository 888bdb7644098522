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
    if (!logic)
        return nullptr;
    return std::make_unique<View>(*logic, parent);
}

struct ViewKind
{
    const char* name;
    std::unique_ptr<QtDialogView> (*make)(CDialog&, QWidget*);
};

const ViewKind kinds[] = {
    {"Main", &Make<CMainDlg, QtMainWindow>},
    {"WorkspaceProps", &Make<CWorkspacePropsDlg, QtWorkspacePropsView>},
    {"AttachOob", &Make<CAttachOobDlg, QtAttachOobView>},
    {"AttachedList", &Make<CAttachedListDlg, QtAttachedListView>},
    {"About", &Make<CAboutDlg, QtAboutView>},
    {"UnitClass", &Make<CUnitClassDlg, QtUnitClassView>},
    {"AddList", &Make<CAddListDlg, QtAddListView>},
    {"SaveTemplate", &Make<CSaveTemplateDlg, QtSaveTemplateView>},
    {"SelectTemplate", &Make<CSelectTemplateDlg, QtSelectTemplateView>},
    {"EditUnit", &Make<CEditUnitDlg, QtEditUnitView>},
    {"EditLeader", &Make<CEditLeaderDlg, QtEditLeaderView>},
    {"EditIndianLeader", &Make<CEditLeaderDlg, QtEditLeaderView>},
    {"EditSupply", &Make<CEditSupplyDlg, QtEditSupplyView>},
    {"EditStructure", &Make<CEditStructureDlg, QtEditStructureView>},
    {"EditShip", &Make<CEditVesselDlg, QtEditVesselView>},
    {"EditGunboat", &Make<CEditVesselDlg, QtEditVesselView>},
    {"SelectPicture", &Make<CSelectPictureDlg, QtSelectPictureView>},
    {"StructureSummary", &Make<CStructureSummaryDlg, QtStructureSummaryView>},
    {"FindItem", &Make<CFindItemDlg, QtFindItemView>},
    {"GetData", &Make<CGetDataDlg, QtGetDataView>},
    {"UpdateSpreadsheet", &Make<CUpdateSpreadsheetDlg, QtUpdateSpreadsheetView>},
};
} // namespace

std::unique_ptr<QtDialogView> MakeView(CDialog& dialog, QWidget* parent)
{
    for (const ViewKind& kind : kinds)
        if (std::strcmp(kind.name, dialog.DialogName()) == 0)
            return kind.make(dialog, parent);
    return nullptr;
}
