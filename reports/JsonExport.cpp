#include "reports/JsonExport.h"

#include "catalogue/Catalogue.h"
#include "foundation/DisplayText.h"
#include "model/Item.h"
#include "model/OobTree.h"
#include "reports/ExchangeRow.h"
#include "session/Workspace.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

Json NumberValue(std::string_view text)
{
    long long whole = 0;
    const char* end = text.data() + text.size();
    if (auto r = std::from_chars(text.data(), end, whole); r.ec == std::errc() && r.ptr == end)
        return whole;
    double value = 0;
    std::from_chars(text.data(), end, value);
    return value;
}

Json ItemObject(const CExchangeRow& row)
{
    Json item = Json::object();
    for (std::size_t c = 0; c < ExchangeColumnCount; ++c) {
        const auto column = static_cast<ExchangeColumn>(c);
        if (!row.Has(column))
            continue;
        const std::string_view cell = row[column];
        if (column == ExchangeColumn::Fanatic)
            item[ExchangeColumnName(column)] = cell == "1";
        else if (IsTextColumn(column))
            item[ExchangeColumnName(column)] = std::string(cell);
        else
            item[ExchangeColumnName(column)] = NumberValue(cell);
    }
    return item;
}

} // namespace

std::string JsonExportText(const COobTree& tree, const CCatalogue& catalogue, const CWorkspace& workspace)
{
    Json root = Json::object();
    root["format"] = "brondel-order-of-battle";
    root["version"] = 1;
    root["catalogue"] = DisplayText(catalogue.name);
    root["files"] = {{"oob", DisplayText(workspace.OobFile)}, {"target", DisplayText(workspace.TargetFile)}};
    root["items"] = Json::array();
    // The item lists of the formations open above the item being added; the first is the top level.
    std::vector<Json*> lists = {&root["items"]};
    ForEachExchangeRow(tree, [&](const CExchangeRow& row, const COobNode& node) {
        const auto depth = static_cast<std::size_t>(node.Depth());
        if (depth < lists.size())
            lists.resize(depth);
        Json& list = *lists.back(); // an item under a node without an item goes to the nearest list above
        list.push_back(ItemObject(row));
        // A formation lists its items, none or more; any other item only when the tree gives it some.
        if (node.Item()->IsFormation() || node.FirstChild()) {
            Json& children = list.back()["children"];
            children = Json::array();
            lists.push_back(&children);
        }
    });
    return root.dump(2) + "\n";
}
