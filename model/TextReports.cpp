/*
 * Builds the three plain-text reports by walking the tree once per report, with a visitor that
 * appends an item's lines and says whether the walk goes on. The functions returning a string call
 * the appending ones with an empty spill, so the whole text gathers in that string. With a spill,
 * the text so far may leave the buffer between two nodes, so the visitors only append and keep
 * their running state in their own counters.
 */
#include "model/TextReports.h"

#include "catalogue/Catalogue.h"
#include "foundation/TextFormat.h"
#include "model/HtmlText.h"
#include "model/Leader.h"
#include "model/OobTree.h"

#include <array>
#include <string_view>

namespace {

void AppendIndented(std::string& out, int depth, const std::string& name)
{
    for (int d = 0; d < depth; ++d)
        out += "    ";
    out += name;
    out += '\n';
}

// Calls visit(node, item, depth) for every node in tree order, depth 0 at the top level, and spill (when given)
// after each; stops early when visit returns false.
template <class Visit>
void WalkTree(const COobTree& tree, const std::function<void()>& spill, Visit&& visit)
{
    int depth = 0;
    for (const COobNode* node = tree.FirstRoot(); node;) {
        if (!visit(node, node->Item(), depth))
            return;
        if (spill)
            spill();
        // WalkNext moves node itself and returns the change in level. WalkEnd is a marker and not
        // a step, so it is tested before the change is added to depth.
        const int change = WalkNext(tree, node);
        if (change == WalkEnd)
            return;
        depth += change;
    }
}

bool Is(const CItem* item, RecordKind kind)
{
    // Accepts a null item, which is of no kind, so visitors can ask before they check for one.
    return item && item->Kind() == kind;
}

} // namespace

std::string LeaderReportText(const COobTree& tree)
{
    std::string out;
    AppendLeaderReport(out, tree, {});
    return out;
}

void AppendLeaderReport(std::string& out, const COobTree& tree, const std::function<void()>& spill)
{
    out += "Leader Report created by Brondel\n";
    const std::string stars(45, '*');
    int n = 0;
    WalkTree(tree, spill, [&](const COobNode* node, const CItem* item, int depth) {
        if (Is(item, RecordKind::Army))
            out += "\nArmy : " + item->name + "\n" + stars + "\n No  : (X,Y)   : Cm : Ld : Commands    : Name\n" +
                   stars + "\n";
        else if (Is(item, RecordKind::SupplyEx))
            return false;
        else if (item && item->IsLeader()) {
            const auto* leader = static_cast<const CLeader*>(item);
            const COobNode* parent = node->Parent();
            // A leader directly at the top level has the root as its parent, which is no
            // formation, so KeyName gets null there.
            const CItem* formation = parent && !parent->IsRoot() ? parent->Item() : nullptr;
            // A leader without a catalogue type still reports the key kept on the item itself.
            const std::string_view typeKey = leader->type ? std::string_view(leader->type->key)
                                                          : std::string_view(leader->typeKey.Text());
            // The grid position follows from the running number, which starts at 0: leader 14
            // stands at (14 % 12 + 1, 14 / 12 + 1) = (3,2).
            out += FormatC(" %-3d : (%-2d,%-2d) : %c  : %c  : %-11s : ", n, n % 12 + 1, n / 12 + 1,
                           CommandLetter(typeKey), RatingLetter(leader->leadership), KeyName(formation).c_str());
            AppendIndented(out, depth, item->name);
            ++n;
        }
        return true;
    });
}

std::string CostReportText(const COobTree& tree)
{
    std::string out;
    AppendCostReport(out, tree, {});
    return out;
}

void AppendCostReport(std::string& out, const COobTree& tree, const std::function<void()>& spill)
{
    out += "Cost Report created by Brondel\n";
    const std::string stars(38, '*');
    WalkTree(tree, spill, [&](const COobNode* node, const CItem* item, int depth) {
        if (!item)
            return true;
        // The heading does not replace the army's own line: the code goes on below and prints the
        // army with its total.
        if (Is(item, RecordKind::Army))
            out += "\n" + stars + "\n       Cost : Type              : Name\n" + stars + "\n";
        else if (Is(item, RecordKind::SupplyEx))
            return false;
        out += FormatC(" %10.2lf : %-17s : ", item->GetTotal(&tree, node, AllItems, CostTotal),
                       KeyName(item).c_str());
        AppendIndented(out, depth, item->name);
        return true;
    });
}

std::string KeyReportText(const COobTree& tree)
{
    std::string out;
    AppendKeyReport(out, tree, {});
    return out;
}

void AppendKeyReport(std::string& out, const COobTree& tree, const std::function<void()>& spill)
{
    out += "Key Report created by Brondel\n";
    const std::string stars(43, '*');
    std::array<int, 10> counters{};
    WalkTree(tree, spill, [&](const COobNode*, const CItem* item, int depth) {
        if (Is(item, RecordKind::Army))
            out += "\n" + stars + "\n Key            : Type              :  Name\n" + stars + "\n";
        // Nodes deeper than level 9 share the last counter, which keeps the index inside the
        // array.
        const std::size_t d = depth < 0 ? 0 : depth > 9 ? 9 : static_cast<std::size_t>(depth);
        ++counters[d];
        std::string outline;
        for (std::size_t i = 0; i <= d; ++i)
            outline += FormatC("%d.", counters[i]);
        // Clearing the deeper levels makes the next child start at 1 again: after 1.2. a new root
        // counts as 2., and its first child as 2.1.
        for (std::size_t i = d + 1; i < counters.size(); ++i)
            counters[i] = 0;
        out += FormatC("%-15s : %-17s : ", outline.c_str(), KeyName(item).c_str());
        // A node without an item still gets a line and uses up a number, so the outline keeps
        // matching the node's place in the tree.
        AppendIndented(out, depth, item ? item->name : std::string());
        return true;
    });
}
