#include "editing/SaveTemplateDlg.h"

#include "catalogue/Catalogue.h"
#include "foundation/DisplayText.h"
#include "model/Item.h"
#include "model/OobTree.h"

#include <cmath>

namespace {

// The cost as the target file can hold it, so that the entry reads back as itself: a float is written in plain
// digits, which a cost of 1e16 or more, one below 1e-20, or one that is not a number cannot be.
double FileCost(double cost)
{
    constexpr double largest = 9.99999e15;
    if (!std::isfinite(cost))
        return std::isinf(cost) ? std::copysign(largest, cost) : 0;
    if (std::fabs(cost) >= largest)
        return std::copysign(largest, cost);
    return std::fabs(cost) < 1e-20 ? 0 : cost;
}

} // namespace

CSaveTemplateDlg::CSaveTemplateDlg(const CCatalogue& c, const COobTree& t, const COobNode& n)
    : catalogue(c), tree(t), node(n)
{
}

void CSaveTemplateDlg::OnOpen()
{
    const CItem& item = *node.Item();
    Countries.assign(catalogue.sideNames.begin(),
                     catalogue.sideNames.begin() + std::min<std::size_t>(catalogue.sideCount, CCatalogue::MaxSides));
    Country = Countries.empty() ? -1 : 0;
    Type = item.key ? item.key->name : std::string();
    Cost = item.IsFormation() ? item.GetTotal(&tree, &node, AllItems, CostTotal) : item.GetCost();
    Name = FirstCharacters("Template : " + item.name, NameLength);
    ShowFields();
}

std::unique_ptr<CTemplateEntry> CSaveTemplateDlg::MakeEntry(std::uint32_t index) const
{
    auto entry = std::make_unique<CTemplateEntry>();
    const CItem& item = *node.Item();
    entry->itemKind = item.key ? item.key->itemKind : 0;
    entry->group = item.key ? item.key->group : 0;
    entry->side = Country >= 0 ? static_cast<std::uint8_t>(Country) : 255;
    entry->index = index;
    entry->cost = FileCost(Cost);
    entry->name = OneField(FirstCharacters(Name, NameLength));
    return entry;
}
