#pragma once
// The view of "Attached Order of Battles", the chooser of an attached order of battle.
#include "qt/DialogView.h"

class CAttachedListDlg;
class QListWidget;
class QPushButton;

class QtAttachedListView : public QtDialogView
{
    Q_OBJECT

public:
    QtAttachedListView(CAttachedListDlg& dialog, QWidget* parent);
    void ShowFields() override;

    QListWidget* List() const { return list; }
    QPushButton* AcceptButton() const { return accept; }
    QPushButton* CancelButton() const { return cancel; }

private:
    CAttachedListDlg& dlg;
    QListWidget* list = nullptr;
    QPushButton* accept = nullptr;
    QPushButton* cancel = nullptr;
};
