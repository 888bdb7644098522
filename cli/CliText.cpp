/*
 * Copies text byte by byte while turning control characters into visible escapes. EscapeControls
 * makes one pass, and DecodeUtf8 tells it whether the bytes at a position form one whole character
 * or must be judged singly. ShownText converts to the display form first and escapes afterwards,
 * so the check runs on the bytes that are really printed.
 */
#include "cli/CliText.h"

#include "foundation/DisplayText.h"

#include <cstddef>
#include <cstdint>

namespace {

void AppendEscaped(std::string& out, unsigned char c)
{
    static const char hex[] = "0123456789abcdef";
    out += "\\x";
    out += hex[c >> 4];
    out += hex[c & 15];
}

// The length of the valid UTF-8 sequence at text[i] and its code point; 0 when the bytes there are not one.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, std::uint32_t& code)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || i + length > text.size())
        return 0;
    // Keeps the payload bits of the lead byte: five for length 2, four for 3, three for 4. E2 82
    // AC starts with 2, becomes 0x82, then 0x20AC.
    code = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (c & 0x3F);
    }
    static constexpr std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms, surrogates and values past the Unicode range. C1 81 decodes to 0x41,
    // below the 0x80 that two bytes must reach.
    if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000))
        return 0;
    return length;
}

} // namespace

std::string EscapeControls(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (c < 0x20 || c == 0x7F)
                AppendEscaped(out, c);
            else
                out += static_cast<char>(c);
            ++i;
            continue;
        }
        std::uint32_t code = 0;
        if (std::size_t length = DecodeUtf8(text, i, code)) {
            for (std::size_t k = 0; k < length; ++k) {
                // ASCII was handled above and overlong forms are refused, so a code up to 0x9F
                // here is a C1 control. C2 9B comes out as \xc2\x9b.
                if (code <= 0x9F)
                    AppendEscaped(out, static_cast<unsigned char>(text[i + k]));
                else
                    out += text[i + k];
            }
            i += length;
            continue;
        }
        // Not UTF-8: a raw byte of the C1 range is a control character to an 8-bit terminal.
        if (c <= 0x9F)
            AppendEscaped(out, c);
        else
            out += static_cast<char>(c);
        // Only one byte is passed over, so a good character right after a broken sequence is still
        // recognised: in E2 41 the E2 stands alone and the A is read normally.
        ++i;
    }
    return out;
}

std::string ShownText(std::string_view text)
{
    return EscapeControls(DisplayText(std::string(text)));
}
