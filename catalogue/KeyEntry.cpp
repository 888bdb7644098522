/*
 * Writes and reads a key entry as one line whose fields are known only by their order: item kind,
 * group, key and name.
 */
#include "catalogue/KeyEntry.h"

#include "foundation/BarFields.h"
#include "foundation/FieldParser.h"
#include "foundation/TextFormat.h"

void CKeyEntry::WriteRecord(std::string& out, std::uint8_t indentation) const
{
    AppendTabs(out, indentation);
    AppendBarNumber(out, itemKind);
    AppendBarNumber(out, group);
    AppendBarField(out, key);
    AppendBarField(out, name);
    out += '\n';
}

void CKeyEntry::ReadRecord(CLineReader& in)
{
    CFieldParser p('|');
    // At "</B>" or the end of the input a new entry keeps its default group and empty key.
    if (!OpenRecord(in, p, "</B>", itemKind))
        return;
    itemKind = ToField<std::uint8_t>(p.NextNumber());
    group = ToField<std::uint8_t>(p.NextNumber());
    key = p.NextField();
    name = p.NextField();
}
