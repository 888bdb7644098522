#pragma once
// The view of "Update from spreadsheet": the summary, the changes, the skipped rows and the notes, Accept and
// Cancel (the default button while rows are skipped).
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
    QListView* notes = nullptr;
    QPushButton* accept = nullptr;
    QPushButton* cancel = nullptr;
};
