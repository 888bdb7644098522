#pragma once
// The rows the unit, ship and gunboat views share: "Weapon", "Strength" with its points box, "Quality" and
// "Fanatic unit".
#include "qt/ItemEditorView.h"

class CTroopEditorDlg;

class QtTroopEditorView : public QtItemEditorView
{
    Q_OBJECT

protected:
    QtTroopEditorView(CTroopEditorDlg& dialog, QWidget* parent);
    void AddWeaponRow();
    void AddStrengthAndQualityRows();
    void ShowTroopFields();

private:
    CTroopEditorDlg& dlg;
    QComboBox* weapon = nullptr;
    QCheckBox* points = nullptr;
    QCheckBox* fanatic = nullptr;
};
