#pragma once
// The About box: the program icon, the version text and an "OK" button.
#include "foundation/Version.h"
#include "ui/Dialog.h"

class CAboutDlg : public CDialog
{
public:
    static constexpr const char* Caption = "About Brondel";
    static constexpr const char* Text = ProgramVersionText;
    // Beside the program's own version, the number its packages carry, so the two are not taken for two releases.
    static constexpr const char* PackageText =
        "Packaged as version 4.2.3: the same release, its third part written as a number (C, revision 3).";

    static constexpr char Id[] = "About";
    const char* DialogName() const override { return Id; }
    void OnOk() { Close(DialogOk); }
};
