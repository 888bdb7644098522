#pragma once
// The About box: the program icon, the version text and an "OK" button.
#include "ui/Dialog.h"

class CAboutDlg : public CDialog
{
public:
    static constexpr const char* Caption = "About Brondel";
    static constexpr const char* Text = "Brondel Version 4.2.C (rev. 3)";

    const char* DialogName() const override { return "About"; }
    void OnOk() { Close(DialogOk); }
};
