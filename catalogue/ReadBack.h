#pragma once
// Whether an entry's lines in the target file read back as the same entry: a text the file cannot hold (empty
// where a field follows, holding a '|' or a tab, a line longer than the reader takes) would come back as another
// entry, and an entry made for it again at every load.
#include "foundation/LineReader.h"

#include <cstdint>
#include <string>

template <class Entry>
bool ReadsBackUnchanged(const Entry& entry, std::uint8_t indentation)
{
    std::string written;
    entry.WriteRecord(written, indentation);
    CLineReader in;
    in.SetText(written);
    Entry read;
    read.ReadRecord(in);
    if (read.IsEndOfSection())
        return false;
    std::string again;
    read.WriteRecord(again, indentation);
    return again == written;
}
