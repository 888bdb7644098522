#pragma once
// The encoding a text file was saved in, as far as its bytes tell, and its text in UTF-8. Spreadsheets save CSV
// in UTF-8, in UTF-16 (with a byte order mark) or in the system's code page, Windows-1252 being the game's.
#include <string>
#include <string_view>

enum class TextEncoding
{
    Utf8,
    Utf16LittleEndian,
    Utf16BigEndian,
    Windows1252,
};

// UTF-16 by its byte order mark, or without one by a zero byte beside the first character (as ASCII text has);
// UTF-8 when the bytes are valid UTF-8; Windows-1252 otherwise.
TextEncoding DetectTextEncoding(std::string_view bytes);
// "UTF-8", "UTF-16", "Windows-1252".
const char* TextEncodingName(TextEncoding encoding);
// The bytes read in that encoding, as UTF-8 (a byte order mark dropped); false for UTF-16 that is not well formed
// (an odd number of bytes, a surrogate without its pair).
bool DecodeText(std::string_view bytes, TextEncoding encoding, std::string& utf8);
