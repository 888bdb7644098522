/*
 * Turns names and ratings into pieces of HTML. Names pass through DisplayText first, so page text
 * and picture file names hold the same characters. PictureFileName builds a plain file name, and
 * AppendPictureSource encodes such a name for an attribute.
 */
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
    // Only ASCII capitals change; the bytes of other UTF-8 characters pass through untouched.
    for (char c : DisplayText(std::string(name)))
        file += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return file + ".jpg";
}

void AppendPictureSource(std::string& out, std::string_view file)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    out += "SRC=\"";
    for (char c : file) {
        // Plain char may be signed, and a negative value shifted right below would index before
        // the digits.
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' || b == '.' ||
            b == '_' || b == '~') {
            out += c;
        } else {
            out += '%';
            // The high half of the byte comes first: 0xC3 gives 12 and 3, written %C3.
            out += hex[b >> 4];
            out += hex[b & 15];
        }
    }
    out += '"';
}

char RatingLetter(int rating)
{
    static constexpr char letters[] = "GFEDCBA";
    return rating >= 0 && rating <= 6 ? letters[rating] : '?';
}

char CommandLetter(std::string_view typeKey)
{
    // The digit '4' gives 4 and so the letter C; characters outside '0' to '6' fall out of range.
    return typeKey.empty() ? '?' : RatingLetter(typeKey.front() - '0');
}

const std::string& KeyName(const CItem* item)
{
    // Static, so the returned reference outlives the call.
    static const std::string none;
    return item && item->key ? item->key->name : none;
}
