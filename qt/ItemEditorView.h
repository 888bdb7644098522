#pragma once
// The frame every item editor's view shares: rows of caption and control in screen order (so Tab follows the
// screen), "Name" first with the focus when the editor opens, the cost displays and "Cancel", "Reset", "Accept".
#include "qt/FieldForm.h"

#include <string>
#include <vector>

class CItemEditorDlg;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

class QtItemEditorView : public QtFieldForm
{
    Q_OBJECT

public:
    QtItemEditorView(CItemEditorDlg& dialog, QWidget* parent);

protected:
    // The caption of a row, named after its control.
    QLabel* Caption(const char* caption, const char* objectName);
    QLineEdit* AddNameRow();
    // A digits-only field; with `dots`, a "..." button beside it.
    QLineEdit* AddNumberRow(const char* caption, const char* objectName, int control, std::string& field,
                            QPushButton** dots = nullptr, QLabel** label = nullptr);
    QComboBox* AddListRow(const char* caption, const char* objectName, int control);
    QCheckBox* AddCheckRow(const char* caption, const char* objectName, int control);
    // A read-only text, never read back.
    QLineEdit* AddDisplayRow(const char* caption, const char* objectName);
    void AddCostRows();
    // "Cancel", "Reset", "Accept" below the rows, with extra buttons before them.
    void AddButtons(const std::vector<QPushButton*>& extra = {});

    // Name, costs and every edit field; then the focus where the logic asks.
    void ShowCommon();
    static void ShowList(QComboBox* list, const std::vector<std::string>& rows, int selected);

    QGridLayout* grid = nullptr;
    int row = 0;

private:
    CItemEditorDlg& dlg;
    QLineEdit* cost = nullptr;
    QLineEdit* costModifier = nullptr;
    bool opened = false;
};
