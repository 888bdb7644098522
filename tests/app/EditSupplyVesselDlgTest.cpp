// "Edit supply", "Edit ship" and "Edit gunboat".
#include "EditorFixture.h"
#include "editors/EditGunboatDlg.h"
#include "editors/EditShipDlg.h"
#include "editors/EditSupplyDlg.h"
#include "editors/SelectPictureDlg.h"
#include "model/Gunboat.h"
#include "model/Ship.h"
#include "model/Supply.h"

namespace
{
class EditSupply : public CEditorTest
{
protected:
    // Makes a new supply and an editor on it. A second call in the same test destroys the first
    // editor, so a reference returned earlier must not be used after it.
    CEditSupplyDlg& Open(int points, int picture, bool wide = false)
    {
        supply = MakeSupply(points, picture);
        dlg = std::make_unique<CEditSupplyDlg>(port, catalogue, workspace, static_cast<const CSupply&>(*supply),
                                               wide);
        dlg->Open();
        return *dlg;
    }
    const CSupplyItem& Work() const { return static_cast<const CSupplyItem&>(dlg->Work()); }

    // The editor is built on a reference to this item. Members are destroyed in reverse order, so
    // declaring the item first keeps it alive until the editor is gone.
    std::unique_ptr<CItem> supply;
    std::unique_ptr<CEditSupplyDlg> dlg;
};

TEST_F(EditSupply, SupplyPointsAreCutToTheClassMaximum)
{
    CEditSupplyDlg& d = Open(20, 4);
    EXPECT_STREQ(d.Caption(), "Edit supply");
    // (0.5 + 1) x 10 men x 20 points x 2
    EXPECT_EQ(d.Cost, "600 ");
    EXPECT_EQ(d.CostModifier, "1.5 ");
    // 70 lies within the 1 to 80 the field accepts but above the class maximum of 50, so it is cut
    // without a message. The cost follows the cut value: 1.5 x 10 x 50 x 2 = 1500.
    d.SupplyPoints = "70";
    ASSERT_TRUE(d.OnLeave(CEditSupplyDlg::SupplyPointsField));
    EXPECT_EQ(Work().supplyPoints, 50);
    EXPECT_EQ(d.SupplyPoints, "50");
    EXPECT_EQ(d.Cost, "1500 ");
    // The values just outside both ends of the field's range are refused with a message instead of
    // being cut, and the 50 taken over before stays.
    for (const char* refused : {"0", "81"}) {
        d.SupplyPoints = refused;
        port.ExpectError("Supply points: please enter a number from 1 to 80.");
        EXPECT_FALSE(d.OnLeave(CEditSupplyDlg::SupplyPointsField));
    }
    EXPECT_EQ(Work().supplyPoints, 50);
}

TEST_F(EditSupply, PictureNeverChangesTheCosts)
{
    CEditSupplyDlg& d = Open(20, 4);
    d.Picture = "30";
    ASSERT_TRUE(d.OnLeave(CEditSupplyDlg::PictureField));
    EXPECT_EQ(Work().picture, 30);
    EXPECT_EQ(d.Cost, "600 ");
}

TEST_F(EditSupply, APictureIsRefusedBeyondWhatTheSupplyHolds)
{
    CEditSupplyDlg& d = Open(20, 4);
    d.Picture = "40000";
    port.ExpectError("Picture: please enter a number from 0 to 32767.");
    EXPECT_FALSE(d.OnLeave(CEditSupplyDlg::PictureField));
    EXPECT_EQ(Work().picture, 4);
    // The last argument makes the supply accept picture numbers above 32767. The existing 70000
    // has to be shown unchanged, and a still larger number can be entered.
    CEditSupplyDlg& wide = Open(20, 70000, true);
    EXPECT_EQ(wide.Picture, "70000");
    wide.Picture = "100000";
    ASSERT_TRUE(wide.OnLeave(CEditSupplyDlg::PictureField));
    EXPECT_EQ(Work().picture, 100000);
}

TEST_F(EditSupply, ResetAndCancelLeaveTheSupplyAlone)
{
    CEditSupplyDlg& d = Open(20, 4);
    d.SupplyPoints = "10";
    // Takes 10 points into the working copy, which halves the cost to 1.5 x 10 x 10 x 2 = 300.
    // Reset then has to bring back both the points and the cost worked out from them.
    d.OnLeave(CEditSupplyDlg::SupplyPointsField);
    EXPECT_EQ(d.Cost, "300 ");
    d.OnReset();
    EXPECT_EQ(d.SupplyPoints, "20");
    EXPECT_EQ(d.Cost, "600 ");
    d.OnCancel();
    EXPECT_EQ(d.Edited, nullptr);
    EXPECT_EQ(static_cast<const CSupply&>(*supply).supplyPoints, 20);
}

TEST_F(EditSupply, AcceptCopiesNamePointsAndPicture)
{
    CEditSupplyDlg& d = Open(20, 4);
    d.Name = "Wagons";
    d.OnLeave(CEditSupplyDlg::NameField);
    d.SupplyPoints = "30";
    // The points are typed but the field is not left, so they reach the result only because Accept
    // takes over the focused field. The name was taken over by leaving its field, and the picture
    // was never touched.
    d.Focus = CEditSupplyDlg::SupplyPointsField;
    d.OnAccept();
    ASSERT_EQ(d.Result(), DialogOk);
    const auto& e = static_cast<const CSupply&>(*d.Edited);
    EXPECT_EQ(e.name, "Wagons");
    EXPECT_EQ(e.supplyPoints, 30);
    EXPECT_EQ(e.picture, 4);
}

class EditVessel : public CEditorTest
{
protected:
    // Returns the common base of both editors, so a test can work with the shared fields and
    // handlers whichever kind it opened. The ship starts with 10 points and the gunboat with 5,
    // both of quality 3.
    CEditVesselDlg& Open(bool ship)
    {
        vessel = MakeVessel(ship, ship ? "CANNON" : "Z", ship ? 10 : 5, 3);
        if (ship)
            dlg = std::make_unique<CEditShipDlg>(port, catalogue, workspace, static_cast<const CShip&>(*vessel));
        else
            dlg = std::make_unique<CEditGunboatDlg>(port, catalogue, workspace,
                                                    static_cast<const CGunboat&>(*vessel));
        dlg->Open();
        return *dlg;
    }
    const CVessel& Work() const { return static_cast<const CVessel&>(dlg->Work()); }

    std::unique_ptr<CItem> vessel;
    std::unique_ptr<CEditVesselDlg> dlg;
};

TEST_F(EditVessel, AShipOffersItsTypesWeaponsAndShowsItsCost)
{
    CEditVesselDlg& d = Open(true);
    EXPECT_STREQ(d.Caption(), "Edit ship");
    EXPECT_TRUE(d.HasIcon());
    EXPECT_EQ(d.WeaponRows, (std::vector<std::string>{"Weapon CANNON", "Weapon CARRONADE"}));
    // Shown in men: 10 points of 25 men each.
    EXPECT_EQ(d.Strength, "250");
    EXPECT_EQ(d.Icon, "1");
    // (3 - 2) x 0.1 + 0.5 + 0.5 + 1 = 2.1; x 25 men x 10 points x 4
    EXPECT_EQ(d.CostModifier, "2.1 ");
    EXPECT_EQ(d.Cost, "2100 ");
    d.WeaponSelected = 1;
    // Setting the selected row is only what the list does; the handler takes the weapon over and
    // works out the costs again. The second weapon's share is 0.25 lower, so 2.1 becomes 1.85.
    d.OnWeaponChanged();
    EXPECT_EQ(d.CostModifier, "1.85 ");
}

TEST_F(EditVessel, ShipStrengthInMenIsTruncatedAndCut)
{
    CEditVesselDlg& d = Open(true);
    // 260 / 25 is 10.4, so 10 points are stored and the field is rewritten as 250. The 1000 below
    // would be 40 points and is cut to the maximum of 30, which is 750 men.
    d.Strength = "260";
    ASSERT_TRUE(d.OnLeave(CEditVesselDlg::StrengthField));
    EXPECT_EQ(Work().strength, 10);
    EXPECT_EQ(d.Strength, "250");
    d.Strength = "1000";
    ASSERT_TRUE(d.OnLeave(CEditVesselDlg::StrengthField));
    EXPECT_EQ(Work().strength, 30);
    EXPECT_EQ(d.Strength, "750");
}

TEST_F(EditVessel, GunboatOffersOnlyItsOwnWeaponsAndNoIcon)
{
    CEditVesselDlg& d = Open(false);
    EXPECT_STREQ(d.Caption(), "Edit gunboat");
    EXPECT_FALSE(d.HasIcon());
    EXPECT_EQ(d.WeaponRows, (std::vector<std::string>{"Weapon Z", "Weapon Y"}));
    // (3 - 1) x 0.3 + 0 + 0 + 1 = 1.6; x 8 men x 5 points x 6
    EXPECT_EQ(d.CostModifier, "1.6 ");
    EXPECT_EQ(d.Cost, "384 ");
    d.WeaponSelected = 1;
    d.OnWeaponChanged();
    EXPECT_EQ(d.CostModifier, "1.9 ");
    // A gunboat has no icon, so the handler must do nothing even when it is called directly. The
    // list of shown dialogs stays empty.
    d.OnIconButton();
    EXPECT_TRUE(port.Shown.empty());
}

TEST_F(EditVessel, FanaticAndQualityClampAsForUnits)
{
    CEditVesselDlg& d = Open(false);
    // The check box is set without calling its handler: leaving the quality field reads the box
    // too. The 9 is cut to 5 and stored as -5, while the field shows the number without its sign.
    d.Fanatic = true;
    d.Quality = "9";
    ASSERT_TRUE(d.OnLeave(CEditVesselDlg::QualityField));
    EXPECT_EQ(Work().quality, -5);
    EXPECT_EQ(d.Quality, "5");
}

TEST_F(EditVessel, ShipIconComesFromTheShipIcons)
{
    port.bitmaps["ships.bmp"] = Strip(128, 24); // 4 icons of 32 x 24
    CEditVesselDlg& d = Open(true);
    // The picker opens on the ship's present icon 1, so one step forward and Accept give icon 2.
    // Strength and weapon must come through to the result unchanged.
    port.ExpectDialog<CSelectPictureDlg>([](CSelectPictureDlg& p) {
        EXPECT_EQ(p.BitmapFile, "ships.bmp");
        EXPECT_EQ(p.PictureWidth, 32);
        p.OnNext();
        p.OnAccept();
    });
    d.OnIconButton();
    EXPECT_EQ(d.Icon, "2");
    d.OnAccept();
    const auto& e = static_cast<const CShip&>(*d.Edited);
    EXPECT_EQ(e.icon, 2);
    EXPECT_EQ(e.strength, 10);
    EXPECT_EQ(e.weapon->key, "CANNON");
}
} // namespace
