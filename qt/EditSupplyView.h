/*
 * Declares the supply editor's view, which has no fields to show beyond the common ones.
 */
#pragma once
// "Edit supply".
#include "qt/ItemEditorView.h"

class CEditSupplyDlg;

class QtEditSupplyView : public QtItemEditorView
{
    Q_OBJECT

public:
    QtEditSupplyView(CEditSupplyDlg& dialog, QWidget* parent);
    void ShowFields() override { ShowCommon(); }
};
