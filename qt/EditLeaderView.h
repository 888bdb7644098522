/*
 * Declares the leader editor's view, which keeps pointers only to the widgets whose content or
 * state ShowFields changes itself.
 */
#pragma once
// "Edit leader" and "Edit Indian leader".
#include "qt/ItemEditorView.h"

class CEditLeaderDlg;

class QtEditLeaderView : public QtItemEditorView
{
    Q_OBJECT

public:
    QtEditLeaderView(CEditLeaderDlg& dialog, QWidget* parent);
    void ShowFields() override;

private:
    CEditLeaderDlg& dlg;
    QComboBox* command = nullptr;
    QLabel* thirdLabel = nullptr;
    QLineEdit* third = nullptr;
};
