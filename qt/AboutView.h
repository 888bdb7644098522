#pragma once
// The About box: the program icon, the version text and "OK".
#include "qt/DialogView.h"

class CAboutDlg;

class QtAboutView : public QtDialogView
{
    Q_OBJECT

public:
    QtAboutView(CAboutDlg& dialog, QWidget* parent);
    void ShowFields() override {}
};
