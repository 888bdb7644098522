#pragma once
// The About box: the program icon, the version text and an "OK" button.
#include "foundation/Version.h"
#include "ui/Dialog.h"

class CAboutDlg : public CDialog
{
public:
    static constexpr const char* Caption = "About Brondel";
    static constexpr const char* Text = ProgramVersionText;

    static constexpr char Id[] = "About";
    const char* DialogName() const override { return Id; }
    void OnOk() { Close(DialogOk); }
};
