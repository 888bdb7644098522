/*
 * Declares a dialog view that holds a reference to its CGetDataDlg, plain pointers to its child
 * controls and an override of ShowFields. The accessors hand out the stored pointers, so a caller
 * can reach a control but not replace it.
 */
#pragma once
// The view of "Get Data - options".
#include "qt/DialogView.h"

class CGetDataDlg;
class QComboBox;
class QLineEdit;
class QPushButton;

class QtGetDataView : public QtDialogView
{
    Q_OBJECT

public:
    QtGetDataView(CGetDataDlg& dialog, QWidget* parent);
    void ShowFields() override;

    QLineEdit* DataEdit() const { return data; }
    QPushButton* DataBrowse() const { return dataBrowse; }
    QComboBox* NotFoundList() const { return notFound; }
    QComboBox* EmptyList() const { return empty; }
    QComboBox* OutputList() const { return output; }
    QLineEdit* OtherEdit() const { return other; }
    QPushButton* OtherBrowse() const { return otherBrowse; }
    QPushButton* AcceptButton() const { return accept; }
    QPushButton* CancelButton() const { return cancel; }

private:
    // Held by reference, so the dialog must outlive this view.
    CGetDataDlg& dlg;
    // Null until assigned, and the accessor returns it unchecked.
    QLineEdit* data = nullptr;
    QPushButton* dataBrowse = nullptr;
    QComboBox* notFound = nullptr;
    QComboBox* empty = nullptr;
    QComboBox* output = nullptr;
    QLineEdit* other = nullptr;
    QPushButton* otherBrowse = nullptr;
    QPushButton* accept = nullptr;
    QPushButton* cancel = nullptr;
    bool showing = false;
};
