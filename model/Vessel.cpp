/*
 * Reads and writes the line that ships and gunboats share. The type comes from the key rather than
 * from a text in the line, and the troop cost functions of CUnit's file set the price. A derived
 * class adds its own fields through three hooks, placed between picture and name.
 */
#include "model/Vessel.h"

#include "catalogue/Catalogue.h"
#include "foundation/FieldParser.h"
#include "foundation/TextFormat.h"
#include "model/ParsePrompts.h"
#include "model/Unit.h"

void CVessel::ParseResolved(CFieldParser& p, CKeyEntry& resolved, CParsePrompts& prompts)
{
    StartFields(p, resolved);
    type = FindType(key->key, key->itemKind);
    classEntry = FindClass(type);
    strength = ToField<std::int16_t>(p.NextNumber());
    quality = ToField<std::int16_t>(p.NextNumber());
    weaponKey = ReadWeapon(p.NextFieldView(), p.Line(), prompts, [](const CItem& item) {
        return std::string(item.Kind() == RecordKind::Ship ? "a ship" : "a gunboat");
    });
    picture = ToField<std::int16_t>(p.NextNumber());
    ReadMoreFields(p);
    ReadName(p);
}

void CVessel::FormatLine(std::string& out) const
{
    out += KeyText();
    AppendInt(out, strength);
    out += ' ';
    AppendInt(out, quality);
    out += ' ';
    const std::string& weaponText = WeaponText(weaponKey.Text());
    // A line that ended before its weapon text is written as it was read (see CUnit::FormatLine).
    if (weaponText.empty() && picture == 0 && MoreFieldsUnset() && name.empty())
        return;
    out += weaponText;
    out += ' ';
    AppendInt(out, picture);
    out += ' ';
    // No blank is added after this call, so an override must end its fields with one, or the last
    // would run into the name.
    WriteMoreFields(out);
    out += name;
}

double CVessel::GetCost() const
{
    return TroopCost(*this, quality, strength);
}

double CVessel::CostModifier() const
{
    return TroopCostModifier(*this, quality);
}
