/*
 * Declares a window over a dialog object that holds the data and the handlers; the view itself
 * keeps just its widgets and the name last shown.
 */
#pragma once
// The view of "Attach OOB".
#include "qt/DialogView.h"

#include <string>

class CAttachOobDlg;
class QLineEdit;
class QListWidget;
class QPushButton;

class QtAttachOobView : public QtDialogView
{
    Q_OBJECT

public:
    // The dialog is kept by reference and must outlive the view.
    QtAttachOobView(CAttachOobDlg& dialog, QWidget* parent);
    void ShowFields() override;

    // These pointers are lent: the widgets belong to their Qt parent and must not be deleted by
    // the caller.
    QListWidget* List() const { return list; }
    QLineEdit* NameEdit() const { return name; }
    QLineEdit* PathEdit() const { return path; }
    QPushButton* BrowseButton() const { return browse; }
    QPushButton* ReturnButton() const { return ret; }
    QPushButton* DeleteButton() const { return del; }
    QPushButton* UpdateButton() const { return update; }

private:
    CAttachOobDlg& dlg;
    // The dialog's name as of the last ShowFields, in stored form rather than as displayed.
    std::string shownName;
    QListWidget* list = nullptr;
    QLineEdit* name = nullptr;
    QLineEdit* path = nullptr;
    QPushButton* browse = nullptr;
    QPushButton* ret = nullptr;
    QPushButton* del = nullptr;
    QPushButton* update = nullptr;
};
