#pragma once
// "Edit unit".
#include "qt/ItemEditorView.h"

class CEditUnitDlg;

class QtEditUnitView : public QtItemEditorView
{
    Q_OBJECT

public:
    QtEditUnitView(CEditUnitDlg& dialog, QWidget* parent);
    void ShowFields() override;

private:
    CEditUnitDlg& dlg;
    QComboBox* baseType = nullptr;
    QComboBox* type = nullptr;
    QComboBox* weapon = nullptr;
    QCheckBox* points = nullptr;
    QCheckBox* fanatic = nullptr;
    QLabel* reservedLabel = nullptr;
    QLineEdit* reserved = nullptr;
};
