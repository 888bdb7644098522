#pragma once
// "Select template to add": templates filtered by side and type, with the chosen one's cost.
#include "qt/DialogView.h"

class CSelectTemplateDlg;
class QComboBox;
class QLineEdit;
class QListWidget;

class QtSelectTemplateView : public QtDialogView
{
    Q_OBJECT

public:
    QtSelectTemplateView(CSelectTemplateDlg& dialog, QWidget* parent);
    void ShowFields() override;

private:
    CSelectTemplateDlg& dlg;
    QComboBox* country = nullptr;
    QComboBox* type = nullptr;
    QLineEdit* cost = nullptr;
    QListWidget* list = nullptr;
};
