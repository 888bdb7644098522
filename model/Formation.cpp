#include "model/Formation.h"

#include "catalogue/Catalogue.h"
#include "foundation/FieldParser.h"
#include "model/OobTree.h"

void CFormation::ParseResolved(CFieldParser& p, CKeyEntry& resolved, CParsePrompts&)
{
    StartFields(p, resolved);
    type = FindType(key->key, key->itemKind);
    classEntry = FindClass(type);
    name = p.RemainderView();
}

void CFormation::FormatLine(std::string& out) const
{
    out += KeyText();
    out += name;
}

double CFormation::GetCost() const
{
    if (!type || !classEntry)
        return 0;
    return (type->costModifier + 1) * classEntry->menPerPoint * classEntry->pricePerMan;
}

double CFormation::GetHeadcount() const
{
    return 0;
}

double CFormation::SumTree(const COobTree& tree, const COobNode* start, TotalCategory category, TotalMode mode)
{
    double total = 0;
    WalkSubtree(start ? start : tree.Root(), [&](COobNode* node, int) {
        if (const CItem* item = node->Item())
            total += TotalShare(*item, category, mode);
    });
    return total;
}

double TotalShare(const CItem& item, TotalCategory category, TotalMode mode)
{
    const int code = item.ClassCode();
    bool counted = false;
    switch (category) {
    case AllItems:
        counted = true;
        break;
    case Infantry:
    case Cavalry:
    case Artillery:
        counted = code == category;
        break;
    case Supplies:
        counted = code == 6;
        break;
    case Leaders:
        counted = code == 4 || code == 5;
        break;
    default:
        break;
    }
    if (!counted)
        return 0;
    switch (mode) {
    case CostTotal:
        return item.GetCost();
    case ItemCount:
        return 1;
    case Headcount:
        return category == Leaders ? 1 : item.GetHeadcount();
    default:
        return 0;
    }
}
