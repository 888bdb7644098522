// Edit > Undo and Edit > Redo: every change of the tree is one step that goes back and forth exactly.
#include "EditFixture.h"
#include "catalogue/Catalogue.h"
#include "editing/SelectTemplateDlg.h"
#include "editing/TreeCommands.h"
#include "editors/EditLeaderDlg.h"
#include "editors/EditShipDlg.h"
#include "editors/EditSupplyDlg.h"
#include "editors/EditUnitDlg.h"
#include "model/Item.h"

#include <functional>
#include <random>

namespace {

using Undo = CEditTest;

// What a step has to bring back exactly: the tree as text and the selected node. The node is
// compared by address, so undo has to select the very same object again and not an equal copy of
// it.
struct CState
{
    std::string tree;
    const COobNode* selected;
    bool operator==(const CState&) const = default;
};

// gtest finds this by argument-dependent lookup, so a failed comparison prints the tree. The
// selection is printed as an address and is not followed, so a recorded state may outlive its
// node.
std::ostream& operator<<(std::ostream& out, const CState& s)
{
    return out << s.tree << "selected " << s.selected;
}

CState StateOf(const CMainDlg& main)
{
    return {TreeState(main), main.Session().Tree().Selected()};
}

// Each case runs on a freshly loaded sample as do, undo, redo, undo, and compares the whole state
// after each move. A case passes only if its command records exactly one step, because one undo
// must leave nothing to undo.
TEST_F(Undo, EveryStepKindGoesBackAndForthExactly)
{
    struct Case
    {
        const char* step; // the Undo entry's text
        // Runs before the first state is recorded, so selecting and marking belong to the starting
        // state and not to the step under test.
        std::function<void(Undo&)> setUp;
        std::function<void(Undo&)> run;
    };
    // These helpers capture bare pointers by value. That holds because they are given string
    // literals, which live as long as the program.
    const auto select = [](const char* label) { return [label](Undo& t) { t.Select(label); }; };
    // Marks one item, then selects the place for the paste. Copy and Cut happen in the set-up, so
    // the check that nothing is left to undo also proves that marking records no step of its own.
    const auto mark = [](const char* label, const char* command, const char* then) {
        return [=](Undo& t) {
            t.Select(label);
            t.Run(command);
            t.Select(then);
        };
    };
    const auto run = [](const char* command) { return [command](Undo& t) { t.Run(command); }; };
    const Case cases[] = {
        {"Undo Delete \"2nd Foot\"", select("2nd Foot"),
         [](Undo& t) {
             t.ExpectDelete("2nd Foot");
             t.Run("Edit/Delete/This item");
         }},
        {"Undo Delete \"Host of Thessary\"", select("Host of Thessary"),
         [](Undo& t) {
             t.ExpectDelete("Host of Thessary");
             t.Run("Edit/Delete/This item");
         }},
        {"Undo Delete child items of \"1st Division\"", select("1st Division"),
         [](Undo& t) {
             t.ExpectDelete("1st Division", true, true);
             t.Run("Edit/Delete/Child items");
         }},
        {"Undo Paste", mark("Red Brigade", "Edit/Copy", "2nd Division"), run("Edit/Add child/Paste")},
        {"Undo Paste", mark("Grey Rifles", "Edit/Cut", "1st Foot"), run("Edit/Add next/Paste")},
        {"Undo Paste", mark("Pike Brigade", "Edit/Cut", "Horse Brigade"), run("Edit/Add next/Paste")},
        {"Undo Add \"New Dragoons\"", select("Red Brigade"),
         [](Undo& t) {
             t.ExpectChooser("Dragoons");
             // The editor opens on the item just added. Cancelling it does not take the item back:
             // the case still expects the add to be a step.
             t.ExpectEditorCancel(CEditUnitDlg::Id);
             t.Run("Edit/Add child/Unit");
         }},
        {"Undo Add \"New Colonel\"", select("1st Foot"),
         [](Undo& t) {
             t.ExpectChooser("Colonel");
             t.ExpectEditorCancel(CEditLeaderDlg::Id);
             t.Run("Edit/Add next/Leader");
         }},
        {"Undo Add \"New Supply train\"", select("Red Brigade"),
         [](Undo& t) {
             t.ExpectChooser("Supply train");
             t.ExpectEditorCancel(CEditSupplyDlg::Id);
             t.Run("Edit/Add child/Supply");
         }},
        {"Undo Add \"New Division\"", select("I Corps"),
         [](Undo& t) {
             // Unlike the unit, leader, supply and ship cases, no editor is scripted after the
             // chooser here.
             t.ExpectChooser("Division");
             t.Run("Edit/Add child/Structure");
         }},
        {"Undo Add \"New Frigate\"", select("Swift"),
         [](Undo& t) {
             t.ExpectChooser("Frigate");
             t.ExpectEditorCancel(CEditShipDlg::Id);
             t.Run("Edit/Add next/Ship");
         }},
        {"Undo Add template \"Aldmark line brigade\"", select("2nd Division"),
         [](Undo& t) {
             t.Port().ExpectDialog<CSelectTemplateDlg>([](CSelectTemplateDlg& d) { d.OnAccept(); });
             t.Run("Edit/Add child/Template");
         }},
        {"Undo Rename \"1st Foot\"", select("1st Foot"),
         [](Undo& t) { RenameItem(t.Main().Session(), t.Port(), t.Node("1st Foot"), "First Foot"); }},
        {"Undo Move up \"Grey Brigade\"", select("Grey Brigade"), run("Edit/Move up")},
        {"Undo Move down \"Marshal Oren Vask\"", select("Marshal Oren Vask"), run("Edit/Move down")},
        {"Undo Edit \"Swift\"", select("Swift"),
         [](Undo& t) {
             // The edit is made on a clone and handed over by move, so the item in the tree
             // changes only through the step.
             auto item = t.Node("Swift")->Item()->Clone();
             item->name = "Swifter";
             t.Main().Session().ReplaceItemStep(t.Node("Swift"), std::move(item), "Edit \"Swift\"");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // Reloading gives each case an empty history, on which the check for a single step below
        // depends.
        LoadSample();
        // Expanded states must come back as they were, whatever they were.
        main->Session().SetExpanded(Node("1st Division"), false);
        main->Session().SetExpanded(Node("Red Brigade"), false);
        c.setUp(*this);
        const CState before = StateOf(*main);
        c.run(*this);
        const CState after = StateOf(*main);
        // Without this a command that did nothing would pass the comparisons that follow, since
        // all states would be equal.
        ASSERT_NE(after.tree, before.tree);
        EXPECT_EQ(main->Session().UndoText(), c.step);
        EXPECT_EQ(main->OobStatus(), "*");
        EXPECT_EQ(main->BackupStatus(), "*");

        Run("Edit/Undo");
        EXPECT_EQ(StateOf(*main), before);
        EXPECT_EQ(main->OobStatus(), " ") << "back where the file was loaded";
        // The redo text is the undo text with its first four letters exchanged: "Undo Paste" loses
        // "Undo" and becomes "Redo Paste".
        EXPECT_EQ(main->Session().RedoText(), "Redo" + std::string(c.step).substr(4));
        EXPECT_FALSE(main->Session().CanUndo());

        Run("Edit/Redo");
        EXPECT_EQ(StateOf(*main), after);
        EXPECT_EQ(main->OobStatus(), "*");
        Run("Edit/Undo");
        EXPECT_EQ(StateOf(*main), before) << "a second round trip";
        // Stops the test if a scripted answer was not used, so that it cannot be taken by the next
        // case.
        ASSERT_TRUE(port.Done());
    }
}

// The status depends on which state the tree is in, not on whether something was done since the
// save. With the save after one move, a second move shows "*", one undo shows " " again, and one
// more undo shows "*" because the tree is now older than the file.
TEST_F(Undo, StatusFollowsTheRevisionOfTheLastSaveAndBackup)
{
    Select("1st Foot");
    Run("Edit/Move down");
    // What File > Save and Options > Backup > Save OOB record once their files are written.
    main->Session().MarkSaved();
    EXPECT_EQ(main->OobStatus(), " ");
    main->Session().MarkBackedUp();
    EXPECT_EQ(main->BackupStatus(), " ");
    Run("Edit/Move down");
    EXPECT_EQ(main->OobStatus(), "*");
    Run("Edit/Undo");
    EXPECT_EQ(main->OobStatus(), " ");
    EXPECT_EQ(main->BackupStatus(), " ");
    Run("Edit/Undo");
    EXPECT_EQ(main->OobStatus(), "*") << "before the save";
    EXPECT_EQ(main->BackupStatus(), "*");
    Run("Edit/Redo");
    EXPECT_EQ(main->OobStatus(), " ");
    Run("Edit/Redo");
    // Two undos from the second move lead back to the loaded state, so the saved state is now
    // among the undone ones.
    Run("Edit/Undo");
    Run("Edit/Undo");
    Select("Red Battery");
    // The tree is again one step from the loaded state, just as the saved one was. The "*"
    // expected below shows that states are told apart by identity and not by the number of steps.
    Run("Edit/Move up");
    EXPECT_FALSE(main->Session().CanRedo()) << "a new step drops the undone ones";
    EXPECT_EQ(main->OobStatus(), "*") << "a new state, saved nowhere";
    EXPECT_EQ(main->Session().RedoText(), "Redo");
}

TEST_F(Undo, RedoAsksNothingAgainAndCatalogueEntriesStay)
{
    // A template whose line names a weapon the catalogue lacks: reading it warns and adds the weapon.
    WriteWholeFile(Data("templates.oob"), "B Odd Brigade\n\tBegin\n\tU 10 3 LI ZZ 0 0 1 Odd Foot\n\tEnd\n</T>\n");
    Select("2nd Division");
    port.ExpectDialog<CSelectTemplateDlg>([](CSelectTemplateDlg& d) { d.OnAccept(); });
    port.ExpectWarning("Entry : U 10 3 LI ZZ 0 0 1 Odd Foot\nUknown weapon type : [ZZ] for unit type [LI]");
    Run("Edit/Add child/Template");
    ASSERT_TRUE(port.Done());
    // The address is kept to show after the redo that the same node came back and not a newly read
    // one.
    const COobNode* odd = Node("Odd Foot");
    const CWeaponEntry* added = odd->Item()->weapon;
    Run("Edit/Undo");
    EXPECT_EQ(FindLabel(main->Session().Tree(), "Odd Foot"), nullptr);
    // The entry must keep its address too, because the undone item still points to it and returns
    // with the redo.
    EXPECT_EQ(main->Session().Catalogue()->types.First()->data->weapons.First()->data.get(), added)
        << "the weapon the line added stays";
    const std::size_t shown = port.Shown.size();
    Run("Edit/Redo");
    EXPECT_EQ(port.Shown.size(), shown) << "the kept items come back; nothing is read again";
    EXPECT_EQ(Node("Odd Foot"), odd);
}

TEST_F(Undo, LoadingAndRestoringClearTheHistory)
{
    Select("1st Foot");
    Run("Edit/Move down");
    ASSERT_TRUE(main->Session().CanUndo());
    main->Session().Reload(Data("varnet.oob"));
    EXPECT_FALSE(main->Session().CanUndo());

    Select("1st Foot");
    Run("Edit/Move down");
    // The move above is unsaved, so the save offer comes between the first question and the file
    // dialog.
    port.ExpectQuestion("Do you want to load an existing workspace?", "Load", true);
    port.ExpectQuestion("Do you want to save your files?", "Save", false);
    port.ExpectOpenFile(Data("varnet.txt"), WorkspaceRequest(false));
    ExpectPropsAccept();
    LoadWorkspace(main->Session(), port, main->Recent);
    ASSERT_TRUE(port.Done());
    EXPECT_FALSE(main->Session().CanUndo());
    EXPECT_EQ(main->Session().UndoText(), "Undo");
}

// Up and down alternate, so the text repeats after every two moves and could match the start even
// if an even number of the oldest steps were lost. The blank status is what proves that the loaded
// state itself was reached.
TEST_F(Undo, HoldsAtLeastAHundredSteps)
{
    const std::string start = Text();
    Select("Red Battery");
    for (int i = 0; i < 150; ++i)
        Run(i % 2 ? "Edit/Move down" : "Edit/Move up");
    for (int i = 0; i < 150; ++i)
        Run("Edit/Undo");
    EXPECT_EQ(Text(), start);
    EXPECT_EQ(main->OobStatus(), " ");
}

// Random edits, undos and redos keep the tree's text equal to the text recorded for each state.
TEST_F(Undo, RandomSequencesMatchTheRecordedStates)
{
    // The fixed seed, used with plain remainders instead of a library distribution, gives the same
    // numbers with every standard library, so a failing sequence can be repeated.
    std::mt19937 random(20261218);
    for (int sequence = 0; sequence < 100; ++sequence) {
        SCOPED_TRACE("sequence " + std::to_string(sequence));
        LoadSample();
        // states[i] is the text after i steps and at is the current position. The tree must always
        // read as states[at], and everything behind at can be redone.
        std::vector<std::string> states{Text()};
        std::size_t at = 0;
        for (int move = 0; move < 12; ++move) {
            // Collected anew for each move, since earlier edits may have removed nodes.
            std::vector<const COobNode*> nodes;
            WalkSubtree(main->Session().Tree().Root(), [&](const COobNode* n, int) { nodes.push_back(n); });
            const auto pick = [&]() -> const COobNode* {
                return nodes.empty() ? nullptr : nodes[random() % nodes.size()];
            };
            // 0 undoes and 1 redoes. When there is nothing to undo or redo, these two values fall
            // through to the default case and rename instead.
            const int what = static_cast<int>(random() % 9);
            if (what == 0 && at > 0) {
                Run("Edit/Undo");
                --at;
            } else if (what == 1 && at + 1 < states.size()) {
                Run("Edit/Redo");
                ++at;
            } else {
                const std::uint64_t before = main->Session().Revision();
                const COobNode* node = pick();

                main->Session().Select(node);
                switch (what) {
                case 2:
                    if (node) {
                        ExpectDelete(node->Item()->name);
                        Run("Edit/Delete/This item");
                    }
                    break;
                case 3:
                case 4:
                    Run(random() % 2 ? "Edit/Copy" : "Edit/Cut");
                    // The target may be the marked node itself, so pasting an item onto or beside
                    // itself is covered.
                    main->Session().Select(pick());

                    Run(what == 3 ? "Edit/Add next/Paste" : "Edit/Add child/Paste");
                    break;
                case 5:
                    Run(random() % 2 ? "Edit/Move up" : "Edit/Move down");
                    break;
                case 6:
                    if (node && node->Item()->IsFormation()) {
                        ExpectChooser("");
                        Run("Edit/Add child/Supply");
                    }
                    break;
                default:
                    if (node)
                        RenameItem(main->Session(), port, node, "R" + std::to_string(move));
                    break;
                }
                // A cut node pasted right after itself changes nothing visible, and is still a step.
                if (main->Session().Revision() != before) {
                    // A new step drops the undone states: at position 3 of 6 states, four are
                    // kept, the new one is added as the fifth, and at becomes 4.
                    states.resize(at + 1);
                    states.push_back(Text());
                    ++at;
                }
            }
            ASSERT_EQ(Text(), states[at]) << "after move " << move << " what " << what;
            ASSERT_EQ(main->Session().CanUndo(), at > 0) << "after move " << move << " what " << what;
            ASSERT_EQ(main->OobStatus(), at == 0 ? " " : "*");
        }
        // Unwinds whatever the random moves left, checking every state on the way back to the
        // loaded one.
        while (at > 0) {
            Run("Edit/Undo");
            --at;
            ASSERT_EQ(Text(), states[at]) << "final undo to " << at << " of " << states.size();
        }
        ASSERT_EQ(Text(), states[0]);
        ASSERT_TRUE(port.Done());
    }
}

} // namespace
