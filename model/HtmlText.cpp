#include "model/HtmlText.h"

#include "catalogue/KeyEntry.h"
#include "foundation/DisplayText.h"
#include "model/Item.h"

void AppendHtmlText(std::string& out, std::string_view text)
{
    // Shown as the editor shows it: UTF-8 when it is valid UTF-8, else read as Windows-1252.
    for (char c : DisplayText(std::string(text))) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
}

std::string PictureFileName(std::string_view name)
{
    std::string file = "symbol_";
    for (char c : name) {
        if (c >= 'A' && c <= 'Z')
            file += static_cast<char>(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-')
            file += c;
        else
            file += '_';
    }
    return file + ".jpg";
}

char RatingLetter(int rating)
{
    static constexpr char letters[] = "GFEDCBA";
    return rating >= 0 && rating <= 6 ? letters[rating] : '?';
}

char CommandLetter(std::string_view typeKey)
{
    return typeKey.empty() ? '?' : RatingLetter(typeKey.front() - '0');
}

const std::string& KeyName(const CItem* item)
{
    static const std::string none;
    return item && item->key ? item->key->name : none;
}
