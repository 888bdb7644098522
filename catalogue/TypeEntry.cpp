/*
 * Writes a type as its own line followed by its weapon lines one level deeper and a closing
 * "</W>", and reads the same nested layout back.
 */
#include "catalogue/TypeEntry.h"

#include "foundation/BarFields.h"
#include "foundation/FieldParser.h"
#include "foundation/TextFormat.h"

#include <memory>

void CTypeEntry::WriteRecord(std::string& out, std::uint8_t indentation) const
{
    AppendTabs(out, indentation);
    AppendBarNumber(out, classCode);
    AppendBarNumber(out, icon);
    AppendBarField(out, key);
    AppendBarFloat(out, costModifier);
    AppendBarField(out, name);
    out += '\n';
    std::uint8_t inner = static_cast<std::uint8_t>(indentation + 1);
    for (auto* w = weapons.First(); w; w = w->next)
        w->data->WriteRecord(out, inner);
    // Written for a type without weapons too; otherwise ReadRecord would take the next type's line
    // for a weapon.
    AppendTabs(out, inner);
    out += "</W>\n";
}

void CTypeEntry::ReadRecord(CLineReader& in)
{
    CFieldParser p('|');
    if (!OpenRecord(in, p, "</D>", classCode))
        return;
    classCode = ToField<std::uint8_t>(p.NextNumber());
    icon = ToField<std::int32_t>(p.NextNumber());
    key = p.NextField();
    costModifier = p.NextNumber();
    name = p.NextField();
    // The end of the input also counts as a section's end, so a missing "</W>" cannot keep the
    // loop running. The entry that met the end is dropped, not appended.
    for (;;) {
        auto weapon = std::make_unique<CWeaponEntry>();
        weapon->ReadRecord(in);
        if (weapon->IsEndOfSection())
            break;
        weapons.Append(std::move(weapon));
    }
}
