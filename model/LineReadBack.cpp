#include "model/LineReadBack.h"

#include "catalogue/KeyEntry.h"
#include "foundation/DisplayText.h"
#include "model/Item.h"
#include "model/ItemParser.h"
#include "model/KeyIndex.h"

#include <string_view>

const CKeyEntry* KeyReadBackUnder(const CItem& item)
{
    if (!item.catalogue)
        return nullptr;
    std::string written;
    item.FormatLine(written);
    CItemParser parser;
    parser->SetLine(written);
    return CKeyIndex::Match(*item.catalogue, parser->Line());
}

namespace {

// Whether a text between the key and the name is missing from the line: the blanks around it would run together
// when read, and every later field would move one place. (A unit read from a line that ended early keeps its
// short form only while nothing after it is set.)
bool LosesAField(const CItem& item)
{
    std::string written;
    item.FormatLine(written);
    const std::size_t key = item.KeyText().size();
    if (written.size() < item.name.size() || key > written.size() - item.name.size())
        return false;
    const std::size_t from = key > 0 ? key - 1 : 0;
    const std::string_view fields = std::string_view(written).substr(from, written.size() - item.name.size() - from);
    return fields.find("  ") != std::string_view::npos;
}

} // namespace

std::string ReadBackRefusal(const CItem& item)
{
    const std::string start = "The line of \"" + DisplayText(item.name) + "\" would ";
    const std::string end = ", so the change is not made.";
    const CKeyEntry* under = KeyReadBackUnder(item);
    if (under == item.key)
        return LosesAField(item) ? start + "not read back as written: a type or weapon before its name is missing" + end
                                 : std::string();
    const std::string own = "its own key \"" + DisplayText(item.KeyText()) + "\"";
    if (under)
        return start + "read back under the key \"" + DisplayText(under->key) + "\" (" + DisplayText(under->name) +
               ") instead of " + own + end;
    return start + "not read back under " + own + end;
}
