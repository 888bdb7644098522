#include "model/Ship.h"

#include "catalogue/Catalogue.h"
#include "foundation/FieldParser.h"
#include "foundation/TextFormat.h"
#include "model/ParsePrompts.h"
#include "model/Unit.h"

void CShip::ParseResolved(CFieldParser& p, CKeyEntry& resolved, CParsePrompts& prompts)
{
    StartFields(p, resolved);
    type = FindType(key->key, key->itemKind);
    classEntry = FindClass(type);
    strength = ToField<std::int16_t>(p.NextNumber());
    quality = ToField<std::int16_t>(p.NextNumber());
    const std::string_view weaponText = p.NextFieldView();
    weapon = FindWeapon(weaponText, type);
    weaponKey = weapon ? std::string_view() : weaponText;
    if (!weapon) {
        const std::string& text = weaponKey.Text();
        prompts.Warning("Entry : " + p.Line() + "\nUknown weapon type : [" + text + "] for a ship");
        weapon = AddWeapon(text);
    }
    picture = ToField<std::int16_t>(p.NextNumber());
    icon = ToField<std::int32_t>(p.NextNumber());
    name = p.RemainderView();
}

void CShip::FormatLine(std::string& out) const
{
    out += KeyText();
    AppendInt(out, strength);
    out += ' ';
    AppendInt(out, quality);
    out += ' ';
    out += weapon ? weapon->key : weaponKey.Text();
    out += ' ';
    AppendInt(out, picture);
    out += ' ';
    AppendInt(out, icon);
    out += ' ';
    out += name;
}

double CShip::GetCost() const
{
    return TroopCost(*this, quality, strength);
}

std::unique_ptr<CItem> CShip::Clone() const
{
    return std::make_unique<CShip>(*this);
}

double CShip::CostModifier() const
{
    return TroopCostModifier(*this, quality);
}
