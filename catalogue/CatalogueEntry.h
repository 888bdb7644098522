#pragma once
// What the entries of the target file share: each section of entries ends at its own terminator line.
#include "foundation/Record.h"

#include <cstdint>

class CFieldParser;
class CLineReader;

class CCatalogueEntry : public CRecord
{
public:
    // Only the terminator line ends a section; an entry whose code byte is 255 is an entry like any other.
    bool IsEndOfSection() const { return sectionEnd; }

    // Set by ReadRecord when the line read was the section's terminator.
    bool sectionEnd = false;

protected:
    explicit CCatalogueEntry(RecordKind k) : CRecord(k) {}

    // Reads the entry's line into parser (separator '|'). At the terminator or the end of the file the entry
    // becomes the section's end, with code set to EndOfSection, and false is returned.
    bool OpenRecord(CLineReader& in, CFieldParser& parser, const char* terminator, std::uint8_t& code);
};
