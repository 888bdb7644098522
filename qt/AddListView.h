#pragma once
// "Add new list": the types a new item can take, each with its tree picture.
#include "qt/DialogView.h"

class CAddListDlg;
class QListWidget;

class QtAddListView : public QtDialogView
{
    Q_OBJECT

public:
    QtAddListView(CAddListDlg& dialog, QWidget* parent);
    void ShowFields() override;

private:
    CAddListDlg& dlg;
    QListWidget* list = nullptr;
};
