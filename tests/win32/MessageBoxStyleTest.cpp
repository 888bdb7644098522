// Which MessageBoxW flags each kind of box of the port gets, and what its answers become.
#include "win32/MessageBoxStyle.h"

#include <gtest/gtest.h>

#include "win32/WindowsApi.h"

namespace
{
// One kind of box and the exact MessageBoxW flags it must get.
struct CStyleCase
{
    MessageButtons buttons;
    // The default is given as an answer, while Windows wants a position, so the flag depends on
    // the buttons too: Cancel is the second button of OkCancel but the third of YesNoCancel.
    MessageAnswer defaultButton;
    MessageIcon icon;
    UINT flags;
};

// MB_OK and MB_DEFBUTTON1 are both 0, so the Ok box without an icon expects 0. They are written
// out to keep the rows alike.
const CStyleCase StyleCases[] = {
    {MessageButtons::Ok, MessageAnswer::Ok, MessageIcon::Exclamation, MB_OK | MB_DEFBUTTON1 | MB_ICONEXCLAMATION},
    {MessageButtons::Ok, MessageAnswer::Ok, MessageIcon::Information, MB_OK | MB_DEFBUTTON1 | MB_ICONINFORMATION},
    {MessageButtons::Ok, MessageAnswer::Ok, MessageIcon::Stop, MB_OK | MB_DEFBUTTON1 | MB_ICONSTOP},
    {MessageButtons::Ok, MessageAnswer::Ok, MessageIcon::None, MB_OK | MB_DEFBUTTON1},
    {MessageButtons::YesNo, MessageAnswer::Yes, MessageIcon::Question, MB_YESNO | MB_DEFBUTTON1 | MB_ICONQUESTION},
    // "Do you want to quit?": No is the default.
    {MessageButtons::YesNo, MessageAnswer::No, MessageIcon::Question, MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION},
    {MessageButtons::YesNoCancel, MessageAnswer::Yes, MessageIcon::Question,
     MB_YESNOCANCEL | MB_DEFBUTTON1 | MB_ICONQUESTION},
    {MessageButtons::YesNoCancel, MessageAnswer::No, MessageIcon::Exclamation,
     MB_YESNOCANCEL | MB_DEFBUTTON2 | MB_ICONEXCLAMATION},
    {MessageButtons::YesNoCancel, MessageAnswer::Cancel, MessageIcon::Question,
     MB_YESNOCANCEL | MB_DEFBUTTON3 | MB_ICONQUESTION},
    {MessageButtons::OkCancel, MessageAnswer::Cancel, MessageIcon::Question, MB_OKCANCEL | MB_DEFBUTTON2 | MB_ICONQUESTION},
    {MessageButtons::OkCancel, MessageAnswer::Ok, MessageIcon::None, MB_OKCANCEL | MB_DEFBUTTON1},
};
} // namespace

TEST(Win32MessageBox, EachKindOfBoxGetsItsButtonsDefaultAndIcon)
{
    for (const CStyleCase& c : StyleCases) {
        const CMessage message{"text", "caption", c.icon, c.buttons, c.defaultButton};
        // Compares the whole value, so a flag too many fails as much as one missing. The numbers
        // in the message tell which row it was.
        EXPECT_EQ(MessageBoxStyle(message), c.flags)
            << "buttons " << static_cast<int>(c.buttons) << ", default " << static_cast<int>(c.defaultButton)
            << ", icon " << static_cast<int>(c.icon);
    }
}

TEST(Win32MessageBox, AnswersComeBackAndAClosedBoxAnswersItsEscapeButton)
{
    struct CAnswerCase
    {
        MessageButtons buttons;
        // What MessageBoxW returned: the id of a button, or 0 when it failed to show the box.
        int result;
        MessageAnswer answer;
    } const cases[] = {
        {MessageButtons::Ok, IDOK, MessageAnswer::Ok},
        {MessageButtons::Ok, IDCANCEL, MessageAnswer::Ok},
        {MessageButtons::Ok, 0, MessageAnswer::Ok},
        {MessageButtons::OkCancel, IDOK, MessageAnswer::Ok},
        {MessageButtons::OkCancel, IDCANCEL, MessageAnswer::Cancel},
        {MessageButtons::YesNo, IDYES, MessageAnswer::Yes},
        {MessageButtons::YesNo, IDNO, MessageAnswer::No},
        // A box that could not be shown answers as Esc would: it never says Yes.
        {MessageButtons::YesNo, 0, MessageAnswer::No},
        {MessageButtons::YesNoCancel, IDYES, MessageAnswer::Yes},
        {MessageButtons::YesNoCancel, IDNO, MessageAnswer::No},
        {MessageButtons::YesNoCancel, IDCANCEL, MessageAnswer::Cancel},
        {MessageButtons::YesNoCancel, 0, MessageAnswer::Cancel},
    };
    // The same result can mean different answers, which is why the buttons are passed along:
    // IDCANCEL is Ok for a box with only an Ok button and Cancel for OkCancel, and 0 becomes Ok,
    // No or Cancel.
    for (const CAnswerCase& c : cases)
        EXPECT_EQ(MessageBoxAnswer(c.result, c.buttons), c.answer)
            << "buttons " << static_cast<int>(c.buttons) << ", result " << c.result;
}
