/*
 * Converts text between the program's bytes and UTF-16. Each basic conversion calls the API twice,
 * first to measure and then to fill.
 */
#include "win32/WideText.h"

#include "foundation/DisplayText.h"

#include "win32/WindowsApi.h"

namespace WideText
{
std::wstring Wide(const std::string& utf8)
{
    // The API reports a length of 0 as an error, so empty text is answered here.
    if (utf8.empty())
        return {};
    const int size = static_cast<int>(utf8.size());
    // Passing the length keeps the terminator out of the count: the two bytes of "é" give n = 1.
    const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), n);
    return wide;
}

std::string Utf8(const std::wstring& wide)
{
    if (wide.empty())
        return {};
    const int size = static_cast<int>(wide.size());
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), n, nullptr, nullptr);
    return utf8;
}

std::wstring Shown(const std::string& bytes)
{
    // DisplayText comes first because bytes from a file need not be UTF-8.
    return Wide(DisplayText(bytes));
}

std::string Stored(const std::wstring& shown, const std::string& original)
{
    return StoredText(Utf8(shown), original);
}
} // namespace WideText
