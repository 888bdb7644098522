#include "model/Supply.h"

#include "catalogue/Catalogue.h"
#include "foundation/FieldParser.h"
#include "foundation/TextFormat.h"

void CSupply::ParseResolved(CFieldParser& p, CKeyEntry& resolved, CParsePrompts&)
{
    StartFields(p, resolved);
    type = FindType(key->key, key->itemKind);
    classEntry = FindClass(type);
    supplyPoints = ToField<std::int16_t>(p.NextNumber());
    picture = ToField<std::int16_t>(p.NextNumber());
    name = p.RemainderView();
}

void CSupply::FormatLine(std::string& out) const
{
    out += KeyText();
    AppendInt(out, supplyPoints);
    out += ' ';
    AppendInt(out, picture);
    out += ' ';
    out += name;
}

double CSupply::GetCost() const
{
    return SupplyCost(*this, supplyPoints);
}

double CSupply::GetHeadcount() const
{
    return SupplyHeadcount(*this, supplyPoints);
}

std::unique_ptr<CItem> CSupply::Clone() const
{
    return std::make_unique<CSupply>(*this);
}

double SupplyCost(const CItem& item, std::int16_t supplyPoints)
{
    if (!item.classEntry || !item.type)
        return 0;
    const CClassEntry& c = *item.classEntry;
    return (item.type->costModifier + 1) * c.menPerPoint * supplyPoints * c.pricePerMan;
}

double SupplyHeadcount(const CItem& item, std::int16_t supplyPoints)
{
    if (!item.classEntry)
        return 0;
    return static_cast<double>(static_cast<std::int32_t>(item.classEntry->menPerPoint) * supplyPoints);
}
