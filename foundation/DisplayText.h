#pragma once
// Names and paths are bytes as the files hold them. A front end shows them as UTF-8 when they are valid UTF-8 and
// as Windows-1252 otherwise; a name the user typed is stored so that it shows again the same way, and a name the
// user left alone keeps its bytes.
#include <string>
#include <string_view>

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or values above U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// Appends the character c in UTF-8.
void AppendUtf8(std::string& out, char32_t c);

// The bytes as UTF-8 for showing: unchanged when valid UTF-8, else read as Windows-1252 (its five unassigned
// bytes stand for the control characters of the same value, so every byte shows as something).
std::string DisplayText(const std::string& bytes);

// The bytes to store for text shown (and perhaps edited) as `shown` (UTF-8), where `original` is what the field
// held before. Unchanged text gives back `original` byte for byte. Edited text is stored in Windows-1252, the
// game's own encoding, when every character has a Windows-1252 byte and those bytes cannot be mistaken for UTF-8;
// otherwise (or when the original was UTF-8 with characters beyond ASCII) it is stored as UTF-8.
std::string StoredText(const std::string& shown, const std::string& original = std::string());

// The first `characters` characters of the text: counted in UTF-8 when it is valid UTF-8 (a character is never
// cut in two), else one a byte, as the front end shows it.
std::string FirstCharacters(const std::string& text, std::size_t characters);

// How many characters the text shows as: counted in UTF-8 when it is valid UTF-8, else one a byte.
std::size_t ShownLength(const std::string& text);

// The text with each run of line breaks (CR or LF) turned into one blank. A name is one field of one line in its
// file; a break inside it would split that line, and the part after it would be read as lines of its own.
std::string OneLine(const std::string& text);
// OneLine for a name at the end of an item's line: one of nothing but blanks and tabs is empty, as it reads back
// (reading drops the blanks at the end of a line).
std::string LineName(const std::string& text);
// The same for a field of a '|'-separated line, where a '|' or a tab would end the field early.
std::string OneField(const std::string& text);

// The text (UTF-8, or shown as DisplayText shows it) with the characters one cannot see written out: a tab, a CR
// and a LF as "\t", "\r", "\n", other control characters as "\xHH" or "\u0085", blanks other than the plain one
// and characters of no width as "\u00A0", "\u200B", ... So two texts that look alike show where they differ.
std::string VisibleText(const std::string& text);
