// "Select picture": the numbering of a strip, the limits of the arrows, typed numbers and the strips that give
// nothing to choose.
#include "EditorFixture.h"
#include "editors/SelectPictureDlg.h"

#include <cctype>
#include <ostream>
#include <string>

namespace
{
// The strip set up here is 320 by 64 pixels, so pictures of 32 by 32 give 10 x 2 = 20 pictures,
// numbered 0 to 19. The numbers expected below rest on that count.
class SelectPicture : public CEditorTest
{
protected:
    // Sets the inputs before the dialog opens and returns it already open. A second call destroys
    // the dialog of the first, so a reference from the earlier call must not be used afterwards.
    CSelectPictureDlg& Open(int number, long first = 0, long unusable = 0, long width = 32, long height = 32)
    {
        dlg = std::make_unique<CSelectPictureDlg>(port);
        dlg->BitmapFile = "strip.bmp";
        dlg->Number = number;
        dlg->First = first;
        dlg->Unusable = unusable;
        dlg->PictureWidth = width;
        dlg->PictureHeight = height;
        dlg->Open();
        return *dlg;
    }
    void SetUp() override { port.bitmaps["strip.bmp"] = Strip(320, 64); } // 10 columns, 2 rows of 32 x 32

    std::unique_ptr<CSelectPictureDlg> dlg;
};

TEST_F(SelectPicture, ArrowsRunFromZeroToTheLastPicture)
{
    CSelectPictureDlg& d = Open(18);
    EXPECT_EQ(d.NumberText, "18");
    d.OnNext();
    EXPECT_EQ(d.NumberText, "19");
    d.OnNext();
    EXPECT_EQ(d.NumberText, "19");
    // Setting NumberText stands for typing; OnNumberLeft takes the text over, and the arrow then
    // counts on from 1.
    d.NumberText = "1";
    ASSERT_TRUE(d.OnNumberLeft());
    d.OnPrevious();
    EXPECT_EQ(d.NumberText, "0");
    d.OnPrevious();
    EXPECT_EQ(d.NumberText, "0");
}

TEST_F(SelectPicture, FirstAndUnusableShiftTheNumbers)
{
    // First skips three pictures in front and Unusable two at the end: 20 - 3 - 2 = 15 choices,
    // numbered 0 to 14. Current is the place in the strip, number + First, so number 0 is picture
    // 3 at x = 3 * 32 = 96.
    CSelectPictureDlg& d = Open(0, 3, 2);
    EXPECT_EQ(d.Current(), 3);
    ASSERT_TRUE(d.SourceRect());
    EXPECT_EQ(d.SourceRect()->x, 96);
    EXPECT_EQ(d.SourceRect()->y, 0);
    d.NumberText = "500";
    ASSERT_TRUE(d.OnNumberLeft());
    EXPECT_EQ(d.NumberText, "14");
    // Number 14 is picture 14 + 3 = 17, which is column 7 of the second row, as a row holds 10.
    EXPECT_EQ(d.Current(), 17);
    EXPECT_EQ(d.SourceRect()->x, 7 * 32);
    EXPECT_EQ(d.SourceRect()->y, 32);
    d.OnPrevious();
    d.OnAccept();
    ASSERT_EQ(d.Result(), DialogOk);
    // Number is handed back without First added: 13, not 16.
    EXPECT_EQ(d.Number, 13);
}

TEST_F(SelectPicture, ANumberBeyondTheLastShowsTheLast)
{
    CSelectPictureDlg& d = Open(40);
    EXPECT_EQ(d.NumberText, "19");
    d.OnCancel();
    // Cancel leaves the 40 that came in, although the field shows 19. Accepting after the same
    // opening writes the 19 back.
    EXPECT_EQ(d.Number, 40);
    CSelectPictureDlg& again = Open(40);
    again.OnAccept();
    EXPECT_EQ(again.Number, 19);
}

TEST_F(SelectPicture, ResetGoesBackToTheOpeningNumber)
{
    CSelectPictureDlg& d = Open(5);
    d.OnNext();
    d.OnNext();
    d.OnReset();
    EXPECT_EQ(d.NumberText, "5");
}

TEST_F(SelectPicture, ATypedNumberIsRangeChecked)
{
    CSelectPictureDlg& d = Open(5);
    // The field has a limit of its own, apart from the strip: 500 is accepted and lowered to the
    // last number, while 10001 is refused with an error and the picture stays.
    d.NumberText = "10001";
    port.ExpectError("Picture number: please enter a number from 0 to 10000.");
    EXPECT_FALSE(d.OnNumberLeft());
    EXPECT_EQ(d.Current(), 5);
}

TEST_F(SelectPicture, WithAcceptDisabledOnlyCancelCloses)
{
    // The fixture's Open has no parameter for AcceptEnabled, which is set before the dialog opens,
    // so the dialog is built by hand.
    dlg = std::make_unique<CSelectPictureDlg>(port);
    dlg->BitmapFile = "strip.bmp";
    dlg->PictureWidth = dlg->PictureHeight = 32;
    dlg->AcceptEnabled = false;
    dlg->Open();
    dlg->OnNext();
    EXPECT_EQ(dlg->NumberText, "1");
    EXPECT_FALSE(dlg->AcceptButtonEnabled());
    dlg->OnAccept();
    dlg->OnDefaultButton();
    EXPECT_FALSE(dlg->IsClosed());
    dlg->OnCancel();
    EXPECT_EQ(dlg->Result(), DialogCancel);
}

TEST_F(SelectPicture, EnterMovesToAcceptThenPressesIt)
{
    CSelectPictureDlg& d = Open(0);
    d.Focus = CSelectPictureDlg::NumberField;
    d.NumberText = "7";
    d.OnDefaultButton();
    EXPECT_FALSE(d.IsClosed());
    EXPECT_EQ(d.Focus, CSelectPictureDlg::AcceptButton);
    EXPECT_EQ(d.Current(), 7);
    d.OnDefaultButton();
    EXPECT_EQ(d.Result(), DialogOk);
    EXPECT_EQ(d.Number, 7);
}

struct NothingCase
{
    const char* what;
    const char* file;
    long width;
    long height;
    long first;
    long unusable;
};

// GoogleTest finds this by the parameter's type and prints the words instead of the bytes of the
// struct.
void PrintTo(const NothingCase& c, std::ostream* out)
{
    *out << c.what;
}

// "pictures larger than the strip" -> "PicturesLargerThanTheStrip"
std::string CaseName(const ::testing::TestParamInfo<NothingCase>& info)
{
    // GoogleTest accepts letters, digits and underscores in a case name, so other characters are
    // dropped and the next kept one becomes upper case: "width 0" gives "Width0".
    std::string name;
    bool upper = true;
    for (const char* p = info.param.what; *p; ++p) {
        // isalnum and toupper are undefined for negative values, which a plain char can hold.
        const unsigned char ch = static_cast<unsigned char>(*p);
        if (!std::isalnum(ch)) {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(ch)) : *p;
        upper = false;
    }
    return name;
}

class NothingToChoose : public SelectPicture, public ::testing::WithParamInterface<NothingCase>
{
};

TEST_P(NothingToChoose, ShowsNothingAndReturnsNothing)
{
    const NothingCase& c = GetParam();
    dlg = std::make_unique<CSelectPictureDlg>(port);
    dlg->BitmapFile = c.file;
    dlg->PictureWidth = c.width;
    dlg->PictureHeight = c.height;
    dlg->First = c.first;
    dlg->Unusable = c.unusable;
    // A start of 4 would show a write of 0 at the end.
    dlg->Number = 4;
    dlg->Open();
    EXPECT_FALSE(dlg->HasPictures()) << c.what;
    EXPECT_FALSE(dlg->SourceRect()) << c.what;
    EXPECT_FALSE(dlg->AcceptButtonEnabled()) << c.what;
    EXPECT_EQ(dlg->NumberText, "") << c.what;
    dlg->OnNext();
    dlg->OnPrevious();
    dlg->OnAccept();
    EXPECT_FALSE(dlg->IsClosed()) << c.what;
    dlg->OnCancel();
    EXPECT_EQ(dlg->Number, 4) << c.what;
}

// A width of 400 leaves no column in 320 pixels, 20 unusable pictures use up the 20 there are, and
// a First of 25 lies past the last picture, 19.
INSTANTIATE_TEST_SUITE_P(Cases, NothingToChoose,
                         ::testing::Values(NothingCase{"unreadable file", "missing.bmp", 32, 32, 0, 0},
                                           NothingCase{"width 0", "strip.bmp", 0, 32, 0, 0},
                                           NothingCase{"negative height", "strip.bmp", 32, -24, 0, 0},
                                           NothingCase{"pictures larger than the strip", "strip.bmp", 400, 32, 0, 0},
                                           NothingCase{"all unusable", "strip.bmp", 32, 32, 0, 20},
                                           NothingCase{"first beyond the strip", "strip.bmp", 32, 32, 25, 0}),
                         CaseName);
} // namespace
