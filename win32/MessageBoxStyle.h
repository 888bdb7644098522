#pragma once
// How a message of the port becomes a MessageBoxW call and how its answer comes back.
#include "ui/UserPort.h"

// The MB_ flags of the buttons, the default button and the icon.
unsigned MessageBoxStyle(const CMessage& message);
// The answer for MessageBoxW's result; a box closed without a button (IDCANCEL from Esc or the close box where the
// buttons have no Cancel, or 0 on failure) answers as CUserPort says.
MessageAnswer MessageBoxAnswer(int result, MessageButtons buttons);
