/*
 * Stores an entry as one line, path before name, and reads both back in that order.
 */
#include "catalogue/AttachedOobEntry.h"

#include "foundation/BarFields.h"
#include "foundation/FieldParser.h"

void CAttachedOobEntry::WriteRecord(std::string& out, std::uint8_t indentation) const
{
    AppendTabs(out, indentation);
    AppendBarField(out, path);
    AppendBarField(out, name);
    out += '\n';
}

void CAttachedOobEntry::ReadRecord(CLineReader& in)
{
    CFieldParser p('|');
    if (!OpenRecord(in, p, "</E>", status))
        return;
    // Reached only when OpenRecord returns true; otherwise path and name stay untouched.
    status = 0;
    path = p.NextField();
    name = p.NextField();
}
