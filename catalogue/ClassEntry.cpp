/*
 * Writes a class entry as one indented line of '|' fields and reads it back by position, so both
 * methods must keep the same field order.
 */
#include "catalogue/ClassEntry.h"

#include "foundation/BarFields.h"
#include "foundation/FieldParser.h"
#include "foundation/TextFormat.h"

void CClassEntry::WriteRecord(std::string& out, std::uint8_t indentation) const
{
    AppendTabs(out, indentation);
    AppendBarNumber(out, classCode);
    AppendBarNumber(out, baseQuality);
    AppendBarFloat(out, qualityFactor);
    AppendBarFloat(out, pricePerMan);
    AppendBarNumber(out, menPerPoint);
    AppendBarNumber(out, maximumStrength);
    AppendBarField(out, name);
    out += '\n';
}

void CClassEntry::ReadRecord(CLineReader& in)
{
    CFieldParser p('|');
    // At the section's end OpenRecord has already set classCode and sectionEnd; returning here
    // leaves the other fields as they were.
    if (!OpenRecord(in, p, "</C>", classCode))
        return;
    classCode = ToField<std::uint8_t>(p.NextNumber());
    baseQuality = ToField<std::int16_t>(p.NextNumber());
    qualityFactor = p.NextNumber();
    pricePerMan = p.NextNumber();
    menPerPoint = ToField<std::int16_t>(p.NextNumber());
    maximumStrength = ToField<std::int16_t>(p.NextNumber());
    name = p.NextField();
}
