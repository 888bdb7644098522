/*
 * Turns a unit's line into a CUnit and back, and prices troops. ParseResolved and FormatLine go
 * through the fields in one order: strength, quality, type, weapon, picture, an optional reserved
 * number, icon, name; a change to one must be made in the other, or saved lines load wrongly. The
 * cost functions take a plain CItem, so vessels use them too, and they work from the type and
 * class entries that parsing attached.
 */
#include "model/Unit.h"

#include "catalogue/Catalogue.h"
#include "foundation/FieldParser.h"
#include "foundation/TextFormat.h"
#include "model/ParsePrompts.h"

#include <cstdlib>

void CUnit::ParseResolved(CFieldParser& p, CKeyEntry& resolved, CParsePrompts& prompts)
{
    StartFields(p, resolved);
    const std::string_view normalised = p.Line();
    strength = ToField<std::int16_t>(p.NextNumber());
    quality = ToField<std::int16_t>(p.NextNumber());
    const std::string_view typeText = p.NextFieldView();
    type = FindType(typeText, 0);
    // A text the catalogue lacks is kept so that FormatLine can still write it; a found type
    // clears it.
    SetTypeKey(type ? std::string_view() : typeText);
    if (!type) {
        const std::string& text = TypeKey();
        prompts.Warning("Entry : " + std::string(normalised) + "\nUknown unit type : [" + text + "]");
        // The class is asked only for a type that is made.
        if (auto made = NewType(1, text, "Unit type " + text)) {
            std::uint8_t code = prompts.SelectUnitClass(std::string(normalised));
            // An answer outside 1 to 3, such as 0 or 7, becomes class 1.
            made->classCode = code < 1 || code > 3 ? 1 : code;
            type = AddType(std::move(made));
        }
    }
    // The callback describes the unit by its type key or kept type text, so both must be settled
    // before this call.
    SetWeaponKey(ReadWeapon(p.NextFieldView(), normalised, prompts, [](const CItem& item) {
        const auto& unit = static_cast<const CUnit&>(item);
        return "unit type [" + (unit.type ? unit.type->key : unit.TypeKey()) + "]";
    }));
    classEntry = FindClass(type);
    picture = ToField<std::int32_t>(p.NextNumber());
    // The number is taken from the line only in this mode; reading it otherwise would swallow the
    // icon number.
    reserved = catalogue->unitReservedMode != 0 ? ToField<std::int16_t>(p.NextNumber()) : 0;
    icon = ToField<std::int32_t>(p.NextNumber());
    ReadName(p);
}

void CUnit::FormatLine(std::string& out) const
{
    out += KeyText();
    AppendInt(out, strength);
    out += ' ';
    AppendInt(out, quality);
    out += ' ';
    const std::string& typeText = type ? type->key : TypeKey();
    const std::string& weaponText = WeaponText(WeaponKey());
    const bool writesReserved = catalogue && catalogue->unitReservedMode != 0;
    // A line that ended before its type or weapon text is written as it was read: an empty text would merge with
    // the blanks around it, and every later field would move one place on the next load.
    const bool restUnset = picture == 0 && (reserved == 0 || !writesReserved) && icon == 0 && name.empty();
    if (typeText.empty() && weaponText.empty() && restUnset)
        return;
    out += typeText;
    out += ' ';
    if (weaponText.empty() && restUnset)
        return;
    out += weaponText;
    out += ' ';
    AppendInt(out, picture);
    out += ' ';
    if (writesReserved) {
        AppendInt(out, reserved);
        out += ' ';
    }
    AppendInt(out, icon);
    out += ' ';
    out += name;
}

double CUnit::GetCost() const
{
    return TroopCost(*this, quality, strength);
}

double CUnit::GetHeadcount() const
{
    if (!classEntry)
        return 0;
    // With 100 men per point and a strength of 6 this gives 600.
    return static_cast<double>(static_cast<std::int32_t>(classEntry->menPerPoint) * strength);
}

std::unique_ptr<CItem> CUnit::Clone() const
{
    return std::make_unique<CUnit>(*this);
}

double CUnit::CostModifier() const
{
    return TroopCostModifier(*this, quality);
}

double TroopCostModifier(const CItem& item, std::int16_t quality)
{
    if (!item.classEntry || !item.type)
        return 0;
    // Only the magnitude counts: quality -5 against a base of 3 gives 2. A quality below the base
    // gives a negative number and lowers the modifier.
    const int above = std::abs(static_cast<int>(quality)) - item.classEntry->baseQuality;
    // With 2 above the base, a factor of 0.25, no weapon and a type modifier of 0.5, this is 0.5 +
    // 0 + 0.5 + 1 = 2.
    double m = above * item.classEntry->qualityFactor + (item.weapon ? item.weapon->costModifier : 0) +
               item.type->costModifier + 1;
    if (quality < 0 && item.catalogue)
        m += item.catalogue->fanaticBonus;
    return m;
}

double TroopCost(const CItem& item, std::int16_t quality, std::int16_t strength)
{
    if (!item.classEntry || !item.type)
        return 0;
    const CClassEntry& c = *item.classEntry;
    return TroopCostModifier(item, quality) * (static_cast<double>(c.menPerPoint) * strength * c.pricePerMan);
}
