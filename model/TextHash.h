#pragma once
// FNV-1a over a key text: the catalogue's keys are a few characters, for which this loop is cheaper than the
// library's hash. Shared by the indexes of type and weapon keys.
#include <cstddef>
#include <cstdint>
#include <string_view>

inline std::size_t HashKeyText(std::string_view text)
{
    std::uint64_t h = 14695981039346656037ULL;
    for (char c : text)
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return static_cast<std::size_t>(h);
}
