#pragma once
// "Select unit class", asked while an OOB line names a unit type the catalogue lacks.
#include "qt/DialogView.h"

class CUnitClassDlg;

class QtUnitClassView : public QtDialogView
{
    Q_OBJECT

public:
    QtUnitClassView(CUnitClassDlg& dialog, QWidget* parent);
    void ShowFields() override;

private:
    CUnitClassDlg& dlg;
    class QLabel* line = nullptr;
};
