// The session's history itself: its bound, nested steps, empty steps, changes made outside any step, and moves
// that join one step.
#include "EditFixture.h"
#include "session/History.h"

#include <functional>

namespace {

using History = CEditTest;

// The test makes 50 moves more than the history holds, then undoes all it can. Capacity steps come
// back, and the 50 oldest moves stay applied.
TEST_F(History, KeepsItsNewestStepsUpToItsCapacity)
{
    const std::string start = Text();
    // Two neighbours take turns moving up, so that no move joins the one before (as moves of one node do).
    const std::size_t steps = CHistory::Capacity + 50;
    for (std::size_t i = 0; i < steps; ++i) {
        // "Red Battery" stands right after "2nd Foot". Step 0 lifts the battery over the foot,
        // step 1 lifts the foot back, so two moves restore the order, and so do the 50 that were
        // dropped.
        Select(i % 2 ? "2nd Foot" : "Red Battery");
        Run("Edit/Move up");
    }
    EXPECT_EQ(main->Session().History().Size(), CHistory::Capacity);
    std::size_t undone = 0;
    while (main->Session().CanUndo()) {
        Run("Edit/Undo");
        ++undone;
    }
    EXPECT_EQ(undone, CHistory::Capacity);
    EXPECT_EQ(Text(), start) << "an even number of moves dropped: the same order";
    EXPECT_EQ(main->OobStatus(), "*") << "the saved state is no longer in the history";
}

// Two things are checked: a step opened inside another adds no history entry of its own, and a
// step without a change leaves no entry at all.
TEST_F(History, NestedStepsAreOneAndEmptyStepsAreDropped)
{
    CSession& s = main->Session();
    {
        CSessionStep outer(s, "Outer");
        // The temporary step lives until the end of this statement, so "Inner" opens, renames and
        // closes while "Outer" is still open.
        CSessionStep(s, "Inner").SetLabel(Node("1st Foot"), "A");
        outer.SetLabel(Node("2nd Foot"), "B");
    }
    EXPECT_EQ(s.UndoText(), "Undo Outer");
    s.Undo();
    EXPECT_NE(FindLabel(main->Session().Tree(), "1st Foot"), nullptr);
    EXPECT_NE(FindLabel(main->Session().Tree(), "2nd Foot"), nullptr);
    // One Undo brought both names back and emptied the history, so the inner rename was part of
    // the outer step.
    EXPECT_FALSE(s.CanUndo());

    CSessionStep(s, "Nothing");
    EXPECT_FALSE(s.CanUndo());
    EXPECT_EQ(main->OobStatus(), " ");
}

} // namespace

namespace {

using MoveSteps = CEditTest;

// Down, down and up end one place below the start. The joined step keeps the label of its first
// move, so the undo text says "Move down" although the last move went up.
TEST_F(MoveSteps, MovesOfOneNodeInARowAreOneStep)
{
    const std::string start = Text();
    CSession& s = main->Session();
    Select("1st Foot");
    Run("Edit/Move down");
    Run("Edit/Move down");
    Run("Edit/Move up");
    const std::string moved = Text();
    ASSERT_NE(moved, start);
    EXPECT_EQ(s.UndoText(), "Undo Move down \"1st Foot\"");
    Run("Edit/Undo");
    EXPECT_EQ(Text(), start);
    EXPECT_FALSE(s.CanUndo()) << "one step";
    EXPECT_EQ(main->OobStatus(), " ");
    Run("Edit/Redo");
    EXPECT_EQ(Text(), moved);
    EXPECT_EQ(s.Tree().Selected(), Node("1st Foot"));
}

TEST_F(MoveSteps, AnotherNodeASaveOrAnUndoStartsANewStep)
{
    CSession& s = main->Session();
    struct
    {
        const char* what;
        std::function<void()> between;
        // This is the history size after a move down, the action between and a second move down.
        // The undo case gives 1 because the first move is taken back before the second is
        // recorded.
        std::size_t steps;
    } const cases[] = {
        {"nothing", [] {}, 1},
        {"another node moved",
         [this] {
             Select("2nd Foot");
             Run("Edit/Move up");
             // "1st Foot" is selected again so that the same node moves before and after. Its
             // second move still makes a third step, as the other node's move lies between.
             Select("1st Foot");
         },
         3},
        {"a save", [&s] { s.MarkSaved(); }, 2},
        {"a backup", [&s] { s.MarkBackedUp(); }, 2},
        {"an undo", [this] { Run("Edit/Undo"); }, 1},
    };
    const std::string start = Text();
    for (const auto& c : cases) {
        // Clearing the history makes the size below count this case's steps alone.
        main->Session().ClearHistory();
        Select("1st Foot");
        Run("Edit/Move down");
        c.between();
        Run("Edit/Move down");
        EXPECT_EQ(main->Session().History().Size(), c.steps) << c.what;
        while (main->Session().CanUndo())
            Run("Edit/Undo");
        // The next case starts from the order this one leaves, so a difference ends the test
        // instead of spoiling the later counts.
        ASSERT_EQ(Text(), start) << c.what;
    }
}

} // namespace
