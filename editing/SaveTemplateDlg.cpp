#include "editing/SaveTemplateDlg.h"

#include "catalogue/Catalogue.h"
#include "foundation/DisplayText.h"
#include "model/Item.h"
#include "model/OobTree.h"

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
    entry->cost = Cost;
    entry->name = OneField(FirstCharacters(Name, NameLength));
    return entry;
}
