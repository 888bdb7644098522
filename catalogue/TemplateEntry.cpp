/*
 * Writes and reads a template entry as one line of five fields, in the same order both ways.
 */
#include "catalogue/TemplateEntry.h"

#include "foundation/BarFields.h"
#include "foundation/FieldParser.h"
#include "foundation/TextFormat.h"

void CTemplateEntry::WriteRecord(std::string& out, std::uint8_t indentation) const
{
    AppendTabs(out, indentation);
    AppendBarNumber(out, itemKind);
    AppendBarNumber(out, group);
    AppendBarNumber(out, side);
    AppendBarFloat(out, cost);
    AppendBarField(out, name);
    out += '\n';
}

void CTemplateEntry::ReadRecord(CLineReader& in)
{
    CFieldParser p('|');
    if (!OpenRecord(in, p, "</F>", itemKind))
        return;
    // The line carries no index, so reading leaves that field alone: a new entry still has 0
    // afterwards, until other code sets it.
    itemKind = ToField<std::uint8_t>(p.NextNumber());
    group = ToField<std::uint8_t>(p.NextNumber());
    side = ToField<std::uint8_t>(p.NextNumber());
    cost = p.NextNumber();
    name = p.NextField();
}
