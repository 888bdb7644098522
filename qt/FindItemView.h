#pragma once
// The view of "Find item".
#include "qt/DialogView.h"

class CFindItemDlg;
class QCheckBox;
class QLineEdit;
class QListView;
class QtFoundRowsModel;
class QPushButton;

class QTimer;

class QtFindItemView : public QtDialogView
{
    Q_OBJECT

public:
    QtFindItemView(CFindItemDlg& dialog, QWidget* parent);
    void ShowFields() override;

    QListView* List() const { return list; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CFindItemDlg& dlg;
    QtFoundRowsModel* rows = nullptr;
    QListView* list = nullptr;
    QLineEdit* search = nullptr;
    QCheckBox* matchCase = nullptr;
    QPushButton* gotoButton = nullptr;
    // A short pause in typing searches: the results follow the text without a search per keystroke.
    QTimer* typing = nullptr;
    // True while ShowFields runs; the list's handler then leaves the dialog's selection alone.
    bool showing = false;
};
