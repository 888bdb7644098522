/*
 * Turns parse prompts into modal calls on the user port and hands the chosen class back to the
 * parser.
 */
#include "ui/PortParsePrompts.h"

#include "ui/UnitClassDlg.h"
#include "ui/UserPort.h"

void CPortParsePrompts::Warning(const std::string& text)
{
    port.ShowMessage({text, "Warning!", MessageIcon::Exclamation, MessageButtons::Ok, MessageAnswer::Ok});
}

std::uint8_t CPortParsePrompts::SelectUnitClass(const std::string& line)
{
    CUnitClassDlg dialog(line);
    port.RunModal(dialog);
    // The modal result is not needed: even OnClose leaves a class, 1.
    return dialog.ClassCode;
}
