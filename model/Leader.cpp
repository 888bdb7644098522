#include "model/Leader.h"

#include "catalogue/Catalogue.h"
#include "foundation/TextFormat.h"
#include "model/ItemParser.h"
#include "model/ParsePrompts.h"

#include <cstdlib>

void CLeader::ParseLine(const std::string& line, CParsePrompts& prompts)
{
    CItemParser p;
    if (!BeginParse(line, *p))
        return;
    typeKey = p->NextField();
    type = FindType(typeKey, key->itemKind);
    if (!type) {
        prompts.Warning("Entry : " + p->Line() + "\nUknown " + TypeWords() + " : [" + typeKey + "]");
        type = AddType(static_cast<std::uint8_t>(kind), typeKey, NewTypeName() + typeKey + "'");
    }
    classEntry = FindClass(type);
    leadership = ToField<std::int16_t>(p->NextNumber());
    thirdValue = ToField<std::int16_t>(p->NextNumber());
    name = p->Remainder();
    number = 0;
}

void CLeader::FormatLine(std::string& out) const
{
    out += KeyText();
    out += type ? type->key : typeKey;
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
    return std::make_unique<CLeader>(*this);
}
