#include "qt/ViewFactory.h"

#include "qt/AboutView.h"
#include "qt/AttachOobView.h"
#include "qt/AttachedListView.h"
#include "qt/MainWindow.h"
#include "qt/UnitClassView.h"
#include "qt/WorkspacePropsView.h"
#include "shell/AboutDlg.h"
#include "shell/MainDlg.h"
#include "ui/UnitClassDlg.h"
#include "shell/WorkspacePropsDlg.h"
#include "tools/AttachOobDlg.h"
#include "tools/AttachedListDlg.h"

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
};
} // namespace

std::unique_ptr<QtDialogView> MakeView(CDialog& dialog, QWidget* parent)
{
    for (const ViewKind& kind : kinds)
        if (std::strcmp(kind.name, dialog.DialogName()) == 0)
            return kind.make(dialog, parent);
    return nullptr;
}
