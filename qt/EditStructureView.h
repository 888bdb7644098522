#pragma once
// "Edit structure": the name and the formation's totals.
#include "qt/ItemEditorView.h"

#include <array>

class CEditStructureDlg;

class QtEditStructureView : public QtItemEditorView
{
    Q_OBJECT

public:
    QtEditStructureView(CEditStructureDlg& dialog, QWidget* parent);
    void ShowFields() override;

private:
    CEditStructureDlg& dlg;
    QLineEdit* type = nullptr;
    QLineEdit* costModifier = nullptr;
    QLineEdit* cost = nullptr;
    QLineEdit* total = nullptr;
    // Leaders, Infantry, Cavalry, Artillery, Supply: the first column and "Partial cost".
    std::array<QLineEdit*, 5> counts{};
    std::array<QLineEdit*, 5> costs{};
};
