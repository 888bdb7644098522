/*
 * Reads, writes and prices a gunboat line. The fields after the key run strength, quality, weapon,
 * picture and name, and FormatLine has to keep the order ParseResolved reads. A weapon the type
 * lacks brings a warning and an attempt to add it.
 */
#include "model/Gunboat.h"

#include "catalogue/Catalogue.h"
#include "foundation/FieldParser.h"
#include "foundation/TextFormat.h"
#include "model/ParsePrompts.h"
#include "model/Unit.h"

void CGunboat::ParseResolved(CFieldParser& p, CKeyEntry& resolved, CParsePrompts& prompts)
{
    StartFields(p, resolved);
    type = FindType(key->key, key->itemKind);
    classEntry = FindClass(type);
    strength = ToField<std::int16_t>(p.NextNumber());
    quality = ToField<std::int16_t>(p.NextNumber());
    const std::string_view weaponText = p.NextFieldView();
    weapon = FindWeapon(weaponText, type);
    // Filled only when the lookup fails, so the text can still be written if AddWeapon returns
    // null.
    weaponKey = weapon ? std::string_view() : weaponText;
    if (!weapon) {
        const std::string& text = weaponKey.Text();
        prompts.Warning("Entry : " + p.Line() + "\nUknown weapon type : [" + text + "] for a gunboat");
        weapon = AddWeapon(text);
    }
    picture = ToField<std::int16_t>(p.NextNumber());
    // The name comes last because it takes the rest of the line and so may hold blanks.
    name = p.RemainderView();
}

void CGunboat::FormatLine(std::string& out) const
{
    // No blank is added after the key, since reading resumes exactly at the key's length.
    out += KeyText();
    AppendInt(out, strength);
    out += ' ';
    AppendInt(out, quality);
    out += ' ';
    out += weapon ? weapon->key : weaponKey.Text();
    out += ' ';
    AppendInt(out, picture);
    out += ' ';
    out += name;
}

double CGunboat::GetCost() const
{
    return TroopCost(*this, quality, strength);
}

std::unique_ptr<CItem> CGunboat::Clone() const
{
    return std::make_unique<CGunboat>(*this);
}

double CGunboat::CostModifier() const
{
    return TroopCostModifier(*this, quality);
}
