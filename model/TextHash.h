#pragma once
// Hashing and comparing key texts for the indexes of keys, types and weapons. FNV-1a over a key text: the
// catalogue's keys are a few characters, for which this loop is cheaper than the library's hash.
#include <cstddef>
#include <cstdint>
#include <string_view>

// Whether text starts with prefix, a character at a time: for the few characters of a key, a call of the
// library's comparison costs more than the comparison.
inline bool StartsWithKeyText(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (text[i] != prefix[i])
            return false;
    return true;
}

// The same for equal texts.
inline bool SameKeyText(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && StartsWithKeyText(a, b);
}

inline std::size_t HashKeyText(std::string_view text)
{
    std::uint64_t h = 14695981039346656037ULL;
    for (char c : text)
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return static_cast<std::size_t>(h);
}
