/*
 * Prints each parser warning as a single line: breaks are flattened before escaping, which would
 * otherwise turn them into visible \x0a text.
 */
#include "cli/CliPrompts.h"

#include "cli/CliText.h"

std::string CCliPrompts::OneLine(const std::string& text)
{
    std::string line;
    for (char c : text) {
        if (c == '\n')
            line += " / ";
        else
            line += c;
    }
    return line;
}

void CCliPrompts::Warning(const std::string& text)
{
    std::string line = EscapeControls(OneLine(text));
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), out);
}
