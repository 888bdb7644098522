// "Edit unit": the working copy, the take-over rules, the cascade of the three lists and the cost fields.
#include "EditorFixture.h"
#include "editors/EditUnitDlg.h"
#include "editors/SelectPictureDlg.h"
#include "model/Unit.h"

#include <ostream>
#include <string>

namespace
{
class EditUnit : public CEditorTest
{
protected:
    // Takes over the item and builds the editor on it. Each call replaces both, so a reference to
    // an earlier editor ends here.
    CEditUnitDlg& Open(std::unique_ptr<CItem> item)
    {
        unit = std::move(item);
        dlg = std::make_unique<CEditUnitDlg>(port, catalogue, workspace, static_cast<const CUnit&>(*unit));
        dlg->Open();
        return *dlg;
    }
    CEditUnitDlg& Open() { return Open(MakeUnit("LINE", "MUSKET", 10, 3)); }
    // Work is the editor's own copy, which changes as fields are left; Unit is the item the editor
    // was opened on, which must stay as it was. Most tests compare one or the other.
    const CUnit& Work() const { return static_cast<const CUnit&>(dlg->Work()); }
    const CUnit& Unit() const { return static_cast<const CUnit&>(*unit); }
    // Types into a field and leaves it.
    bool Enter(int control, std::string& field, const std::string& text)
    {
        field = text;
        return dlg->OnLeave(control);
    }

    // Declared before the editor so that it is destroyed after it; the editor was built on a
    // reference to this unit.
    std::unique_ptr<CItem> unit;
    std::unique_ptr<CEditUnitDlg> dlg;
};

TEST_F(EditUnit, OpensWithTheUnitInMenAndItsCosts)
{
    CEditUnitDlg& d = Open();
    EXPECT_STREQ(d.Caption(), "Edit unit");
    EXPECT_EQ(d.Name, "1st Foot");
    EXPECT_EQ(d.Strength, "1000"); // 10 points of 100 men
    EXPECT_FALSE(d.ShowPoints);
    EXPECT_EQ(d.Quality, "3");
    EXPECT_FALSE(d.Fanatic);
    EXPECT_EQ(d.Picture, "3");
    EXPECT_EQ(d.Reserved, "7");
    EXPECT_EQ(d.Icon, "2");
    // (3 - 2) x 0.1 + 0.25 + 0.5 + 1 = 1.85; x 100 men x 10 points x 1.5
    EXPECT_EQ(d.CostModifier, "1.85 ");
    EXPECT_EQ(d.Cost, "2775 ");
    // "Artillery" is offered although the catalogue has no types for it. The refusal test below
    // relies on that row.
    EXPECT_EQ(d.BaseTypeRows, (std::vector<std::string>{"Infantry", "Cavalry", "Artillery", "Irregulars"}));
    EXPECT_EQ(d.BaseTypeSelected, 0);
    EXPECT_EQ(d.TypeRows, (std::vector<std::string>{"Type LINE", "Type LIGHT"}));
    EXPECT_EQ(d.TypeSelected, 0);
    EXPECT_EQ(d.WeaponRows, (std::vector<std::string>{"Weapon MUSKET", "Weapon RIFLE"}));
    EXPECT_EQ(d.WeaponSelected, 0);
}

// One row of the strength table: the unit's type, whether the points box is ticked, the text
// typed, and then the points expected in the working copy and the text expected in the field.
struct StrengthCase
{
    const char* type;
    bool points;
    const char* typed;
    int stored;
    const char* shown;
};

// GoogleTest finds this function through the argument's type, so it must stay in the same
// namespace as the struct. Without it a failing case would be reported as raw bytes.
void PrintTo(const StrengthCase& c, std::ostream* out)
{
    *out << c.type << (c.points ? ", points" : ", men") << ", typed \"" << c.typed << '"';
}

// Combines the fixture's helpers with the parameter interface, which TEST_P needs for GetParam.
class StrengthRule : public EditUnit, public ::testing::WithParamInterface<StrengthCase>
{
};

TEST_P(StrengthRule, StoresPointsCutToTheClassMaximum)
{
    const StrengthCase& c = GetParam();
    // One side is turned into std::string so that the characters are compared and not two
    // pointers. The type "MOB" needs its own weapon, since the musket belongs to another type.
    CEditUnitDlg& d = Open(MakeUnit(c.type, c.type == std::string("MOB") ? "CLUB" : "MUSKET", 10, 3));
    d.ShowPoints = c.points;
    d.OnPointsToggled();
    // In men the text is divided by the men per point and cut down: 250 / 100 gives 2 points,
    // shown as 200, and 99 gives 0. The class maximum comes after that, so 5000 men are 50 points,
    // cut to 40 and shown as 4000.
    ASSERT_TRUE(Enter(CEditUnitDlg::StrengthField, d.Strength, c.typed));
    EXPECT_EQ(Work().strength, c.stored);
    EXPECT_EQ(d.Strength, c.shown);
    EXPECT_EQ(Unit().strength, 10) << "the unit itself changes only on Accept";
}

INSTANTIATE_TEST_SUITE_P(Cases, StrengthRule,
                         ::testing::Values(StrengthCase{"LINE", false, "250", 2, "200"},
                                           StrengthCase{"LINE", false, "99", 0, "0"},
                                           StrengthCase{"LINE", false, "5000", 40, "4000"},
                                           StrengthCase{"LINE", true, "41", 40, "40"},
                                           StrengthCase{"LINE", true, "7", 7, "7"},
                                           // more men than the field's 10000, as points within it
                                           StrengthCase{"LINE", false, "30000", 40, "4000"},
                                           // 0 men a point: always points, nothing divided
                                           StrengthCase{"MOB", false, "12", 12, "12"}),
                         [](const ::testing::TestParamInfo<StrengthCase>& info) {
                             const StrengthCase& c = info.param;
                             // Test names may hold only letters, digits and underscores and must
                             // differ from each other, so the row's values are joined without
                             // separators, as in "LINEMen250" or "MOBMen12".
                             return std::string(c.type) + (c.points ? "Points" : "Men") + c.typed;
                         });

TEST_F(EditUnit, AClassWithoutMenPerPointShowsPointsOnly)
{
    CEditUnitDlg& d = Open(MakeUnit("MOB", "CLUB", 10, 3));
    // With 0 men per point there is nothing to convert, so the box is shown ticked and cannot be
    // changed. The field holds the 10 points themselves.
    EXPECT_FALSE(d.PointsBoxEnabled());
    EXPECT_TRUE(d.PointsBoxChecked());
    EXPECT_EQ(d.Strength, "10");
}

TEST_F(EditUnit, StrengthBeyondTheRangeIsRefusedNamingIt)
{
    CEditUnitDlg& d = Open();
    port.ExpectError("Strength: please enter a number from 0 to 1000000.");
    // The limit is 10000 points, which for 100 men per point is 1000000 men. 1000100 men would be
    // 10001 points, so it is refused outright and not cut to the class maximum, and the message
    // names the range in the unit shown.
    EXPECT_FALSE(Enter(CEditUnitDlg::StrengthField, d.Strength, "1000100"));
    EXPECT_EQ(Work().strength, 10);
    d.ShowPoints = true;
    d.OnPointsToggled();
    port.ExpectError("Strength: please enter a number from 0 to 10000.");
    EXPECT_FALSE(Enter(CEditUnitDlg::StrengthField, d.Strength, "10001"));
    port.ExpectError("Strength: please enter a number from 0 to 10000.");
    // An empty text is not read as 0, although 0 is within the range: it is refused with the same
    // message.
    EXPECT_FALSE(Enter(CEditUnitDlg::StrengthField, d.Strength, ""));
    EXPECT_EQ(Work().strength, 10);
}

// One row of the quality table. The stored value carries the fanatic mark as a minus sign, while
// the text shown is the number without it.
struct QualityCase
{
    const char* typed;
    bool fanatic;
    int stored;
    const char* shown;
    const char* modifier;
};

void PrintTo(const QualityCase& c, std::ostream* out)
{
    *out << "typed \"" << c.typed << '"' << (c.fanatic ? ", fanatic" : "");
}

class QualityRule : public EditUnit, public ::testing::WithParamInterface<QualityCase>
{
};

// The box is set without its handler, so leaving the quality field has to apply the box as well.
// The order is clamp first, sign second: 7 with the box ticked becomes 5 and then -5. The field
// accepts 0, but the catalogue's lowest quality is 1.
TEST_P(QualityRule, ClampsToTheCatalogueAndTakesTheFanaticSign)
{
    const QualityCase& c = GetParam();
    CEditUnitDlg& d = Open();
    d.Fanatic = c.fanatic;
    ASSERT_TRUE(Enter(CEditUnitDlg::QualityField, d.Quality, c.typed));
    EXPECT_EQ(Work().quality, c.stored);
    EXPECT_EQ(d.Quality, c.shown);
    EXPECT_EQ(d.CostModifier, c.modifier);
}

// Modifier: (Q - 2) x 0.1 + 0.25 + 0.5 + 1, plus 0.5 when fanatic.
INSTANTIATE_TEST_SUITE_P(Cases, QualityRule,
                         ::testing::Values(QualityCase{"3", false, 3, "3", "1.85 "},
                                           QualityCase{"7", false, 5, "5", "2.05 "},
                                           QualityCase{"7", true, -5, "5", "2.55 "},
                                           QualityCase{"0", false, 1, "1", "1.65 "},
                                           QualityCase{"0", true, -1, "1", "2.15 "}),
                         [](const ::testing::TestParamInfo<QualityCase>& info) {
                             const QualityCase& c = info.param;
                             return std::string("Typed") + c.typed + (c.fanatic ? "Fanatic" : "");
                         });

TEST_F(EditUnit, FanaticQualityFiveCostsWithTheBonus)
{
    CEditUnitDlg& d = Open();
    // The toggle first makes the stored 3 a -3; the quality typed afterwards has to keep the mark,
    // so 7 ends as -5.
    d.Fanatic = true;
    d.OnFanaticToggled();
    ASSERT_TRUE(Enter(CEditUnitDlg::QualityField, d.Quality, "7"));
    // 2.55 x 100 x 10 x 1.5
    EXPECT_EQ(d.Cost, "3825 ");
}

TEST_F(EditUnit, FanaticTwiceRestoresQualityAndCost)
{
    CEditUnitDlg& d = Open();
    d.Fanatic = true;
    d.OnFanaticToggled();
    EXPECT_EQ(Work().quality, -3);
    EXPECT_EQ(d.Cost, "3525 "); // 2.35 x 1500
    d.Fanatic = false;
    // Only the sign changes back, so the quality and the cost return to exactly what they were
    // before the first toggle.
    d.OnFanaticToggled();
    EXPECT_EQ(Work().quality, 3);
    EXPECT_EQ(d.Cost, "2775 ");
}

TEST_F(EditUnit, QualityZeroCannotCarryTheFanaticMark)
{
    // The helper puts quality 0 into the unit directly; typed into the field it would have been
    // raised to 1.
    CEditUnitDlg& d = Open(MakeUnit("LINE", "MUSKET", 10, 0));
    d.Fanatic = true;
    d.OnFanaticToggled();
    // The mark is the sign of the stored number, and zero has no negative, so the tick is lost in
    // the copy. The modifier shown goes by the box, the cost by the stored quality, which is why
    // the two differ by 0.5 here.
    EXPECT_EQ(Work().quality, 0);
    // (0 - 2) x 0.1 + 1.75 + 0.5 in the modifier; the cost has no bonus: 1.55 x 1500
    EXPECT_EQ(d.CostModifier, "2.05 ");
    EXPECT_EQ(d.Cost, "2325 ");
}

TEST_F(EditUnit, QualityAboveTenIsRefusedAndTheFocusGoesBackToIt)
{
    CEditUnitDlg& d = Open();
    port.ExpectError("Quality: please enter a number from 0 to 10.");
    EXPECT_FALSE(Enter(CEditUnitDlg::QualityField, d.Quality, "11"));
    EXPECT_EQ(Work().quality, 3);
    // The editor asks for the focus to return to the field whose text it refused, so that the user
    // can correct it there.
    EXPECT_EQ(d.MoveFocusTo, CEditUnitDlg::QualityField);
}

TEST_F(EditUnit, BaseTypeTakesItsFirstTypeAndWeaponAndCutsTheStrength)
{
    CEditUnitDlg& d = Open(MakeUnit("LINE", "RIFLE", 30, 3));
    d.BaseTypeSelected = 1;
    // The three lists depend on each other from top to bottom: a new base type brings its first
    // type, and that type its first weapon. The strength of 30 exceeds the cavalry's maximum and
    // is cut to 20.
    d.OnBaseTypeChanged();
    EXPECT_EQ(Work().classEntry->classCode, 2);
    EXPECT_EQ(Work().type, Type("HUSSAR", 2));
    EXPECT_EQ(Work().weapon->key, "SABRE");
    EXPECT_EQ(Work().strength, 20);
    EXPECT_EQ(d.Strength, "1000"); // 20 points of 50 men
    EXPECT_EQ(d.TypeRows, (std::vector<std::string>{"Type HUSSAR", "Type DRAGOON"}));
    EXPECT_EQ(d.TypeSelected, 0);
    EXPECT_EQ(d.WeaponRows, (std::vector<std::string>{"Weapon SABRE"}));
    // (3 - 3) x 0.2 + 0.1 + 0 + 1 = 1.1; x 50 x 20 x 3
    EXPECT_EQ(d.CostModifier, "1.1 ");
    EXPECT_EQ(d.Cost, "3300 ");
}

TEST_F(EditUnit, TypeAndWeaponChangesKeepTheStrength)
{
    CEditUnitDlg& d = Open(MakeUnit("LINE", "RIFLE", 30, 3));
    d.TypeSelected = 1;
    // A new type replaces the weapon with its own first one and refills the weapon list. The class
    // stays the same, so its maximum still allows the 30 points.
    d.OnTypeChanged();
    EXPECT_EQ(Work().type, Type("LIGHT", 1));
    EXPECT_EQ(Work().weapon->key, "CARBINE");
    EXPECT_EQ(d.WeaponRows, (std::vector<std::string>{"Weapon CARBINE"}));
    EXPECT_EQ(Work().strength, 30);
    d.TypeSelected = 0;
    // Going back selects the first weapon of "LINE" again, not the rifle the unit had before, so
    // the rifle has to be chosen anew below.
    d.OnTypeChanged();
    d.WeaponSelected = 1;
    d.OnWeaponChanged();
    EXPECT_EQ(Work().weapon->key, "RIFLE");
    // (3 - 2) x 0.1 + 0.5 + 0.5 + 1
    EXPECT_EQ(d.CostModifier, "2.1 ");
}

TEST_F(EditUnit, ChoosingTheEntryAlreadyChosenChangesNothing)
{
    CEditUnitDlg& d = Open(MakeUnit("LINE", "RIFLE", 30, 3));
    d.WeaponSelected = 1;
    d.OnWeaponChanged();
    ASSERT_EQ(Work().weapon->key, "RIFLE");
    // With the rifle this is 2.1 x 100 x 30 x 1.5 = 9450. If the choices below reset the weapon to
    // the musket, it would fall to 1.85 x 4500 = 8325.
    const std::string cost = d.Cost;
    // A drop-down list reports a choice even when it is the one shown.
    d.TypeSelected = 0;
    d.OnTypeChanged();
    EXPECT_EQ(Work().weapon->key, "RIFLE");
    d.BaseTypeSelected = 0;
    d.OnBaseTypeChanged();
    EXPECT_EQ(Work().type, Type("LINE", 1));
    EXPECT_EQ(Work().weapon->key, "RIFLE");
    EXPECT_EQ(Work().strength, 30);
    EXPECT_EQ(d.WeaponSelected, 1);
    EXPECT_EQ(d.Cost, cost);
}

TEST_F(EditUnit, ABaseTypeWithoutTypesIsRefusedAndTheCopyStaysWhole)
{
    CEditUnitDlg& d = Open();
    port.ExpectError("There is no type of this base type.");
    d.BaseTypeSelected = 2;
    // The check has to come before anything is written to the copy, or class and type would no
    // longer fit together. The list also jumps back to the row that is still in force.
    d.OnBaseTypeChanged();
    EXPECT_EQ(d.BaseTypeSelected, 0);
    EXPECT_EQ(Work().classEntry->classCode, 1);
    EXPECT_EQ(Work().type, Type("LINE", 1));
    EXPECT_EQ(d.Cost, "2775 ");
}

TEST_F(EditUnit, ATypeWithoutWeaponsIsRefused)
{
    CEditUnitDlg& d = Open(MakeUnit("HUSSAR", "SABRE", 10, 3));
    port.ExpectError("This type has no weapons.");
    d.TypeSelected = 1;
    // "Type DRAGOON" is listed but has no weapons, and a unit needs one, so the type and its
    // weapon stay and the list returns to the first row.
    d.OnTypeChanged();
    EXPECT_EQ(d.TypeSelected, 0);
    EXPECT_EQ(Work().type, Type("HUSSAR", 2));
    EXPECT_EQ(Work().weapon->key, "SABRE");
}

TEST_F(EditUnit, ReservedFollowsTheCatalogueMode)
{
    for (int mode : {0, 1, 2, 3}) {
        // The mode is set before each new editor is opened. Modes 0 and 1 hide the field, 2 shows
        // it without letting it be changed, and 3 makes it editable.
        catalogue.unitReservedMode = static_cast<std::uint8_t>(mode);
        CEditUnitDlg& d = Open();
        EXPECT_EQ(d.ReservedVisible(), mode >= 2) << mode;
        EXPECT_EQ(d.ReservedEnabled(), mode >= 3) << mode;
        d.Reserved = "9";
        // Leaving the field succeeds in every mode, but below 3 the typed 9 is ignored and the
        // accepted unit keeps its 7.
        ASSERT_TRUE(d.OnLeave(CEditUnitDlg::ReservedField));
        d.OnAccept();
        EXPECT_EQ(static_cast<const CUnit&>(*d.Edited).reserved, mode >= 3 ? 9 : 7) << mode;
    }
}

TEST_F(EditUnit, CancelAndResetLeaveTheUnitAlone)
{
    CEditUnitDlg& d = Open();
    d.ShowPoints = true;
    d.OnPointsToggled();
    Enter(CEditUnitDlg::StrengthField, d.Strength, "20");
    Enter(CEditUnitDlg::NameField, d.Name, "2nd Foot");
    d.BaseTypeSelected = 1;
    d.OnBaseTypeChanged();
    // Has to undo the name, the strength and the whole change of base type in one go. The points
    // box is a setting of the view and not part of the unit, so it stays ticked and the strength
    // reads 10, not 1000.
    d.OnReset();
    EXPECT_EQ(d.Name, "1st Foot");
    EXPECT_EQ(d.Strength, "10") << "Reset keeps the points check box";
    EXPECT_TRUE(d.ShowPoints);
    EXPECT_EQ(d.BaseTypeSelected, 0);
    EXPECT_EQ(Work().type, Type("LINE", 1));
    Enter(CEditUnitDlg::StrengthField, d.Strength, "20");
    d.OnCancel();
    EXPECT_EQ(d.Result(), DialogCancel);
    EXPECT_EQ(d.Edited, nullptr);
    EXPECT_EQ(Unit().strength, 10);
    EXPECT_EQ(Unit().name, "1st Foot");
}

TEST_F(EditUnit, AcceptCopiesEveryEditedField)
{
    CEditUnitDlg& d = Open();
    Enter(CEditUnitDlg::NameField, d.Name, "2nd Foot");
    // The base type is changed first because it replaces type and weapon and may cut the strength.
    // The 500 typed next is then counted in 50 men per point and gives 10 points.
    d.BaseTypeSelected = 1;
    d.OnBaseTypeChanged();
    Enter(CEditUnitDlg::StrengthField, d.Strength, "500");
    d.Fanatic = true;
    // The tick set just before is taken over together with the quality, so 4 is stored as -4.
    Enter(CEditUnitDlg::QualityField, d.Quality, "4");
    Enter(CEditUnitDlg::PictureField, d.Picture, "11");
    Enter(CEditUnitDlg::ReservedField, d.Reserved, "12");
    Enter(CEditUnitDlg::IconField, d.Icon, "13");
    d.OnAccept();
    ASSERT_EQ(d.Result(), DialogOk);
    const auto& e = static_cast<const CUnit&>(*d.Edited);
    EXPECT_EQ(e.name, "2nd Foot");
    EXPECT_EQ(e.type, Type("HUSSAR", 2));
    EXPECT_EQ(e.classEntry->classCode, 2);
    EXPECT_EQ(e.weapon->key, "SABRE");
    EXPECT_EQ(e.strength, 10);
    EXPECT_EQ(e.quality, -4);
    EXPECT_EQ(e.picture, 11);
    EXPECT_EQ(e.reserved, 12);
    EXPECT_EQ(e.icon, 13);
    EXPECT_EQ(e.key, Unit().key);
    EXPECT_EQ(Unit().name, "1st Foot") << "the unit is left for the caller to replace";
}

TEST_F(EditUnit, AcceptRefusesValuesThatMakeTheLineReadBackUnderAnEarlierKey)
{
    // A leader key before the units' "U": a strength of 2 points would start the line "U2".
    auto odd = std::make_unique<CKeyEntry>();
    odd->itemKind = 4;
    odd->group = 3;
    odd->key = "U2";
    odd->name = "Odd leader";
    // Putting the key first matters: a line is matched against the keys in the catalogue's order,
    // so "U2" is tried before the units' own "U" and wins for any line that starts with it.
    catalogue.keys.InsertFirst(std::move(odd));
    CEditUnitDlg& d = Open();
    Enter(CEditUnitDlg::StrengthField, d.Strength, "200");
    port.ExpectError("The line of \"1st Foot\" would read back under the key \"U2\" (Odd leader) instead of its "
                     "own key \"U\", so the change is not made.");
    d.OnAccept();
    EXPECT_FALSE(d.IsClosed());
    EXPECT_EQ(d.Edited, nullptr);
    EXPECT_EQ(Work().strength, 2) << "the fields stay as typed, to be put right";
    // With 3 points the line starts with "U3", which the inserted key does not match, so the
    // units' own key is found and the change goes through.
    Enter(CEditUnitDlg::StrengthField, d.Strength, "300");
    d.OnAccept();
    ASSERT_EQ(d.Result(), DialogOk);
    EXPECT_EQ(static_cast<const CUnit&>(*d.Edited).strength, 3);
}

TEST_F(EditUnit, EnterMovesToAcceptAndASecondEnterPressesIt)
{
    CEditUnitDlg& d = Open();
    d.Focus = CEditUnitDlg::StrengthField;
    d.Strength = "250";
    // Enter in a field only takes the text over and recalculates: 250 men become 2 points, shown
    // as 200. The focus then moves to "Accept", so the user sees the cut value before a second
    // Enter confirms it.
    d.OnDefaultButton();
    EXPECT_FALSE(d.IsClosed());
    EXPECT_EQ(Work().strength, 2);
    EXPECT_EQ(d.Strength, "200");
    EXPECT_EQ(d.Cost, "555 "); // 1.85 x 100 x 2 x 1.5
    EXPECT_EQ(d.Focus, CEditUnitDlg::AcceptButton);
    EXPECT_EQ(d.MoveFocusTo, CEditUnitDlg::AcceptButton);
    d.OnDefaultButton();
    ASSERT_EQ(d.Result(), DialogOk);
    EXPECT_EQ(static_cast<const CUnit&>(*d.Edited).strength, 2);
}

TEST_F(EditUnit, EnterOnARefusedTextStaysInTheField)
{
    CEditUnitDlg& d = Open();
    d.Focus = CEditUnitDlg::QualityField;
    d.Quality = "12";
    port.ExpectError("Quality: please enter a number from 0 to 10.");
    d.OnDefaultButton();
    EXPECT_EQ(d.Focus, CEditUnitDlg::QualityField);
    // Accept tries the focused field again, so the same text is refused a second time with a
    // second message, and the editor stays open.
    port.ExpectError("Quality: please enter a number from 0 to 10.");
    d.OnAccept();
    EXPECT_FALSE(d.IsClosed());
}

TEST_F(EditUnit, PictureButtonChoosesFromTheUnitPictures)
{
    port.bitmaps["units.bmp"] = Strip(320, 96); // 5 x 2 pictures of 64 x 48
    CEditUnitDlg& d = Open();
    port.ExpectDialog<CSelectPictureDlg>([](CSelectPictureDlg& p) {
        EXPECT_EQ(p.BitmapFile, "units.bmp");
        EXPECT_EQ(p.NumberText, "3");
        EXPECT_EQ(p.PictureWidth, 64);
        EXPECT_EQ(p.PictureHeight, 48);
        // One step on from the unit's picture 3. The choice goes into the working copy and the
        // field just like a typed number, and the costs stay as they were.
        p.OnNext();
        p.OnAccept();
    });
    d.OnPictureButton();
    EXPECT_EQ(Work().picture, 4);
    EXPECT_EQ(d.Picture, "4");
    EXPECT_EQ(d.Cost, "2775 ");
}

TEST_F(EditUnit, IconButtonUsesTheStripOfTheUnitsClass)
{
    port.bitmaps["infantry.bmp"] = Strip(96, 24);
    CEditUnitDlg& d = Open();
    port.ExpectDialog<CSelectPictureDlg>([](CSelectPictureDlg& p) {
        EXPECT_EQ(p.BitmapFile, "infantry.bmp");
        EXPECT_EQ(p.First, 1); // the catalogue's first icon value
        EXPECT_EQ(p.Unusable, 0);
        EXPECT_EQ(p.NumberText, "2");
        // Cancelling the picker must leave the icon in the working copy at 2.
        p.OnCancel();
    });
    d.OnIconButton();
    EXPECT_EQ(Work().icon, 2);
}

TEST_F(EditUnit, PictureButtonsOfDisabledFilesAndClassZeroDoNothing)
{
    // Switches off the file of the unit pictures, so the picture button has nothing to show. The
    // icon button stays silent for another reason: the class of "MOB" has no icon strip. Neither
    // may open a dialog.
    workspace.BitmapFlags[0] = 0;
    CEditUnitDlg& d = Open(MakeUnit("MOB", "CLUB", 10, 3));
    d.OnPictureButton();
    d.OnIconButton();
    EXPECT_EQ(port.Shown.size(), 0u);
}
} // namespace
