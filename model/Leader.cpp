/*
 * Reads a leader's line into its fields, writes them back in the same order and prices the leader
 * from its class, type and leadership. A type the catalogue lacks is reported, then created if
 * possible.
 */
#include "model/Leader.h"

#include "catalogue/Catalogue.h"
#include "foundation/FieldParser.h"
#include "foundation/TextFormat.h"
#include "model/ParsePrompts.h"

#include <cstdlib>

void CLeader::ParseResolved(CFieldParser& p, CKeyEntry& resolved, CParsePrompts& prompts)
{
    StartFields(p, resolved);
    const std::string_view typeText = p.NextFieldView();
    type = FindType(typeText, key->itemKind);
    typeKey = type ? std::string_view() : typeText;
    if (!type) {
        const std::string& text = typeKey.Text();
        prompts.Warning("Entry : " + std::string(p.Line()) + "\nUknown " + TypeWords() + " : [" + text + "]");
        // If no type is made, type stays null and FormatLine writes the text kept in typeKey.
        if (auto made = NewType(static_cast<std::uint8_t>(kind), text, NewTypeName() + text + "'"))
            type = AddType(std::move(made));
    }
    classEntry = FindClass(type);
    leadership = ToField<std::int16_t>(p.NextNumber());
    thirdValue = ToField<std::int16_t>(p.NextNumber());
    ReadName(p);
    number = 0;
}

void CLeader::FormatLine(std::string& out) const
{
    out += KeyText();
    out += type ? type->key : typeKey.Text();
    out += ' ';
    AppendInt(out, leadership);
    out += ' ';
    AppendInt(out, thirdValue);
    out += ' ';
    out += name;
}

double CLeader::CostModifier() const
{
    if (!classEntry || !type)
        return 0;
    // The sign of leadership does not matter: -5 against a baseQuality of 3 gives 2, and with a
    // qualityFactor of 2 and a costModifier of 0 the result is 5.
    const int above = std::abs(static_cast<int>(leadership)) - classEntry->baseQuality;
    return above * classEntry->qualityFactor + type->costModifier + 1;
}

double CLeader::GetCost() const
{
    if (!classEntry || !type)
        return 0;
    return CostModifier() * classEntry->menPerPoint * classEntry->pricePerMan;
}

double CLeader::GetHeadcount() const
{
    return 1;
}

std::unique_ptr<CItem> CLeader::Clone() const
{
    // Copies as a plain CLeader, so a derived class needs its own override to keep its type.
    return std::make_unique<CLeader>(*this);
}
