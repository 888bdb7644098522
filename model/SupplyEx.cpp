#include "model/SupplyEx.h"

#include "catalogue/Catalogue.h"
#include "foundation/FieldParser.h"
#include "foundation/TextFormat.h"
#include "model/Supply.h"

void CSupplyEx::ParseResolved(CFieldParser& p, CKeyEntry& resolved, CParsePrompts&)
{
    StartFields(p, resolved);
    type = FindType(key->key, key->itemKind);
    classEntry = FindClass(type);
    supplyPoints = ToField<std::int16_t>(p.NextNumber());
    picture = ToField<std::int32_t>(p.NextNumber());
    name = p.RemainderView();
}

void CSupplyEx::FormatLine(std::string& out) const
{
    out += KeyText();
    AppendInt(out, supplyPoints);
    out += ' ';
    AppendInt(out, picture);
    out += ' ';
    out += name;
}

double CSupplyEx::GetCost() const
{
    return SupplyCost(*this, supplyPoints);
}

double CSupplyEx::GetHeadcount() const
{
    return SupplyHeadcount(*this, supplyPoints);
}

std::unique_ptr<CItem> CSupplyEx::Clone() const
{
    return std::make_unique<CSupplyEx>(*this);
}
