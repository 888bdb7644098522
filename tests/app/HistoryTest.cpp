// The session's history itself: its bound, nested steps, empty steps, and changes made outside any step.
#include "EditFixture.h"
#include "model/Item.h"
#include "session/History.h"

namespace {

using History = CEditTest;

TEST_F(History, KeepsItsNewestStepsUpToItsCapacity)
{
    const std::string start = Text();
    Select("Red Battery");
    const std::size_t steps = CHistory::Capacity + 50;
    for (std::size_t i = 0; i < steps; ++i)
        Run(i % 2 ? "Edit/Move down" : "Edit/Move up");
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

TEST_F(History, NestedStepsAreOneAndEmptyStepsAreDropped)
{
    CSession& s = main->Session();
    s.BeginStep("Outer");
    s.BeginStep("Inner");
    s.SetLabel(Node("1st Foot"), "A");
    s.EndStep();
    s.SetLabel(Node("2nd Foot"), "B");
    s.EndStep();
    EXPECT_EQ(s.UndoText(), "Undo Outer");
    s.Undo();
    EXPECT_NE(FindLabel(main->Session().Tree(), "1st Foot"), nullptr);
    EXPECT_NE(FindLabel(main->Session().Tree(), "2nd Foot"), nullptr);
    EXPECT_FALSE(s.CanUndo());

    s.BeginStep("Nothing");
    s.EndStep();
    EXPECT_FALSE(s.CanUndo());
    EXPECT_EQ(main->OobStatus(), " ");
}

TEST_F(History, AChangeOutsideAStepClearsTheHistory)
{
    CSession& s = main->Session();
    Select("1st Foot");
    Run("Edit/Move down");
    ASSERT_TRUE(s.CanUndo());
    s.SetLabel(Node("Red Battery"), "Unrecorded");
    EXPECT_FALSE(s.CanUndo());
    EXPECT_EQ(main->OobStatus(), "*");
}

} // namespace
