/*
 * Turns a message's buttons, icon and default answer into one word of MB_ flags, and MessageBoxW's
 * result back into an answer. Both directions take the offered answers from ButtonAnswers, so its
 * order must match the order of the buttons in the box.
 */
#include "win32/MessageBoxStyle.h"

#include "win32/WindowsApi.h"

#include <algorithm>
#include <vector>

namespace
{
UINT ButtonFlags(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return MB_OK;
    case MessageButtons::OkCancel: return MB_OKCANCEL;
    case MessageButtons::YesNo: return MB_YESNO;
    case MessageButtons::YesNoCancel: return MB_YESNOCANCEL;
    }
    return MB_OK;
}

UINT IconFlags(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return MB_ICONINFORMATION;
    case MessageIcon::Question: return MB_ICONQUESTION;
    case MessageIcon::Exclamation: return MB_ICONEXCLAMATION;
    case MessageIcon::Stop: return MB_ICONSTOP;
    case MessageIcon::None: break;
    }
    return 0;
}
} // namespace

unsigned MessageBoxStyle(const CMessage& message)
{
    static constexpr UINT Defaults[] = {MB_DEFBUTTON1, MB_DEFBUTTON2, MB_DEFBUTTON3};
    const std::vector<MessageAnswer> answers = ButtonAnswers(message.buttons);
    const auto at = std::find(answers.begin(), answers.end(), message.defaultButton);
    // The place in the list picks the flag: the third answer has place 2 and gives MB_DEFBUTTON3.
    // A default the box does not offer falls back to the first button. Defaults has three entries,
    // so the list may not be longer.
    const std::size_t place = at == answers.end() ? 0 : static_cast<std::size_t>(at - answers.begin());
    return ButtonFlags(message.buttons) | IconFlags(message.icon) | Defaults[place];
}

MessageAnswer MessageBoxAnswer(int result, MessageButtons buttons)
{
    const std::vector<MessageAnswer> answers = ButtonAnswers(buttons);
    MessageAnswer answer = MessageAnswer::Ok;
    switch (result) {
    case IDOK: answer = MessageAnswer::Ok; break;
    case IDYES: answer = MessageAnswer::Yes; break;
    case IDNO: answer = MessageAnswer::No; break;
    default: answer = MessageAnswer::Cancel; break;
    }
    // With YesNo a result of 0 becomes Cancel above, which that box does not offer, so
    // ClosedAnswer decides.
    if (std::find(answers.begin(), answers.end(), answer) != answers.end())
        return answer;
    return ClosedAnswer(buttons);
}
