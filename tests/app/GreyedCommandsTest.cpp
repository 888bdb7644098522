// Edit entries and tool buttons are greyed exactly where running them would do nothing for the selected node.
#include "EditFixture.h"

#include "model/OrderOfBattle.h"
#include "shell/CommandTable.h"

#include <string>
#include <vector>

namespace {

// The fixture adds two probes to the editing one. Enabled asks the window for its verdict on one
// command, and State flattens what a command could alter into one string, so a before and an after
// compare with a single equality.
class GreyedCommands : public CEditTest
{
protected:
    // The result of FindCommand is dereferenced at once, so the path must be spelled as the
    // command table has it.
    bool Enabled(const char* path) const { return main->Enabled(*FindCommand(path)); }

    // Everything a command could change: the tree, the marker, the history.
    std::string State() const
    {
        const CSession& s = main->Session();
        // The undo text is part of the string so that a step recorded under a new label shows up
        // even where the tree reads the same.
        return TreeState(*main) + "|" + s.MarkerCaption() + "|" + s.MarkerName() + "|" + s.UndoText();
    }
};

// These are the paths the exhaustive test tries on its nodes. A new editing command is covered
// there once its path is added here.
const char* const EditCommands[] = {
    "Edit/Properties",        "Edit/Copy",           "Edit/Cut",
    "Edit/Add next/Unit",     "Edit/Add next/Leader", "Edit/Add next/Supply",
    "Edit/Add next/Structure", "Edit/Add next/Ship",  "Edit/Add next/Paste",
    "Edit/Add next/Template", "Edit/Add child/Unit",  "Edit/Add child/Leader",
    "Edit/Add child/Supply",  "Edit/Add child/Structure", "Edit/Add child/Ship",
    "Edit/Add child/Paste",   "Edit/Add child/Template", "Edit/Save as template",
    "Edit/Move up",           "Edit/Move down",
};

// The selection moves from an army to a unit, then to a brigade and back to the army. The order
// matters: the Paste expectations before the Copy need nothing marked, those after it need the
// marked unit.
TEST_F(GreyedCommands, WhatTheRulesGreyForTheSelection)
{
    const COobNode* army = main->Session().Tree().FirstRoot();
    main->Session().Select(const_cast<const COobNode*>(army));
    EXPECT_TRUE(Enabled("Edit/Properties"));
    EXPECT_FALSE(Enabled("Edit/Copy")) << "an army cannot be marked";
    EXPECT_FALSE(Enabled("Edit/Cut"));
    EXPECT_FALSE(Enabled("Edit/Save as template"));
    EXPECT_FALSE(Enabled("Edit/Add next/Unit")) << "a top-level army has no parent";
    EXPECT_TRUE(Enabled("Edit/Add child/Unit"));
    EXPECT_FALSE(Enabled("Edit/Move up")) << "the first";
    EXPECT_TRUE(Enabled("Edit/Move down"));
    EXPECT_FALSE(Enabled("Edit/Add child/Paste")) << "nothing marked";

    main->Session().Select(Node("1st Foot"));
    EXPECT_TRUE(Enabled("Edit/Copy"));
    EXPECT_FALSE(Enabled("Edit/Add child/Unit")) << "a unit holds nothing";
    EXPECT_FALSE(Enabled("Edit/Add child/Template"));
    EXPECT_TRUE(Enabled("Edit/Add next/Template"));
    // From here on "1st Foot" is marked, so Paste depends on the place alone: beside the unit is
    // allowed, inside it is not, inside the brigade is.
    main->Run(*FindCommand("Edit/Copy"));
    EXPECT_TRUE(Enabled("Edit/Add next/Paste"));
    EXPECT_FALSE(Enabled("Edit/Add child/Paste"));
    main->Session().Select(Node("Red Brigade"));
    EXPECT_TRUE(Enabled("Edit/Add child/Paste"));
    main->Session().Select(main->Session().Tree().FirstRoot());
    EXPECT_FALSE(Enabled("Edit/Add next/Paste")) << "nothing goes beside a top-level army";
}

// The rule that greys a command is the one that makes it do nothing: for every node of the sample, with and
// without a marked item, a greyed command run anyway shows nothing and changes nothing.
TEST_F(GreyedCommands, AGreyedCommandWouldDoNothing)
{
    std::vector<const COobNode*> nodes;
    WalkSubtree(main->Session().Tree().Root(), [&](const COobNode* n, int) {
        if (!n->IsRoot())
            nodes.push_back(n);
    });
    int greyed = 0;
    // The empty name leaves nothing marked in the first pass. The later passes copy a unit and
    // then a brigade, so Paste is judged in three situations.
    for (const char* marked : {"", "1st Foot", "Red Brigade"}) {
        if (*marked) {
            main->Session().Select(Node(marked));
            main->Run(*FindCommand("Edit/Copy"));
            // If Copy had marked nothing, this pass would just repeat the first one, so the test
            // stops here.
            ASSERT_EQ(main->Session().MarkerName(), marked);
        }
        for (const COobNode* node : nodes) {
            for (const char* path : EditCommands) {
                // The node is selected again for each path, as the verdict is about the current
                // selection.
                main->Session().Select(node);
                if (Enabled(path))
                    continue;
                ++greyed;
                const std::string before = State();
                const std::size_t shown = port.Shown.size();
                // The table entry's own function is called instead of main->Run, so the command
                // itself has to do nothing.
                FindCommand(path)->run(*main);
                EXPECT_EQ(port.Shown.size(), shown) << path << " on " << node->Label();
                EXPECT_EQ(State(), before) << path << " on " << node->Label();
            }
        }
    }
    // The expectations in the loop run for greyed pairs alone. This floor keeps the test from
    // passing because nothing was greyed.
    EXPECT_GT(greyed, 100);
    EXPECT_TRUE(port.Done());
}

} // namespace
