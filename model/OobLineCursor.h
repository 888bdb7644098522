#pragma once
// The lines of the order-of-battle text, one node at a time, so that a writer can stop between two nodes and go on
// later, as long as the tree does not change in between. Every writer of the text walks the tree with it, so a text
// made in slices is the text a save writes.
#include "model/Item.h"
#include "model/OobTree.h"

#include <string_view>

class COobLineCursor
{
public:
    // The tree's lines, or start's subtree's (indentation counted from start's level).
    COobLineCursor(const COobTree& tree, const COobNode* start)
        : top(start ? start : tree.Root()), node(top->IsRoot() ? top->FirstChild() : top)
    {
    }

    bool Done() const { return done; }

    // Hands sink(level, item, mark) the lines of the next node: an item line (item set, mark empty) or a
    // "Begin"/"End" line (item none), level being the number of indentation tabs. False once every line is out.
    template <class Sink>
    bool Step(Sink&& sink)
    {
        if (done)
            return false;
        if (!node) {
            // The blocks still open where the text reaches the end of the tree get no "End": readers take the end
            // of text as closing them. A subtree followed by more of the tree closes its blocks, its own last.
            if (!top->IsRoot() && !EndsTree(top))
                for (int tabs = last; tabs >= 1; --tabs)
                    sink(tabs, nullptr, "End");
            done = true;
            return false;
        }
        const int level = depth - 1;
        // Climbing back out of blocks closes each of them.
        for (int tabs = last; tabs > level; --tabs)
            sink(tabs, nullptr, "End");
        last = level;
        const CItem* item = node->Item();
        if (item)
            sink(level, item, std::string_view());
        // A block follows every formation, and any other item that has children, so that the climb out of them
        // closes a block that was opened and the text reads back as the same tree.
        if ((item && item->IsFormation()) || node->FirstChild()) {
            sink(level + 1, nullptr, "Begin");
            if (!node->FirstChild())
                sink(level + 1, nullptr, "End");
        }
        AdvanceInSubtree(node, depth, top);
        return true;
    }

private:
    const COobNode* top;
    const COobNode* node;
    int depth = 1;
    int last = 0; // the level of the item written last
    bool done = false;
};
