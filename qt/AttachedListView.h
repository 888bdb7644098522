#pragma once
// The view of "Attached Order of Battles", the chooser of an attached order of battle.
#include "qt/DialogView.h"

class CAttachedListDlg;
class QListWidget;

class QtAttachedListView : public QtDialogView
{
    Q_OBJECT

public:
    QtAttachedListView(CAttachedListDlg& dialog, QWidget* parent);
    void ShowFields() override;

    QListWidget* List() const { return list; }

private:
    CAttachedListDlg& dlg;
    QListWidget* list = nullptr;
};
