/*
 * Writes and reads a weapon as one line of key, cost modifier and name.
 */
#include "catalogue/WeaponEntry.h"

#include "foundation/BarFields.h"
#include "foundation/FieldParser.h"

void CWeaponEntry::WriteRecord(std::string& out, std::uint8_t indentation) const
{
    AppendTabs(out, indentation);
    AppendBarField(out, key);
    AppendBarFloat(out, costModifier);
    AppendBarField(out, name);
    out += '\n';
}

void CWeaponEntry::ReadRecord(CLineReader& in)
{
    CFieldParser p('|');
    if (!OpenRecord(in, p, "</W>", status))
        return;
    // The line has no code field, so the status is set here to mark the weapon as read; at the
    // terminator OpenRecord sets it to EndOfSection instead.
    status = 0;
    key = p.NextField();
    costModifier = p.NextNumber();
    name = p.NextField();
}
