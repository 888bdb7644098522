#pragma once
// "Structure summary": the shares of a formation's cost as bars drawn to scale, the costs per leader, man and gun,
// and the formation's name between "<-" and "->".
#include "qt/DialogView.h"

#include <array>

class CStructureSummaryDlg;
class QLabel;
class QLineEdit;
class QPushButton;
class QtShareBar;

class QtStructureSummaryView : public QtDialogView
{
    Q_OBJECT

public:
    QtStructureSummaryView(CStructureSummaryDlg& dialog, QWidget* parent);
    void ShowFields() override;

private:
    CStructureSummaryDlg& dlg;
    std::array<QtShareBar*, 5> bars{};
    std::array<QLabel*, 5> percents{};
    std::array<QLabel*, 4> effective{};
    std::array<QLabel*, 4> baseCost{};
    QLineEdit* name = nullptr;
    QPushButton* previous = nullptr;
    QPushButton* next = nullptr;
};
