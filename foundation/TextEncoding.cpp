/*
 * Tells a text's encoding from its first two bytes, or else from whether the whole is valid UTF-8,
 * and turns bytes of a given encoding into UTF-8. The two steps share no state, so the caller
 * carries the detected encoding from one to the other.
 */
#include "foundation/TextEncoding.h"

#include "foundation/DisplayText.h"

TextEncoding DetectTextEncoding(std::string_view bytes)
{
    if (bytes.size() >= 2) {
        const auto a = static_cast<unsigned char>(bytes[0]), b = static_cast<unsigned char>(bytes[1]);
        // Tested before UTF-8, because 41 00 is valid UTF-8 too; two zero bytes match neither
        // order and fall through.
        if ((a == 0xFF && b == 0xFE) || (a != 0 && b == 0))
            return TextEncoding::Utf16LittleEndian;
        if ((a == 0xFE && b == 0xFF) || (a == 0 && b != 0))
            return TextEncoding::Utf16BigEndian;
    }
    return IsValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

const char* TextEncodingName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return "UTF-8";
    case TextEncoding::Utf16LittleEndian:
    case TextEncoding::Utf16BigEndian:
        return "UTF-16";
    case TextEncoding::Windows1252:
        return "Windows-1252";
    }
    return "";
}

bool DecodeText(std::string_view bytes, TextEncoding encoding, std::string& utf8)
{
    utf8.clear();
    if (encoding == TextEncoding::Utf8) {
        utf8.assign(bytes);
        return true;
    }
    if (encoding == TextEncoding::Windows1252) {
        // Not valid UTF-8, so every byte is read in Windows-1252.
        utf8 = DisplayText(std::string(bytes));
        return true;
    }
    if (bytes.size() % 2 != 0)
        return false;
    const bool big = encoding == TextEncoding::Utf16BigEndian;
    auto unit = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(big ? (a << 8 | b) : (b << 8 | a));
    };
    utf8.reserve(bytes.size() / 2);
    std::size_t i = 0;
    // unit has already put the bytes in order, so one value matches the mark of both encodings; a
    // later FEFF stays as text.
    if (bytes.size() >= 2 && unit(0) == 0xFEFF)
        i = 2;
    for (; i < bytes.size(); i += 2) {
        char32_t c = unit(i);
        // A low half with no high half before it; utf8 keeps what was decoded so far.
        if (c >= 0xDC00 && c <= 0xDFFF)
            return false;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 4 > bytes.size())
                return false;
            const char32_t low = unit(i + 2);
            if (low < 0xDC00 || low > 0xDFFF)
                return false;
            // D83D DE00 gives 10000 + F400 + 200 = 1F600, in hexadecimal.
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        }
        AppendUtf8(utf8, c);
    }
    return true;
}
