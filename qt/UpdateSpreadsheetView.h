#pragma once
// The view of "Update from spreadsheet": the summary, the changes and the skipped rows, Accept and Cancel.
#include "qt/DialogView.h"

class CUpdateSpreadsheetDlg;
class QLabel;
class QListView;
class QPushButton;

class QtUpdateSpreadsheetView : public QtDialogView
{
    Q_OBJECT

public:
    QtUpdateSpreadsheetView(CUpdateSpreadsheetDlg& dialog, QWidget* parent);
    void ShowFields() override;

private:
    CUpdateSpreadsheetDlg& dlg;
    QLabel* summary = nullptr;
    QListView* changes = nullptr;
    QListView* skipped = nullptr;
    QPushButton* accept = nullptr;
};
