#pragma once
// Text at the edge of the Windows API: the program's texts are bytes (UTF-8 when valid, else Windows-1252, see
// foundation/DisplayText.h) and its paths UTF-8; the API takes and gives UTF-16.
#include <string>

namespace WideText
{
// UTF-8 to UTF-16; an invalid byte becomes U+FFFD.
std::wstring Wide(const std::string& utf8);
// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf8(const std::wstring& wide);
// Bytes from a file as the user sees them.
std::wstring Shown(const std::string& bytes);
// The bytes to store for a text the user saw as original and left as shown.
std::string Stored(const std::wstring& shown, const std::string& original);
// A path as the file system spells it, both ways.
inline std::wstring FromPath(const std::string& path) { return Wide(path); }
inline std::string ToPath(const std::wstring& path) { return Utf8(path); }
} // namespace WideText
