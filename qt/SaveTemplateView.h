#pragma once
// "Save new template": side, type, cost and name of the template to keep.
#include "qt/DialogView.h"

class CSaveTemplateDlg;
class QComboBox;
class QLineEdit;

class QtSaveTemplateView : public QtDialogView
{
    Q_OBJECT

public:
    QtSaveTemplateView(CSaveTemplateDlg& dialog, QWidget* parent);
    void ShowFields() override;

private:
    CSaveTemplateDlg& dlg;
    QComboBox* country = nullptr;
    QLineEdit* type = nullptr;
    QLineEdit* cost = nullptr;
    QLineEdit* name = nullptr;
};
