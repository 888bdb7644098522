/*
 * Reads and writes the line of a supply item and works out its cost and headcount from the class
 * found for its type; without a class both are 0.
 */
#include "model/SupplyItem.h"

#include "catalogue/Catalogue.h"
#include "foundation/FieldParser.h"
#include "foundation/TextFormat.h"

void CSupplyItem::ParseResolved(CFieldParser& p, CKeyEntry& resolved, CParsePrompts&)
{
    StartFields(p, resolved);
    type = FindType(key->key, key->itemKind);
    classEntry = FindClass(type);
    supplyPoints = ToField<std::int16_t>(p.NextNumber());
    picture = KeepPicture(p.NextNumber());
    ReadName(p);
}

void CSupplyItem::FormatLine(std::string& out) const
{
    out += KeyText();
    AppendInt(out, supplyPoints);
    out += ' ';
    AppendInt(out, picture);
    out += ' ';
    out += name;
}

double CSupplyItem::GetCost() const
{
    if (!classEntry || !type)
        return 0;
    // With a modifier of 1, 10 men per point, 4 points and a price of 2 this gives 2 * 10 * 4 * 2
    // = 160; a modifier of 0 leaves the plain product.
    return (type->costModifier + 1) * classEntry->menPerPoint * supplyPoints * classEntry->pricePerMan;
}

double CSupplyItem::GetHeadcount() const
{
    if (!classEntry)
        return 0;
    // The cast drops any fraction of menPerPoint before multiplying, unlike GetCost.
    return static_cast<double>(static_cast<std::int32_t>(classEntry->menPerPoint) * supplyPoints);
}
