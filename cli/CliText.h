#pragma once
// Texts from files printed by brondel-cli: control characters are shown escaped, so a name cannot set a
// terminal's title, clear its screen or forge lines of a log.
#include <string>
#include <string_view>

// The text with every control character (C0, DEL and C1, raw or encoded as UTF-8) written as "\xHH" for each
// of its bytes; everything else, valid UTF-8 or not, stays as it is.
std::string EscapeControls(std::string_view text);

// A text from a file as the editor and the exports show it (UTF-8 when it is UTF-8, else read as Windows-1252),
// with its control characters escaped.
std::string ShownText(std::string_view text);
