#pragma once
// "Edit ship" and "Edit gunboat" (the gunboat without "Icon").
#include "qt/ItemEditorView.h"

class CEditVesselDlg;

class QtEditVesselView : public QtItemEditorView
{
    Q_OBJECT

public:
    QtEditVesselView(CEditVesselDlg& dialog, QWidget* parent);
    void ShowFields() override;

private:
    CEditVesselDlg& dlg;
    QComboBox* weapon = nullptr;
    QCheckBox* points = nullptr;
    QCheckBox* fanatic = nullptr;
};
