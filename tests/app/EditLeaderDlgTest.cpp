// "Edit leader" and "Edit Indian leader": the command list, leadership, the third value modes and the faces.
#include "EditorFixture.h"
#include "editors/EditIndianLeaderDlg.h"
#include "editors/SelectPictureDlg.h"
#include "model/IndianLeader.h"

#include <ostream>
#include <string>

namespace
{
// Keeps the item and the dialog together for one test. leader is declared before dlg, so the
// dialog is destroyed first, while the item it was built from still exists.
class EditLeader : public CEditorTest
{
protected:
    CEditLeaderDlg& Open(std::unique_ptr<CItem> item)
    {
        leader = std::move(item);
        // A Position of 6 differs from the default third value of 9, so a face chooser's start
        // number shows which of the two it was taken from.
        static_cast<CLeader&>(*leader).number = 6;
        if (leader->Kind() == RecordKind::IndianLeader)
            dlg = std::make_unique<CEditIndianLeaderDlg>(port, catalogue, workspace,
                                                         static_cast<const CIndianLeader&>(*leader));
        else
            dlg = std::make_unique<CEditLeaderDlg>(port, catalogue, workspace, static_cast<const CLeader&>(*leader));
        dlg->Open();
        return *dlg;
    }
    CEditLeaderDlg& Open() { return Open(MakeLeader("STAFF", 4, 9)); }
    // Work is the copy the dialog edits and follows each field as it is left; Edited is set by
    // Accept and null after Cancel, so Edited() may be called only after an Accept.
    const CLeader& Work() const { return static_cast<const CLeader&>(dlg->Work()); }
    const CLeader& Edited() const { return static_cast<const CLeader&>(*dlg->Edited); }

    std::unique_ptr<CItem> leader;
    std::unique_ptr<CEditLeaderDlg> dlg;
};

TEST_F(EditLeader, OpensWithTheLeaderAndItsCost)
{
    CEditLeaderDlg& d = Open();
    EXPECT_STREQ(d.Caption(), "Edit leader");
    EXPECT_EQ(d.CommandRows, (std::vector<std::string>{"Type STAFF", "Type FIELD"}));
    EXPECT_EQ(d.CommandSelected, 0);
    EXPECT_EQ(d.Leadership, "4");
    EXPECT_EQ(d.ThirdValue, "9");
    EXPECT_EQ(d.Position, "6");
    // (4 - 2) x 0.5 + 0 + 1 = 2: twice the quality factor above 1; x 1 man x 8
    EXPECT_EQ(d.CostModifier, "2 ");
    EXPECT_EQ(d.Cost, "16 ");
}

TEST_F(EditLeader, CommandChangesTheModifierByTheTypesDifference)
{
    CEditLeaderDlg& d = Open();
    d.CommandSelected = 1;
    d.OnCommandChanged();
    // FIELD adds 0.25 to the modifier where STAFF adds 0: (4 - 2) x 0.5 + 0.25 + 1 = 2.25, and
    // 2.25 x 1 man x 8 = 18.
    EXPECT_EQ(Work().type, Type("FIELD", 4));
    EXPECT_EQ(d.CostModifier, "2.25 ");
    EXPECT_EQ(d.Cost, "18 ");
}

TEST_F(EditLeader, IndianLeadersChooseAmongTheirOwnTypes)
{
    CEditLeaderDlg& d = Open(MakeLeader("CHIEF", 2, 0, "Red Hawk", true));
    EXPECT_STREQ(d.Caption(), "Edit Indian leader");
    EXPECT_EQ(d.CommandRows, (std::vector<std::string>{"Type CHIEF"}));
    EXPECT_EQ(d.CommandSelected, 0);
}

TEST_F(EditLeader, LeadershipIsKeptWithinOneToSix)
{
    CEditLeaderDlg& d = Open();
    d.Leadership = "5";
    ASSERT_TRUE(d.OnLeave(CEditLeaderDlg::LeadershipField));
    EXPECT_EQ(Work().leadership, 5);
    // (5 - 2) x 0.5 + 0 + 1 = 2.5, and 2.5 x 8 = 20.
    EXPECT_EQ(d.Cost, "20 ");
    for (const char* typed : {"0", "7"}) {
        d.Leadership = typed;
        port.ExpectError("Leadership: please enter a number from 1 to 6.");
        EXPECT_FALSE(d.OnLeave(CEditLeaderDlg::LeadershipField));
        EXPECT_EQ(Work().leadership, 5);
    }
}

struct ModeCase
{
    int mode;
    const char* label;
    bool enabled;
    // The leader starts with 9 and the strip holds ten faces. Modes 2 and 3 answer a typed 12 with
    // 9 and OnLeave still returns true, so the number is corrected, not refused; mode 1 keeps 12
    // although no such face exists.
    int storedAfterTyping12;
    const char* faceStartNumber; // the chooser opens on the third value (mode 2) or the Position
    bool chooserAccepts;
    int acceptedThirdValue; // after typing 12 and accepting
};

// GoogleTest finds this by argument type and prints it for a failing case in place of the struct's
// bytes.
void PrintTo(const ModeCase& c, std::ostream* out)
{
    *out << "third value mode " << c.mode;
}

class ThirdValueMode : public EditLeader, public ::testing::WithParamInterface<ModeCase>
{
};

TEST_P(ThirdValueMode, DecidesLabelTypingChooserAndAccept)
{
    const ModeCase& c = GetParam();
    catalogue.leaderThirdValueMode = static_cast<std::uint8_t>(c.mode);
    port.bitmaps["faces.bmp"] = Strip(480, 56); // 10 faces of 48 x 56
    CEditLeaderDlg& d = Open();
    EXPECT_STREQ(d.ThirdValueLabel(), c.label);
    EXPECT_EQ(d.ThirdValueEnabled(), c.enabled);
    // Mode 0 disables the field, so its row's value after typing isn't checked; only the accepted
    // 9 is.
    if (c.enabled) {
        d.ThirdValue = "12";
        ASSERT_TRUE(d.OnLeave(CEditLeaderDlg::ThirdValueField));
        EXPECT_EQ(Work().thirdValue, c.storedAfterTyping12);
        EXPECT_EQ(d.ThirdValue, std::to_string(c.storedAfterTyping12));
    }
    port.ExpectDialog<CSelectPictureDlg>([&](CSelectPictureDlg& p) {
        EXPECT_EQ(p.NumberText, c.faceStartNumber);
        EXPECT_EQ(p.AcceptButtonEnabled(), c.chooserAccepts);
        p.OnCancel();
    });
    d.OnFaceButton();
    d.OnAccept();
    EXPECT_EQ(Edited().thirdValue, c.acceptedThirdValue);
    EXPECT_EQ(Edited().number, 6);
}

INSTANTIATE_TEST_SUITE_P(Modes, ThirdValueMode,
                         ::testing::Values(ModeCase{0, "Third value", false, 9, "6", false, 9},
                                           ModeCase{1, "Third value", true, 12, "6", true, 12},
                                           ModeCase{2, "Picture", true, 9, "9", true, 9},
                                           ModeCase{3, "Third value", true, 9, "6", true, 9}),
                         [](const ::testing::TestParamInfo<ModeCase>& info) {
                             // The suffix replaces the running index, giving names such as
                             // Modes/ThirdValueMode.DecidesLabelTypingChooserAndAccept/Mode2; it
                             // must be unique and hold no spaces or dashes.
                             return "Mode" + std::to_string(info.param.mode);
                         });

TEST_F(EditLeader, ModeTwoStoresTheChosenFace)
{
    catalogue.leaderThirdValueMode = 2;
    // Two rows of ten, so that 12 is a valid face here, which it isn't with the single row used
    // above.
    port.bitmaps["faces.bmp"] = Strip(480, 112); // 20 faces
    CEditLeaderDlg& d = Open();
    port.ExpectDialog<CSelectPictureDlg>([](CSelectPictureDlg& p) {
        p.NumberText = "12";
        ASSERT_TRUE(p.OnNumberLeft());
        p.OnAccept();
    });
    d.OnFaceButton();
    EXPECT_EQ(Work().thirdValue, 12);
    EXPECT_EQ(d.ThirdValue, "12");
}

TEST_F(EditLeader, ModeOneStartsTheFacesAtThePositionAndStoresTheChoice)
{
    port.bitmaps["faces.bmp"] = Strip(480, 56);
    CEditLeaderDlg& d = Open();
    port.ExpectDialog<CSelectPictureDlg>([](CSelectPictureDlg& p) {
        EXPECT_EQ(p.NumberText, "6");
        // Accepting the start number unchanged still stores it: the third value goes from 9 to 6.
        p.OnAccept();
    });
    d.OnFaceButton();
    EXPECT_EQ(Work().thirdValue, 6);
}

TEST_F(EditLeader, AThirdValueBeyondSixteenBitsIsRefused)
{
    CEditLeaderDlg& d = Open();
    // 40000 would fit an unsigned 16-bit number; the limit is the largest signed one, which is
    // itself accepted below.
    d.ThirdValue = "40000";
    port.ExpectError("Third value: please enter a number from 0 to 32767.");
    EXPECT_FALSE(d.OnLeave(CEditLeaderDlg::ThirdValueField));
    EXPECT_EQ(Work().thirdValue, 9);
    d.ThirdValue = "32767";
    ASSERT_TRUE(d.OnLeave(CEditLeaderDlg::ThirdValueField));
    EXPECT_EQ(Work().thirdValue, 32767);
}

TEST_F(EditLeader, CancelAndResetLeaveTheLeaderAlone)
{
    CEditLeaderDlg& d = Open();
    d.Name = "Colonel Brack";
    d.OnLeave(CEditLeaderDlg::NameField);
    d.CommandSelected = 1;
    d.OnCommandChanged();
    d.Leadership = "6";
    d.OnLeave(CEditLeaderDlg::LeadershipField);
    // Reset takes back all three edits at once, after each was already taken into the copy, and
    // recomputes the cost.
    d.OnReset();
    EXPECT_EQ(d.Name, "General Voss");
    EXPECT_EQ(d.Leadership, "4");
    EXPECT_EQ(d.CommandSelected, 0);
    EXPECT_EQ(d.Cost, "16 ");
    d.OnCancel();
    EXPECT_EQ(d.Edited, nullptr);
    EXPECT_EQ(static_cast<const CLeader&>(*leader).leadership, 4);
}
} // namespace
