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
    // The warning quotes the item's line, names and all.
    std::string line = ShownText(OneLine(text));
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), out);
}
