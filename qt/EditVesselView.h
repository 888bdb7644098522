#pragma once
// "Edit ship" and "Edit gunboat" (the gunboat without "Icon").
#include "qt/TroopEditorView.h"

class CEditVesselDlg;

class QtEditVesselView : public QtTroopEditorView
{
    Q_OBJECT

public:
    QtEditVesselView(CEditVesselDlg& dialog, QWidget* parent);
    void ShowFields() override;
};
