#pragma once
// Texts from files printed by brondel-cli: control characters are shown escaped, so a name cannot set a
// terminal's title, clear its screen or forge lines of a log.
#include <string>
#include <string_view>

// The text with every control character (C0, DEL and C1, raw or encoded as UTF-8) written as "\xHH" for each
// of its bytes; everything else, valid UTF-8 or not, stays as it is.
std::string EscapeControls(std::string_view text);
