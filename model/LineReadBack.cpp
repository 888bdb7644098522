#include "model/LineReadBack.h"

#include "catalogue/KeyEntry.h"
#include "foundation/DisplayText.h"
#include "model/Item.h"
#include "model/ItemParser.h"
#include "model/KeyIndex.h"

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

std::string ReadBackRefusal(const CItem& item)
{
    const CKeyEntry* under = KeyReadBackUnder(item);
    if (under == item.key)
        return {};
    const std::string own = "its own key \"" + DisplayText(item.KeyText()) + "\"";
    std::string text = "The line of \"" + DisplayText(item.name) + "\" would ";
    if (under)
        text += "read back under the key \"" + DisplayText(under->key) + "\" (" + DisplayText(under->name) +
                ") instead of " + own;
    else
        text += "not read back under " + own;
    return text + ", so the change is not made.";
}
