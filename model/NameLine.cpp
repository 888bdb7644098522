#include "model/NameLine.h"

#include "foundation/DisplayText.h"
#include "foundation/LineReader.h"
#include "model/Item.h"

#include <memory>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The item's line up to its name, at `level` tabs.
std::string LineBeforeName(const CItem& item, int level)
{
    std::unique_ptr<CItem> probe = item.Clone();
    // A line without a name may end before its last fields.
    probe->name = "x";
    std::string line(static_cast<std::size_t>(level > 0 ? level : 0), '\t');
    probe->FormatLine(line);
    line.pop_back();
    return line;
}

std::string Tidy(const std::string& before, const std::string& name)
{
    // Blanks at the start of the name join the separator before it, if the line has one there.
    const bool joins = before.empty() || IsBlank(before.back());
    std::string out;
    out.reserve(name.size());
    bool blank = false;
    for (char c : name) {
        if (IsBlank(c)) {
            blank = true;
            continue;
        }
        if (blank && !(joins && out.empty()))
            out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

} // namespace

std::string TidyName(const CItem& item, const std::string& name)
{
    return Tidy(LineBeforeName(item, 0), name);
}

std::string ReadBackName(const CItem& item, const std::string& name, int level)
{
    const std::string before = LineBeforeName(item, level);
    std::string kept = Tidy(before, name);
    const std::size_t room = before.size() < CLineReader::MaxLine ? CLineReader::MaxLine - before.size() : 0;
    if (kept.size() <= room)
        return kept;
    const bool wasUtf8 = IsValidUtf8(kept);
    kept.resize(room);
    while (wasUtf8 && !kept.empty() && !IsValidUtf8(kept))
        kept.pop_back();
    // Reading drops the blanks that end a line.
    while (!kept.empty() && kept.back() == ' ')
        kept.pop_back();
    return kept;
}

std::string NameCutText(const std::string& kept)
{
    return "The name is too long for its line in the order of battle file: it is cut to its first " +
           std::to_string(ShownLength(kept)) + " characters.";
}
