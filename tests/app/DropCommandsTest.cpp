// Dragging nodes in the tree: where a drop puts a node, what it refuses, and undo.
#include "EditFixture.h"

#include "editing/DropCommands.h"

#include <string>
#include <vector>

namespace {

using Drops = CEditTest;

// Lists the labels of the direct children in sibling order, so one comparison checks both which
// nodes are there and where they stand. Grandchildren are left out.
std::vector<std::string> Labels(const COobNode* parent)
{
    std::vector<std::string> labels;
    for (const COobNode* c = parent->FirstChild(); c; c = c->NextSibling())
        labels.push_back(c->Label());
    return labels;
}

// The last argument of DropNode chooses between a move (false) and a copy (true). The whole tree
// is captured as text first, so that undo can be compared with it exactly.
TEST_F(Drops, AMoveGoesWherePasteWouldPutItAndIsOneStep)
{
    const std::string before = TreeState(Main());
    // Onto a brigade: its first child.
    DropNode(Main().Session(), Node("Grey Rifles"), Node("Reserve Brigade"), DropPlace::Into, false);
    EXPECT_EQ(Labels(Node("Reserve Brigade")), std::vector<std::string>({"Grey Rifles"}));
    EXPECT_EQ(Labels(Node("Grey Brigade")),
              std::vector<std::string>({"Colonel Ada Finch", "3rd Foot", "Grey brigade train"}));
    EXPECT_EQ(Main().Session().UndoText(), "Undo Move \"Grey Rifles\"");
    EXPECT_EQ(Main().OobStatus(), "*");
    // A single undo has to bring back both halves of the move, the removal from Grey Brigade and
    // the insertion under Reserve Brigade.
    Main().Session().Undo();
    EXPECT_EQ(TreeState(Main()), before);

    // Between rows of its own parent, down and up: after the target.
    DropNode(Main().Session(), Node("1st Foot"), Node("Red Battery"), DropPlace::After, false);
    EXPECT_EQ(Labels(Node("Red Brigade")),
              std::vector<std::string>({"Colonel Tam Reddick", "2nd Foot", "Red Battery", "1st Foot"}));
    // The leader is the first row, so dropping after it puts 1st Foot at index 1, which is where
    // the sample had it.
    DropNode(Main().Session(), Node("1st Foot"), Node("Colonel Tam Reddick"), DropPlace::After, false);
    EXPECT_EQ(Labels(Node("Red Brigade")),
              std::vector<std::string>({"Colonel Tam Reddick", "1st Foot", "2nd Foot", "Red Battery"}));
    EXPECT_EQ(Main().Session().Tree().Selected(), Node("1st Foot")) << "the moved node is selected";
}

TEST_F(Drops, ACopyLeavesTheNodeAndIsOneStep)
{
    const std::string before = TreeState(Main());
    const std::string brigade = Subtree(Main(), Node("Grey Brigade"));
    DropNode(Main().Session(), Node("Grey Brigade"), Node("2nd Division"), DropPlace::Into, true);
    // The copy is reached through its new parent, because two nodes now carry the label "Grey
    // Brigade".
    ASSERT_EQ(Node("2nd Division")->FirstChild()->Label(), "Grey Brigade");
    EXPECT_EQ(Subtree(Main(), Node("2nd Division")->FirstChild()), brigade);
    EXPECT_EQ(Main().Session().Tree().Selected(), Node("2nd Division")->FirstChild());
    EXPECT_EQ(Main().Session().UndoText(), "Undo Copy \"Grey Brigade\"");
    Main().Session().Undo();
    EXPECT_EQ(TreeState(Main()), before);
}

// Each row is tried three ways: CanDrop must say no, and DropNode must leave the tree alone as a
// move and as a copy. DropNode therefore has to keep the rules itself and may not rely on its
// caller having asked CanDrop first.
TEST_F(Drops, WhatTheRulesRefuseChangesNothing)
{
    struct CCase
    {
        const char* what;
        const char* node;
        const char* target;
        DropPlace place;
    };
    const CCase cases[] = {
        {"into its own subtree", "1st Division", "Red Brigade", DropPlace::Into},
        {"after a node of its own subtree", "1st Division", "1st Foot", DropPlace::After},
        {"into itself", "Red Brigade", "Red Brigade", DropPlace::Into},
        {"into a unit", "2nd Foot", "1st Foot", DropPlace::Into},
        {"a brigade into a brigade", "Grey Brigade", "Red Brigade", DropPlace::Into},
        {"an army, which cannot be marked", "Host of Thessary", "First Army of Aldmark", DropPlace::Into},
        {"a gunboat", "Heron", "Red Brigade", DropPlace::Into},
        {"beside a top-level army", "1st Foot", "First Army of Aldmark", DropPlace::After},
        {"where it already is", "1st Foot", "1st Foot", DropPlace::After},
    };
    // Taken once before the loop, since no row may change anything; a row that did would make the
    // later ones fail as well.
    const std::string before = TreeState(Main());
    for (const CCase& c : cases) {
        EXPECT_FALSE(CanDrop(Main().Session(), Node(c.node), Node(c.target), c.place)) << c.what;
        DropNode(Main().Session(), Node(c.node), Node(c.target), c.place, false);
        DropNode(Main().Session(), Node(c.node), Node(c.target), c.place, true);
        EXPECT_EQ(TreeState(Main()), before) << c.what;
    }
    EXPECT_EQ(Main().OobStatus(), " ");
    // The refused drops must not leave an empty step behind either, or Undo would be offered with
    // nothing to take back.
    EXPECT_FALSE(Main().Session().CanUndo());
}

// Copies 2nd Foot to set the marker, then makes two drops. The first moves a node that has nothing
// to do with the marked one, and the marker survives. The second drags Red Brigade, which contains
// 2nd Foot, and the marker goes although this is a copy and the marked unit stays where it was.
TEST_F(Drops, TheMarkerGoesWhenTheDraggedNodeIsOrHoldsTheMarkedOne)
{
    Select("2nd Foot");
    Run("Edit/Copy");
    DropNode(Main().Session(), Node("Grey Rifles"), Node("Reserve Brigade"), DropPlace::Into, false);
    EXPECT_EQ(Main().Session().MarkerName(), "2nd Foot") << "another node moved";
    DropNode(Main().Session(), Node("Red Brigade"), Node("2nd Division"), DropPlace::Into, true);
    EXPECT_EQ(Main().Session().MarkerName(), "empty") << "a copy of the brigade that holds it";
    EXPECT_EQ(Main().Session().Mark(), MarkMode::None);
}

} // namespace
