/*
 * Turns a failed line read into the section's end, in one place for the entries' ReadRecord
 * methods.
 */
#include "catalogue/CatalogueEntry.h"

#include "foundation/BarFields.h"

bool CCatalogueEntry::OpenRecord(CLineReader& in, CFieldParser& parser, const char* terminator, std::uint8_t& code)
{
    if (ReadBarLine(in, parser, terminator))
        return true;
    // IsEndOfSection looks at sectionEnd alone; the code byte is set beside it.
    code = EndOfSection;
    sectionEnd = true;
    return false;
}
