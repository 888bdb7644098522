// Delete, copy, cut and paste on the sample order of battle, through the main window's command table.
#include "EditFixture.h"
#include "editing/TreeCommands.h"
#include "editors/EditSupplyDlg.h"
#include "model/Item.h"
#include "model/NameLine.h"
#include "model/OrderOfBattle.h"

#include <functional>

namespace {

using Edit = CEditTest;

// Each row brings the window into a state in which its command must do nothing, runs the command
// and compares everything a user could notice: tree, status, marker, dialogs shown and undo. The
// first field only names the reason in the failure message.
TEST_F(Edit, CommandsWhosePreconditionFailsChangeNothing)
{
    struct Case
    {
        const char* what;
        std::function<void(Edit&)> setUp;
        const char* command;
    };
    const auto select = [](const char* label) { return [label](Edit& t) { t.Select(label); }; };
    // The order matters: Edit/Copy works on the current selection, so the node to mark is selected
    // first and the paste target only afterwards.
    const auto copyThenSelect = [](const char* marked, const char* label) {
        return [marked, label](Edit& t) {
            t.Select(marked);
            t.Run("Edit/Copy");
            t.Select(label);
        };
    };
    // The group rows fail on rank: a brigade may not go under another brigade, nor a division next
    // to a brigade, since that would make it a child of the brigade's parent. The last two rows
    // are at the ends of their sibling lists, where a move has nowhere to go.
    const Case cases[] = {
        {"no selection", select(""), "Edit/Delete/This item"},
        {"no selection", select(""), "Edit/Delete/Child items"},
        {"no selection", select(""), "Edit/Copy"},
        {"no selection", select(""), "Edit/Cut"},
        {"no selection", copyThenSelect("1st Foot", ""), "Edit/Add next/Paste"},
        {"no selection", copyThenSelect("1st Foot", ""), "Edit/Add child/Paste"},
        {"no selection", select(""), "Edit/Add next/Unit"},
        {"no selection", select(""), "Edit/Add child/Unit"},
        {"no selection", select(""), "Edit/Add next/Template"},
        {"no selection", select(""), "Edit/Add child/Template"},
        {"no selection", select(""), "Edit/Save as template"},
        {"no selection", select(""), "Edit/Move up"},
        {"no selection", select(""), "Edit/Move down"},
        {"no children", select("1st Foot"), "Edit/Delete/Child items"},
        {"wrong kind: army", select("First Army of Aldmark"), "Edit/Copy"},
        {"wrong kind: army", select("First Army of Aldmark"), "Edit/Cut"},
        {"wrong kind: gunboat", select("Heron"), "Edit/Copy"},
        {"wrong kind: supply variant", select("Aldmark Depot"), "Edit/Cut"},
        {"wrong kind: army", select("First Army of Aldmark"), "Edit/Save as template"},
        {"wrong kind: gunboat", select("Heron"), "Edit/Save as template"},
        {"wrong kind: unit", select("1st Foot"), "Edit/Add child/Unit"},
        {"wrong kind: leader", select("Colonel Tam Reddick"), "Edit/Add child/Structure"},
        {"wrong kind: unit", select("1st Foot"), "Edit/Add child/Template"},
        {"nothing marked", select("Red Brigade"), "Edit/Add child/Paste"},
        {"nothing marked", select("1st Foot"), "Edit/Add next/Paste"},
        {"group too low: unit under unit", copyThenSelect("2nd Foot", "1st Foot"), "Edit/Add child/Paste"},
        {"group too low: brigade under brigade", copyThenSelect("Red Brigade", "Grey Brigade"),
         "Edit/Add child/Paste"},
        {"group too low: division next to brigade", copyThenSelect("2nd Division", "Red Brigade"),
         "Edit/Add next/Paste"},
        {"top-level node", copyThenSelect("1st Foot", "First Army of Aldmark"), "Edit/Add next/Paste"},
        {"top-level node", select("Host of Thessary"), "Edit/Add next/Unit"},
        {"top-level node", select("Host of Thessary"), "Edit/Add next/Structure"},
        {"top-level node", select("Host of Thessary"), "Edit/Add next/Template"},
        {"first child", select("Marshal Oren Vask"), "Edit/Move up"},
        {"last child", select("Heron"), "Edit/Move down"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", " + c.command);
        // A marker left by an earlier row would give the "nothing marked" rows something to paste.
        main->Session().ClearMarker();
        c.setUp(*this);
        // Captured after the set-up, because selecting and copying may themselves change the
        // tree's state and the marker; just the effect of the command itself is to be compared.
        const std::string before = TreeState(*main);
        const std::string caption = main->Session().MarkerCaption(), name = main->Session().MarkerName();
        const std::size_t shown = port.Shown.size();
        Run(c.command);
        EXPECT_EQ(TreeState(*main), before);
        EXPECT_EQ(main->OobStatus(), " ");
        EXPECT_EQ(main->Session().MarkerCaption(), caption);
        EXPECT_EQ(main->Session().MarkerName(), name);
        EXPECT_EQ(port.Shown.size(), shown) << "nothing is asked";
        // Holds through the whole loop, so neither the set-up copies nor the refused commands may
        // record a step.
        EXPECT_FALSE(main->Session().CanUndo());
    }
}

// With the session closed the tree is empty and the status shows "-" instead of " " or "*". Every
// command listed must cope with that without asking anything.
TEST_F(Edit, NoWorkspaceMeansNothingHappens)
{
    main->Session().Close();
    const std::size_t shown = port.Shown.size();
    for (const char* command : {"Edit/Delete/This item", "Edit/Delete/Child items", "Edit/Copy", "Edit/Cut",
                                "Edit/Add next/Paste", "Edit/Add child/Paste", "Edit/Add next/Unit",
                                "Edit/Add child/Leader", "Edit/Add next/Template", "Edit/Add child/Template",
                                "Edit/Save as template", "Edit/Save to file", "Edit/Undo", "Edit/Redo",
                                "Edit/Move up", "Edit/Move down"}) {
        SCOPED_TRACE(command);
        Run(command);
        EXPECT_TRUE(main->Session().Tree().Empty());
        EXPECT_EQ(main->OobStatus(), "-");
    }
    EXPECT_EQ(port.Shown.size(), shown);
}

// The marker is put on Howlers, a node outside the deleted one, to show that a delete clears it
// even when the marked item is still there. The question is answered No first, which must leave
// the item and the status as they were, and then Yes.
TEST_F(Edit, DeleteAsksThenSelectsAndExpandsTheParentAndClearsTheMarker)
{
    Select("Howlers");
    Run("Edit/Copy");
    EXPECT_EQ(main->Session().MarkerCaption(), "Marked item [Copy]");
    Select("2nd Foot");
    ExpectDelete("2nd Foot", false);
    Run("Edit/Delete/This item");
    EXPECT_NE(FindLabel(main->Session().Tree(), "2nd Foot"), nullptr) << "No keeps the item";
    EXPECT_EQ(main->OobStatus(), " ");

    // Collapsed on purpose: if the brigade were already open, the check for Expanded() below would
    // pass even if the delete did not open it.
    main->Session().SetExpanded(Node("Red Brigade"), false);
    ExpectDelete("2nd Foot");
    Run("Edit/Delete/This item");
    EXPECT_EQ(FindLabel(main->Session().Tree(), "2nd Foot"), nullptr);
    EXPECT_EQ(main->Session().Tree().Selected(), Node("Red Brigade"));
    EXPECT_TRUE(Node("Red Brigade")->Expanded());
    EXPECT_EQ(main->OobStatus(), "*");
    EXPECT_EQ(main->BackupStatus(), "*");
    EXPECT_EQ(main->Session().MarkerCaption(), "Marked item") << "the marker goes whatever was marked";
    EXPECT_EQ(main->Session().MarkerName(), "empty");
    Select("1st Foot");
    // The paste is judged by the text before and after it, since 1st Foot would otherwise be a
    // valid place for a unit such as Howlers.
    const std::string before = Text();
    Run("Edit/Add next/Paste");
    EXPECT_EQ(Text(), before) << "and a paste then does nothing";
}

// Unlike deleting the item itself, which moves the selection to the parent, this removes what lies
// below the node, so the node is still there to stay selected.
TEST_F(Edit, DeleteChildItemsKeepsTheNodeSelected)
{
    Select("Red Brigade");
    ExpectDelete("Red Brigade", true, true);
    Run("Edit/Delete/Child items");
    EXPECT_EQ(Node("Red Brigade")->ChildCount(), 0);
    EXPECT_EQ(main->Session().Tree().Selected(), Node("Red Brigade"));
    EXPECT_EQ(main->OobStatus(), "*");
}

// A top-level node has no parent to take over the selection. Once both armies are gone, Selected()
// must be null rather than point at a deleted node.
TEST_F(Edit, DeletingEveryTopLevelNodeLeavesAnEmptyTreeWithoutSelection)
{
    for (const char* army : {"First Army of Aldmark", "Host of Thessary"}) {
        Select(army);
        ExpectDelete(army);
        Run("Edit/Delete/This item");
    }
    EXPECT_TRUE(main->Session().Tree().Empty());
    EXPECT_EQ(main->Session().Tree().Selected(), nullptr);
    // Run on an empty tree in an open workspace, a different state from the closed session: the
    // commands must cope with a null selection here too.
    for (const char* command : {"Edit/Copy", "Edit/Delete/This item", "Edit/Add next/Paste"})
        Run(command);
    EXPECT_TRUE(main->Session().Tree().Empty());
}

TEST_F(Edit, CopyMarksAndPastesTheSameLinesAgainAndAgain)
{
    Select("1st Foot");
    Run("Edit/Copy");
    EXPECT_EQ(main->Session().MarkerCaption(), "Marked item [Copy]");
    EXPECT_EQ(main->Session().MarkerName(), "1st Foot");
    EXPECT_EQ(main->OobStatus(), " ") << "marking changes nothing";

    // The brigade is selected again in every round because a paste selects the new child. Without
    // that, the second paste would aim at a unit under a unit, which the group rule refuses.
    for (int i = 0; i < 3; ++i) {
        Select("Grey Brigade");
        Run("Edit/Add child/Paste");
    }
    const COobNode* grey = Node("Grey Brigade");
    // The brigade starts with four children: Colonel Ada Finch, 3rd Foot, Grey Rifles and the
    // train. Three pastes make seven.
    ASSERT_EQ(grey->ChildCount(), 7);
    // Add child inserts at the front, so the three copies take indexes 0 to 2 and the latest one,
    // at 0, is the selected node.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Subtree(*main, grey->ChildAt(i)), "U 10 3 LI MK 0 0 1 1st Foot\n");
    EXPECT_EQ(main->Session().Tree().Selected(), grey->ChildAt(0));
    EXPECT_EQ(main->Session().MarkerCaption(), "Marked item [Copy]");
    EXPECT_EQ(main->Session().MarkerName(), "1st Foot");
    EXPECT_EQ(main->OobStatus(), "*");
}

// Cut just marks the node; the paste does the moving. That is why the tree still holds Grey Rifles
// after the cut, and why the marker is cleared after the paste, whereas a copy's marker stays for
// further pastes.
TEST_F(Edit, CutThenPasteNextMovesTheNodeAndClearsTheMarker)
{
    Select("Grey Rifles");
    Run("Edit/Cut");
    EXPECT_EQ(main->Session().MarkerCaption(), "Marked item [Cut]");
    EXPECT_EQ(main->Session().MarkerName(), "Grey Rifles");
    EXPECT_NE(FindLabel(main->Session().Tree(), "Grey Rifles"), nullptr) << "a cut node stays until the paste";

    Select("1st Foot");
    Run("Edit/Add next/Paste");
    const COobNode* red = Node("Red Brigade");
    // Red Brigade holds its leader at index 0 and 1st Foot at 1, so the pasted node comes in at 2,
    // and Grey Brigade drops from four children to three.
    EXPECT_EQ(red->ChildAt(2)->Label(), "Grey Rifles");
    EXPECT_EQ(main->Session().Tree().Selected(), red->ChildAt(2));
    EXPECT_EQ(Node("Grey Brigade")->ChildCount(), 3);
    EXPECT_EQ(main->Session().MarkerCaption(), "Marked item");
    EXPECT_EQ(main->Session().MarkerName(), "empty");
}

// Here the marked node is also the paste target. The result looks unchanged, with four children
// and Grey Rifles still at index 2, but the node at that place is a new one, and the selection
// must be on it and not on the node that was removed.
TEST_F(Edit, CutNodePastedNextToItselfSelectsTheCopy)
{
    Select("Grey Rifles");
    Run("Edit/Cut");
    Run("Edit/Add next/Paste");
    const COobNode* grey = Node("Grey Brigade");
    ASSERT_EQ(grey->ChildCount(), 4);
    EXPECT_EQ(grey->ChildAt(2)->Label(), "Grey Rifles");
    EXPECT_EQ(main->Session().Tree().Selected(), grey->ChildAt(2));
}

// The marker must hold the item's content from the moment of the copy, not look it up through the
// node when pasting.
TEST_F(Edit, PasteUsesTheItemsAsTheyWereAtCopyTime)
{
    Select("1st Foot");
    Run("Edit/Copy");
    // The changed item is a clone put in place of the old one, built by a lambda that is called on
    // the spot. The label follows the new name, which is why the next Select finds "Renamed Foot".
    main->Session().ReplaceItemStep(Node("1st Foot"), [&] {
        auto item = Node("1st Foot")->Item()->Clone();
        item->name = "Renamed Foot";
        return item;
    }(), "Edit");
    Select("Renamed Foot");
    Run("Edit/Add next/Paste");
    // Index 2 is the place right after the renamed unit at 1, and the pasted unit carries the old
    // name.
    EXPECT_EQ(Node("Red Brigade")->ChildAt(2)->Label(), "1st Foot");
}

// The same rule for a whole subtree: what is pasted must match the text taken before the copy,
// whatever is added, moved or renamed inside the brigade afterwards.
TEST_F(Edit, ChangesInsideTheMarkedSubtreeAfterTheCopyAreNotPasted)
{
    const std::string red = Subtree(*main, Node("Red Brigade"));
    Select("Red Brigade");
    Run("Edit/Copy");
    // A copy pasted into the marked brigade's own division, then changes inside the brigade itself.
    Select("1st Division");
    Run("Edit/Add child/Paste");
    Select("Red Brigade");
    ExpectChooser("Supply train");
    ExpectEditorCancel(CEditSupplyDlg::Id);
    Run("Edit/Add child/Supply");
    Select("1st Foot");
    Run("Edit/Move down");
    RenameItem(main->Session(), port, Node("2nd Foot"), "Second Foot");
    const std::string changed = Subtree(*main, Node("Red Brigade"));
    // Guards the test itself: if the edits had left the brigade's text as it was, the comparison
    // with the old text below would prove nothing.
    ASSERT_NE(changed, red);
    Select("2nd Division");
    Run("Edit/Add child/Paste");
    EXPECT_EQ(Subtree(*main, Node("2nd Division")->FirstChild()), red);
    // Takes back the latest paste, the rename and the move, in that order. The marker's content
    // must not follow the undo any more than it followed the edits.
    for (int i = 0; i < 3; ++i)
        Run("Edit/Undo");
    Select("2nd Division");
    Run("Edit/Add child/Paste");
    EXPECT_EQ(Subtree(*main, Node("2nd Division")->FirstChild()), red) << "undo does not change it either";
}

TEST_F(Edit, APasteTakesNamesAsLabelsAndTypeIconsAsPicturesAndIsClosed)
{
    {
        // Makes the tree differ from its items: one label is no longer the item's name, and one
        // picture is not the one for its type. The braces end the step before the commands below
        // run.
        CSessionStep relabel(main->Session(), "Relabel");
        relabel.SetLabel(Node("1st Foot"), "Shown otherwise");
        relabel.SetImage(Node("Red Battery"), 3);
        main->Session().SetExpanded(Node("Red Brigade"), true);
    }
    Select("Red Brigade");
    Run("Edit/Copy");
    Select("2nd Division");
    Run("Edit/Add child/Paste");
    const COobNode* copy = Node("2nd Division")->FirstChild();
    // The source brigade was expanded above, so a copy that took over the state of its source
    // would be open.
    EXPECT_FALSE(copy->Expanded());
    EXPECT_EQ(copy->ChildAt(1)->Label(), "1st Foot");
    // Index 3 is Red Battery, after the leader and two units. It was given picture 3 above, and
    // its copy is back to 12, the one for its type.
    EXPECT_EQ(copy->ChildAt(3)->Image(), 12);
}

// The allowed counterpart of the refused brigade-under-brigade row in the table: a division has
// the greater group, so it takes the brigade, as its first child and with all its content.
TEST_F(Edit, GroupRuleLetsAStructureGoOnlyUnderAGreaterGroup)
{
    Select("Red Brigade");
    Run("Edit/Copy");
    Select("2nd Division");
    Run("Edit/Add child/Paste");
    const COobNode* second = Node("2nd Division");
    ASSERT_EQ(second->ChildCount(), 3);
    EXPECT_EQ(second->FirstChild()->Label(), "Red Brigade");
    EXPECT_EQ(Subtree(*main, second->FirstChild()), Subtree(*main, Node("Red Brigade")));
    EXPECT_EQ(main->Session().Tree().Selected(), second->FirstChild());
}

TEST_F(Edit, AStructureThatEndsTheTreePastesLikeAnyOther)
{
    // Both nodes come after Hill Corps in the tree; with them gone the corps is the last thing in
    // it.
    for (const char* last : {"Mudskipper", "Thessary Depot"}) {
        Select(last);
        ExpectDelete(last);
        Run("Edit/Delete/This item");
    }
    const COobNode* corps = Node("Hill Corps");
    ASSERT_TRUE(EndsTree(corps));
    // At the end of the tree the closing lines of the open blocks are not written, so this text
    // lacks them. Pasted at the front of the first army the corps is followed by other nodes, and
    // its three open blocks need their End lines, indented by three, two and one tabs.
    const std::string corpsText = Subtree(*main, corps);
    Select("Hill Corps");
    Run("Edit/Copy");
    Select("First Army of Aldmark");
    Run("Edit/Add child/Paste");
    EXPECT_EQ(Subtree(*main, Node("First Army of Aldmark")->FirstChild()), corpsText + "\t\t\tEnd\n\t\tEnd\n\tEnd\n")
        << "the same items, and now the blocks close before what follows";
}

TEST_F(Edit, AUnitPastedUnderALeaderSavesAndReadsBackAsTheSameTree)
{
    // The leader's key has a greater group than the unit's, so the group rule lets the unit go under it (Add child
    // > Unit is for formations only). The leader's line is then followed by a block of its own.
    Select("1st Foot");
    Run("Edit/Copy");
    Select("Colonel Tam Reddick");
    Run("Edit/Add child/Paste");
    const COobNode* leader = Node("Colonel Tam Reddick");
    ASSERT_EQ(leader->ChildCount(), 1);
    EXPECT_EQ(leader->FirstChild()->Label(), "1st Foot");
    EXPECT_EQ(Subtree(*main, leader),
              "L 1 3 0 Colonel Tam Reddick\n\tBegin\n\tU 10 3 LI MK 0 0 1 1st Foot\n\tEnd\n");
    // The point of the test is the round trip: the tree is captured, saved, loaded and compared,
    // so the leader's own block must be read back as children of the leader and not as siblings.
    const std::string pasted = TreeState(*main);
    port.ExpectQuestion("Do you want to save your files?", "Save", true);
    Run("File/Save");
    const std::string saved = ReadWholeFile(Data("varnet.oob"));
    LoadSample();
    EXPECT_EQ(TreeState(*main), pasted);
    port.ExpectQuestion("Do you want to save your files?", "Save", true);
    // Nothing has been edited since the load, so the tree is marked as changed to give the second
    // save something to write. The file must come out the same to the byte.
    main->Session().MarkChanged();
    Run("File/Save");
    EXPECT_EQ(ReadWholeFile(Data("varnet.oob")), saved);
}

TEST_F(Edit, APasteThatWouldNestDeeperThanAFileHoldsIsRefused)
{
    // Blocks nest at most nine levels deep in a file: an item pasted below the ninth would read back elsewhere.
    WriteWholeFile(Data("varnet.oob"),
                   "3\nA Army\n\tBegin\n\tC Second corps\n\t\tBegin\n\t\tEnd\n\tC Corps\n\t\tBegin\n\t\tD Div\n"
                   "\t\t\tBegin\n\t\t\tB B4\n\t\t\t\tBegin\n\t\t\t\tB B5\n\t\t\t\t\tBegin\n\t\t\t\t\tB B6\n"
                   "\t\t\t\t\t\tBegin\n\t\t\t\t\t\tB B7\n\t\t\t\t\t\t\tBegin\n\t\t\t\t\t\t\tB B8\n"
                   "\t\t\t\t\t\t\t\tBegin\n\t\t\t\t\t\t\t\tL 1 3 0 Deep leader\n"
                   "\t\t\t\t\t\t\t\tU 10 3 LI MK 0 0 1 Deep foot\n");
    LoadSample();
    // Levels count from 1 at the army: both corps are at 2, Div at 3, B4 to B8 at 4 to 8, and the
    // leader and the unit at 9.
    ASSERT_EQ(Node("Deep leader")->Depth(), 9);
    struct Case
    {
        const char* marked;
        const char* selected;
        bool pasted;
    };
    // Deep foot under Deep leader would be at level 10 and is refused; under B8 it is at 9 and
    // fits. Div reaches six levels below itself, so under Second corps it starts at 3 and ends at
    // 9. B4 under B8 would start at 9 and end at 14.
    const Case cases[] = {
        {"Deep foot", "Deep leader", false},
        {"Deep foot", "B8", true},
        {"Div", "Second corps", true}, // its deepest item lands at the ninth level again
        {"B4", "B8", false},           // refused by the group rule as well
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.marked) + " under " + c.selected);
        Select(c.marked);
        Run("Edit/Copy");
        Select(c.selected);
        const int children = Node(c.selected)->ChildCount();
        // The command's enabled state and its effect are checked against the same expected value,
        // so the menu cannot offer a paste that is then refused, or the other way round.
        EXPECT_EQ(main->Enabled(*FindCommand("Edit/Add child/Paste")), c.pasted);
        Run("Edit/Add child/Paste");
        EXPECT_EQ(Node(c.selected)->ChildCount(), children + (c.pasted ? 1 : 0));
    }
    const std::string pasted = TreeState(*main);
    port.ExpectQuestion("Do you want to save your files?", "Save", true);
    Run("File/Save");
    LoadSample();
    // Shows that the limit is set right: everything that was let in up to the ninth level comes
    // back from the file in the same place.
    EXPECT_EQ(TreeState(*main), pasted);
}

// Moving a node into its own subtree would remove the target together with the node. The group
// rule normally prevents this, because what lies below a node has a lower group, but a file can
// nest things the other way round, so the paste needs a check of its own.
TEST_F(Edit, ACutNodeIsNeverPastedIntoItsOwnSubtree)
{
    // A loaded file may nest a corps under a brigade; the group rule then lets the corps take the brigade.
    WriteWholeFile(Data("varnet.oob"), "3\nA Army\n\tBegin\n\tB Outer Brigade\n\t\tBegin\n\t\tC Inner Corps\n"
                                       "\t\t\tBegin\n\t\t\tEnd\n\t\tU 10 3 LI MK 0 0 1 Foot\n\t\tEnd\n\tEnd\n");
    LoadSample();
    Select("Outer Brigade");
    Run("Edit/Cut");
    Select("Inner Corps");
    const std::string before = TreeState(*main);
    Run("Edit/Add child/Paste");
    EXPECT_EQ(TreeState(*main), before);
    EXPECT_EQ(main->Session().MarkerCaption(), "Marked item [Cut]") << "refused like any other paste";
    // The selections and the cut are not steps, and neither is the refused paste, so the freshly
    // loaded session still has nothing to undo.
    EXPECT_FALSE(main->Session().CanUndo());

    Select("Outer Brigade");
    // Same nodes and same target, but marked as a copy: the original stays, so the target is not
    // lost and the paste goes through.
    Run("Edit/Copy");
    Select("Inner Corps");
    Run("Edit/Add child/Paste");
    EXPECT_EQ(Node("Inner Corps")->FirstChild()->Label(), "Outer Brigade") << "a copy may go there";
}

TEST_F(Edit, RenameTakesTheTextAsTheNameAndKeepsTheLineWhole)
{
    struct Case
    {
        std::string typed;
        std::string name;
    };
    // Each line break becomes one blank, and "\r\n" counts as a single break, so "Second\r\nFoot"
    // does not end up with two blanks in the name.
    const Case cases[] = {
        {"Second Foot", "Second Foot"},
        {"", ""},
        // A pasted line break would split the item's line and the rest would be read as lines of their own.
        {"Second\nEnd\nFoot", "Second End Foot"},
        {"Second\r\nFoot", "Second Foot"},
    };
    for (const Case& c : cases) {
        // The unit is found as the sibling after 1st Foot, since its own label is different after
        // every case.
        RenameItem(main->Session(), port, Node("1st Foot")->NextSibling(), c.typed);
        const COobNode* node = Node("1st Foot")->NextSibling();
        EXPECT_EQ(node->Item()->name, c.name) << c.name;
        EXPECT_EQ(node->Label(), c.name);
        // The fields before the name must come through untouched, with an empty name too: the line
        // then simply ends in the blank that follows the last number.
        EXPECT_EQ(Subtree(*main, node), "U 8 5 LI RF 1 0 2 " + c.name + "\n");
    }
}

TEST_F(Edit, ARenameIsStoredAsTheFileReadsItBackAndSavesTheSameTwice)
{
    // Reading tidies a line's blanks: the name and the label take that form at once.
    RenameItem(main->Session(), port, Node("First Army of Aldmark"), "Two  Blanks  Army");
    // Leading and trailing blanks go, and the run of blank, tab and blank in the middle becomes
    // one blank, which gives "First Foot".
    RenameItem(main->Session(), port, Node("1st Foot"), "  First \t Foot  ");
    EXPECT_NE(Node("Two Blanks Army"), nullptr);
    EXPECT_EQ(Node("Two Blanks Army")->Item()->name, "Two Blanks Army");
    EXPECT_EQ(Node("First Foot")->Item()->name, "First Foot");
    const std::string renamed = TreeState(*main);
    port.ExpectQuestion("Do you want to save your files?", "Save", true);
    Run("File/Save");
    const std::string saved = ReadWholeFile(Data("varnet.oob"));
    LoadSample();
    // If the name were kept as typed, the tree in memory and the tree read back would differ here.
    EXPECT_EQ(TreeState(*main), renamed);
    EXPECT_TRUE(port.Done());
    // Renaming there and back gives the session a change to save while leaving the content as it
    // was, so the second file can be compared with the first.
    RenameItem(main->Session(), port, Node("Two Blanks Army"), "Other");
    RenameItem(main->Session(), port, Node("Other"), "Two Blanks Army");
    port.ExpectQuestion("Do you want to save your files?", "Save", true);
    Run("File/Save");
    EXPECT_EQ(ReadWholeFile(Data("varnet.oob")), saved);
}

TEST_F(Edit, ARenameLongerThanItsLineHoldsIsCutVisibly)
{
    // A leader four levels deep: four tabs and "L 1 3 0 " before the name leave it 242 of a line's 254 characters.
    const COobNode* leader = Node("Colonel Tam Reddick");
    ASSERT_EQ(leader->Depth(), 5);
    const std::size_t room = 254 - 4 - 8;
    // The old name has 19 characters, so 319 are typed and 242 are kept: the name and 223 of the
    // x's.
    const std::string typed = leader->Item()->name + std::string(300, 'x');
    const std::string kept = typed.substr(0, room);
    // The error has to be announced to the port before the rename, as it is shown during that
    // call. Its text is built from the shortened name, so the user sees what was kept.
    port.ExpectError(NameCutText(kept));
    RenameItem(main->Session(), port, leader, typed);
    EXPECT_TRUE(port.Done());
    EXPECT_EQ(leader->Item()->name, kept);
    EXPECT_EQ(leader->Label(), kept) << "the tree shows what the file will hold";

    const std::string renamed = TreeState(*main);
    port.ExpectQuestion("Do you want to save your files?", "Save", true);
    Run("File/Save");
    LoadSample();
    // A limit set too high would show up here: the line would be longer than a file line holds,
    // and the name would read back different.
    EXPECT_EQ(TreeState(*main), renamed);

    // Typing past the room again keeps the name as it is, and says so.
    port.ExpectError(NameCutText(kept));
    // 244 characters are cut to the same 242 the name already has. The message still appears,
    // because typed text was lost, but no step is recorded, because the item stays as it was.
    RenameItem(main->Session(), port, Node(kept), kept + "yz");
    EXPECT_TRUE(port.Done());
    EXPECT_FALSE(main->Session().CanUndo()) << "nothing changed";
}

TEST_F(Edit, AnArmyOrStructureRenamedBlankKeepsItsNameOtherKindsTakeAnEmptyOne)
{
    // A formation's line is its key and name alone: "B " would be skipped when read back and its units would
    // move up into the division. Other kinds keep their lines whole with an empty name. (The sample's keys end
    // in a blank, so a one-character name still makes a line that reads back.)
    struct Case
    {
        const char* label;
        bool formation;
    };
    const Case cases[] = {
        {"First Army of Aldmark", true}, {"I Corps", true},         {"2nd Division", true},
        {"Horse Brigade", true},         {"Reserve Brigade", true}, {"Blue Dragoons", false},
        {"Colonel Ada Finch", false},    {"Old Maun", false},       {"Mule train", false},
        {"Aldmark Depot", false},        {"Swift", false},          {"Heron", false},
    };
    for (const Case& c : cases) {
        // Four texts that tidy down to nothing and one that is just long enough to be a name.
        for (const std::string text : {"", " ", " \t ", "\r\n", "1"}) {
            SCOPED_TRACE(std::string(c.label) + " renamed \"" + text + "\"");
            const bool blank = text != "1";
            const COobNode* node = Node(c.label);
            ASSERT_NE(node, nullptr);
            const std::string before = TreeState(*main);
            RenameItem(main->Session(), port, node, text);
            // For a formation the blank rename is dropped as a whole: name, tree, undo and status
            // are as before, and the node is still found under its old label for the next text.
            if (c.formation && blank) {
                EXPECT_EQ(TreeState(*main), before);
                EXPECT_EQ(node->Item()->name, c.label);
                EXPECT_FALSE(main->Session().CanUndo()) << "no step was taken";
                EXPECT_EQ(main->OobStatus(), " ");
                continue;
            }
            const std::string name = blank ? "" : text; // a name of blanks reads back empty
            EXPECT_EQ(node->Item()->name, name);
            EXPECT_EQ(node->Label(), name);
            // Needed for what follows: Node(c.label) finds the item again under its old name, and
            // the next formation's checks for an empty undo list and an unchanged status start
            // from a clean session.
            main->Session().Undo();
            EXPECT_EQ(TreeState(*main), before);
        }
    }
}

// Takes one item of each kind in the sample and tries to blank them all in the same tree.
// Formations keep their names and the rest become empty; after saving and loading, the tree must
// show the same mixture with no item lost or moved.
TEST_F(Edit, EveryKindRenamedBlankSurvivesSaveAndLoad)
{
    const char* labels[] = {"First Army of Aldmark", "Hill Corps",  "2nd Division",   "Horse Brigade",
                            "Reserve Brigade",       "Red Battery", "Brigadier Pell Anhorn", "Tarn of the High Passes",
                            "Grey brigade train",    "Thessary Depot", "Swift",       "Mudskipper"};
    for (const char* blank : {"", " \t "}) {
        // The save at the end of the round overwrites the file, so the second round needs the
        // samples put back before the old labels can be found again.
        StageSamples();
        LoadSample();
        // Several nodes end up with an empty label, which does no harm here, as each one is looked
        // up by its original name before it is renamed.
        for (const char* label : labels)
            RenameItem(main->Session(), port, Node(label), blank);
        const std::string renamed = TreeState(*main);
        port.ExpectQuestion("Do you want to save your files?", "Save", true);
        Run("File/Save");
        LoadSample();
        EXPECT_EQ(TreeState(*main), renamed) << "renamed \"" << blank << "\"";
        const std::string saved = ReadWholeFile(Data("varnet.oob"));
        // Text() holds the tree without the file's first line, so that line is put in front before
        // comparing with the whole file.
        EXPECT_EQ("3\n" + Text(), saved) << "a second save would write the same";
    }
}

} // namespace
