/*
 * Keeps a dialog's closed flag and result and passes changes on to the view, if one is attached.
 */
#include "ui/Dialog.h"

void CDialog::Open()
{
    // Reset before OnOpen runs, so a Close called from OnOpen still holds afterwards.
    closed = false;
    result = DialogCancel;
    OnOpen();
}

void CDialog::ShowFields()
{
    if (view)
        view->ShowFields();
}

void CDialog::Close(int dialogResult)
{
    closed = true;
    result = dialogResult;
    if (view)
        view->EndDialog(dialogResult);
}
