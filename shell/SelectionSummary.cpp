/*
 * Builds one line from the tree's selected node: the kind's name capitalised, the item's name in
 * quotes, then its figures, which depend on whether it is a formation.
 */
#include "shell/SelectionSummary.h"

#include "foundation/TextFormat.h"
#include "model/Item.h"
#include "model/ItemKinds.h"
#include "session/Session.h"

#include <cctype>

std::string SelectionSummary(const CSession& session)
{
    if (!session.IsOpen())
        return {};
    const COobNode* node = session.Tree().Selected();
    if (!node || !node->Item())
        return {};
    const CItem& item = *node->Item();
    const CItemKind* kind = FindItemKind(item.Kind());
    std::string what = kind ? kind->singular : "Item";
    // The cast to unsigned char matters: toupper is undefined for a negative char other than EOF.
    if (!what.empty())
        what[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(what[0])));
    what += " \"" + item.name + "\": ";
    if (item.Kind() == RecordKind::Structure || item.Kind() == RecordKind::Army)
        return what + FormatC("total cost %g", item.GetTotal(&session.Tree(), node, AllItems, CostTotal));
    return what + FormatC("headcount %g, cost %g", item.GetHeadcount(), item.GetCost());
}
