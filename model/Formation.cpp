#include "model/Formation.h"

#include "catalogue/Catalogue.h"
#include "foundation/FieldParser.h"
#include "model/OobTree.h"

void CFormation::ParseResolved(CFieldParser& p, CKeyEntry& resolved, CParsePrompts&)
{
    StartFields(p, resolved);
    type = FindType(key->key, key->itemKind);
    classEntry = FindClass(type);
    ReadName(p);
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
    // A modifier of 0 leaves the class price: 100 men per point at 2 each cost 200, and a modifier
    // of 1 makes it 400.
    return (type->costModifier + 1) * classEntry->menPerPoint * classEntry->pricePerMan;
}

double CFormation::GetHeadcount() const
{
    return 0;
}

double CFormation::SumTree(const COobTree& tree, const COobNode* start, TotalCategory category, TotalMode mode)
{
    double total = 0;
    WalkSubtree(start ? start : tree.Root(), [&](const COobNode* node, int) {
        if (const CItem* item = node->Item())
            total += TotalShare(*item, category, mode);
    });
    return total;
}

namespace {

// Whether an item of that class code counts in the category.
bool Counts(int code, TotalCategory category)
{
    switch (category) {
    case AllItems:
        return true;
    case Infantry:
    case Cavalry:
    case Artillery:
        return code == category;
    case Supplies:
        return code == 6;
    case Leaders:
        return code == 4 || code == 5;
    default:
        return false;
    }
}

} // namespace

double TotalShare(const CItem& item, TotalCategory category, TotalMode mode)
{
    if (!Counts(item.ClassCode(), category))
        return 0;
    switch (mode) {
    case CostTotal:
        return item.GetCost();
    case ItemCount:
        return 1;
    case Headcount:
        // Under Leaders each item counts as one head, whatever its own headcount.
        return category == Leaders ? 1 : item.GetHeadcount();
    default:
        return 0;
    }
}

void TotalShares(const CItem& item, TotalMode mode, std::array<double, TotalCategories>& shares)
{
    // The item's own figure is the same for every category it counts in, so it is asked for once; the categories
    // are written out rather than asked one by one, as this runs for every item of a summary.
    static_assert(TotalCategories == 6);
    const int code = item.ClassCode();
    const double figure = TotalShare(item, AllItems, mode);
    shares[AllItems] = figure;
    for (const TotalCategory c : {Infantry, Cavalry, Artillery})
        shares[c] = code == c ? figure : 0;
    shares[Supplies] = code == 6 ? figure : 0;
    shares[Leaders] = code == 4 || code == 5 ? (mode == Headcount ? 1 : figure) : 0;
}
