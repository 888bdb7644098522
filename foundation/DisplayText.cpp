/*
 * Turns stored bytes into UTF-8 for showing and shown text back into bytes to store. IsValidUtf8
 * decides for a whole string which reading applies: UTF-8 as it stands, or one Windows-1252
 * character a byte. DisplayText, FirstCharacters and ShownLength go by that same test, so they
 * agree on what a character is; StoredText reverses DisplayText, and VisibleText builds on it. The
 * loops share NextUtf8, which moves its index only on success, so a text must be known to be valid
 * before a loop ignores the result.
 */
#include "foundation/DisplayText.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// Windows-1252 bytes 0x80 to 0x9F; the five unassigned ones map to the control character of the same value.
const char32_t HighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t FromCp1252(unsigned char b)
{
    return b >= 0x80 && b < 0xA0 ? HighControls[b - 0x80] : b;
}

// -1 when the character has no Windows-1252 byte.
int ToCp1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    // A reverse search of the table: U+20AC sits at index 0 and gives 0x80, U+0178 at index 31
    // gives 0x9F. A character found nowhere in it, such as U+0080, ends in -1.
    for (int i = 0; i < 32; ++i)
        if (HighControls[i] == c)
            return 0x80 + i;
    return -1;
}

// Decodes one character at i (which it moves on); false on a malformed sequence.
bool NextUtf8(std::string_view s, std::size_t& i, char32_t& c)
{
    auto b = static_cast<unsigned char>(s[i]);
    int extra;
    char32_t min;
    if (b < 0x80) {
        c = b;
        ++i;
        return true;
    } else if ((b & 0xE0) == 0xC0) {
        extra = 1, c = b & 0x1F, min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        extra = 2, c = b & 0x0F, min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        extra = 3, c = b & 0x07, min = 0x10000;
    } else {
        return false;
    }
    // The last continuation byte would be at i + extra, so a sequence cut off by the end of the
    // text fails here, before anything past the end is read.
    if (i + extra >= s.size())
        return false;
    for (int k = 1; k <= extra; ++k) {
        auto t = static_cast<unsigned char>(s[i + k]);
        if ((t & 0xC0) != 0x80)
            return false;
        c = (c << 6) | (t & 0x3F);
    }
    // min catches overlong forms: C0 80 decodes to 0, below the 0x80 that a two-byte sequence has
    // to reach.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return false;
    i += extra + 1;
    return true;
}

bool HasNonAscii(const std::string& s)
{
    for (char ch : s)
        if (static_cast<unsigned char>(ch) >= 0x80)
            return true;
    return false;
}

} // namespace

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsValidUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    char32_t c = 0;
    while (i < bytes.size()) {
        // Eight ASCII bytes at a time: a large file is nearly all ASCII.
        while (i + 8 <= bytes.size()) {
            std::uint64_t word;
            std::memcpy(&word, bytes.data() + i, 8);
            // The mask tests the top bit of each byte, so byte order does not matter. A block with
            // a high byte goes to NextUtf8 one character at a time, and blocks are tried again
            // after each.
            if (word & 0x8080808080808080ull)
                break;
            i += 8;
        }
        // The block loop may have ended exactly at the end of the text, where NextUtf8 would have
        // no byte to read.
        if (i < bytes.size() && !NextUtf8(bytes, i, c))
            return false;
    }
    return true;
}

std::string DisplayText(const std::string& bytes)
{
    if (IsValidUtf8(bytes))
        return bytes;
    std::string out;
    // An estimate, not a limit: byte 0xE9 becomes two bytes, but 0x80 becomes three (E2 82 AC).
    out.reserve(bytes.size() * 2);
    for (char ch : bytes)
        AppendUtf8(out, FromCp1252(static_cast<unsigned char>(ch)));
    return out;
}

std::string StoredText(const std::string& shown, const std::string& original)
{
    // Compared as shown, not as stored: an original byte E9 shows as C3 A9, and an untouched field
    // must give back E9.
    if (shown == DisplayText(original))
        return original;
    if (!IsValidUtf8(shown) || !HasNonAscii(shown))
        return shown;
    if (HasNonAscii(original) && IsValidUtf8(original))
        return shown;
    std::string narrow;
    std::size_t i = 0;
    char32_t c = 0;
    while (i < shown.size()) {
        // The result can be ignored because shown passed IsValidUtf8 above; on a malformed text i
        // would stand still and the loop would not end.
        NextUtf8(shown, i, c);
        int b = ToCp1252(c);
        if (b < 0)
            return shown;
        narrow += static_cast<char>(b);
    }
    // Bytes that happen to be valid UTF-8 would show as something else.
    return IsValidUtf8(narrow) ? shown : narrow;
}

namespace {

// Each run of the given characters becomes one blank.
std::string Blanked(const std::string& text, const char* breaks)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t run = text.find_first_not_of(breaks, i);
        // Equal means an ordinary character. Otherwise i stands on a break and the run up to the
        // next ordinary character gives one blank, so "a\r\nb" becomes "a b"; a run at the end of
        // the text still leaves its blank.
        if (run == i) {
            out += text[i++];
            continue;
        }
        out += ' ';
        i = run == std::string::npos ? text.size() : run;
    }
    return out;
}

} // namespace

std::string OneLine(const std::string& text)
{
    return Blanked(text, "\r\n");
}

std::string LineName(const std::string& text)
{
    std::string line = OneLine(text);
    // Tested after OneLine, so a name of nothing but line breaks, by now a single blank, is
    // cleared too. Other names keep the blanks at their ends.
    if (line.find_first_not_of(" \t") == std::string::npos)
        line.clear();
    return line;
}

std::string OneField(const std::string& text)
{
    return Blanked(text, "\r\n\t|");
}

std::string FirstCharacters(const std::string& text, std::size_t characters)
{
    if (!IsValidUtf8(text))
        return text.substr(0, characters);
    std::size_t i = 0;
    char32_t c = 0;
    // i only stops between characters, and a text shorter than the count is returned whole.
    for (std::size_t n = 0; n < characters && i < text.size(); ++n)
        NextUtf8(text, i, c);
    return text.substr(0, i);
}

std::size_t ShownLength(const std::string& text)
{
    if (!IsValidUtf8(text))
        return text.size();
    std::size_t n = 0;
    // Counts the bytes that are not continuation bytes (10xxxxxx), one for each character: C3 A9
    // adds 1, not 2.
    for (char c : text)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

namespace {

// The plain blank 0x20 is left out, while the no-break space 0xA0 is in. Nothing above U+FFFF is
// listed, so four hex digits are enough for the escapes in VisibleText.
bool IsInvisible(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD || c == 0x34F || c == 0x61C || c == 0x115F ||
           c == 0x1160 || c == 0x17B4 || c == 0x17B5 || c == 0x180E || (c >= 0x2000 && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202F) || (c >= 0x205F && c <= 0x206F) || c == 0x3000 || c == 0x3164 ||
           c == 0xFEFF || c == 0xFFA0;
}

} // namespace

std::string VisibleText(const std::string& text)
{
    const std::string shown = DisplayText(text);
    std::string out;
    out.reserve(shown.size());
    std::size_t i = 0;
    while (i < shown.size()) {
        const std::size_t from = i;
        char32_t c = 0;
        NextUtf8(shown, i, c);
        if (!IsInvisible(c)) {
            out.append(shown, from, i - from);
            continue;
        }
        char escaped[12];
        if (c == '\t' || c == '\r' || c == '\n')
            std::snprintf(escaped, sizeof escaped, "\\%c", c == '\t' ? 't' : c == '\r' ? 'r' : 'n');
        else if (c < 0x80)
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(c));
        else
            std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(c));
        out += escaped;
    }
    return out;
}
