#pragma once
// Drop-down lists of catalogue entries: a row's position and the entry it carries.
#include <cstddef>
#include <vector>

template <class Entry>
int RowOfEntry(const std::vector<Entry*>& entries, const Entry* wanted)
{
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i] == wanted)
            return static_cast<int>(i);
    return -1;
}

// None for -1 or a row past the end.
template <class Entry>
Entry* EntryOfRow(const std::vector<Entry*>& entries, int row)
{
    return row >= 0 && static_cast<std::size_t>(row) < entries.size() ? entries[static_cast<std::size_t>(row)]
                                                                        : nullptr;
}
