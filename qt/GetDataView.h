/*
 * Declares a dialog view that refers to its logic object, which must outlive it, and keeps the
 * widgets it refills.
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

private:
    CGetDataDlg& dlg;
    QLineEdit* data = nullptr;
    QComboBox* notFound = nullptr;
    QComboBox* empty = nullptr;
    QComboBox* output = nullptr;
    QLineEdit* other = nullptr;
    QPushButton* otherBrowse = nullptr;
    QPushButton* accept = nullptr;
    // True while ShowFields runs; the lists' handlers then store nothing.
    bool showing = false;
};
