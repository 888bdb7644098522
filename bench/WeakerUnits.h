#pragma once
// The bulk update the undo benchmarks apply: every unit of the tree one strength point weaker (a unit of 1 goes to
// 2, so that every unit changes).
#include "model/OobTree.h"
#include "model/Unit.h"
#include "reports/CsvImport.h"

#include <cstdint>
#include <memory>

inline CSpreadsheetUpdate WeakerUnits(const COobTree& tree)
{
    CSpreadsheetUpdate update;
    WalkSubtree(tree.Root(), [&update](const COobNode* node, int) {
        if (const auto* unit = dynamic_cast<const CUnit*>(node->Item())) {
            std::unique_ptr<CItem> changed = unit->Clone();
            auto& weaker = static_cast<CUnit&>(*changed);
            weaker.strength = static_cast<std::int16_t>(weaker.strength > 1 ? weaker.strength - 1 : 2);
            CItemUpdate& c = update.changes.emplace_back();
            c.node = node;
            c.item = std::move(changed);
        }
    });
    return update;
}
