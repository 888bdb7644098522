#pragma once
// "Select unit class", asked while an OOB line names a unit type the catalogue lacks.
#include "qt/DialogView.h"

class CUnitClassDlg;
class QPushButton;

class QtUnitClassView : public QtDialogView
{
    Q_OBJECT

public:
    QtUnitClassView(CUnitClassDlg& dialog, QWidget* parent);
    void ShowFields() override;

    QPushButton* InfantryButton() const { return infantry; }
    QPushButton* CavalryButton() const { return cavalry; }
    QPushButton* ArtilleryButton() const { return artillery; }

private:
    CUnitClassDlg& dlg;
    class QLabel* line = nullptr;
    QPushButton* infantry = nullptr;
    QPushButton* cavalry = nullptr;
    QPushButton* artillery = nullptr;
};
