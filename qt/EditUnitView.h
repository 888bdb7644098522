/*
 * Declares the unit editor's view, holding the two lists and the "Reserved" row that ShowFields
 * updates beyond the troop fields.
 */
#pragma once
// "Edit unit".
#include "qt/TroopEditorView.h"

class CEditUnitDlg;

class QtEditUnitView : public QtTroopEditorView
{
    Q_OBJECT

public:
    QtEditUnitView(CEditUnitDlg& dialog, QWidget* parent);
    void ShowFields() override;

private:
    CEditUnitDlg& dlg;
    QComboBox* baseType = nullptr;
    QComboBox* type = nullptr;
    QLabel* reservedLabel = nullptr;
    QLineEdit* reserved = nullptr;
};
