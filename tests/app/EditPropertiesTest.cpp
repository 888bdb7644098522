// Which editor an item gets, what runs before it opens and what comes back after Accept.
#include "EditorFixture.h"
#include "editors/EditGunboatDlg.h"
#include "editors/EditIndianLeaderDlg.h"
#include "editors/EditLeaderDlg.h"
#include "editors/EditProperties.h"
#include "editors/EditShipDlg.h"
#include "editors/EditStructureDlg.h"
#include "editors/EditSupplyDlg.h"
#include "editors/EditUnitDlg.h"
#include "model/Leader.h"
#include "model/NameLine.h"
#include "model/OrderOfBattle.h"
#include "model/SupplyEx.h"

namespace
{
std::string Repeated(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// Calls the editor entry points directly on a small tree, without a main window. The catalogue is
// hooked into oob in the constructor, before any test can number leaders through it.
class EditProperties : public CEditorTest
{
protected:
    EditProperties() { oob.catalogue = &catalogue; }
    // The last member is the callback that numbers the tree's leaders. The leader test at the end
    // relies on it: its Position is set nowhere else in the test.
    CEditContext Context() { return {port, catalogue, workspace, tree, [this] { oob.NumberLeaders(tree); }}; }

    COrderOfBattle oob;
};

TEST_F(EditProperties, KindsWithoutAnEditorOpenNothing)
{
    COobNode* probe = tree.InsertLast(nullptr, std::make_unique<CItem>(), 0);
    EXPECT_FALSE(HasEditor(Context(), *probe));
    EXPECT_EQ(EditNodeItem(Context(), *probe), nullptr);
    catalogue.shipsAllowed = 0;
    COobNode* ship = tree.InsertLast(nullptr, MakeVessel(true, "CANNON", 10, 3), 0);
    // Whether a ship can be edited depends on the catalogue at the time of the call: the same node
    // gets no editor with 0 and one with 1.
    EXPECT_FALSE(HasEditor(Context(), *ship));
    EXPECT_EQ(EditNodeItem(Context(), *ship), nullptr);
    EXPECT_TRUE(port.Shown.empty());
    catalogue.shipsAllowed = 1;
    EXPECT_TRUE(HasEditor(Context(), *ship));
}

TEST_F(EditProperties, EveryItemKindHasItsEditor)
{
    struct
    {
        // Owned by the row until the loop moves it into the tree, so each row can be used once.
        std::unique_ptr<CItem> item;
        const char* dialog;
        const char* caption;
    } cases[] = {
        {MakeUnit("LINE", "MUSKET", 10, 3), CEditUnitDlg::Id, "Edit unit"},
        {MakeLeader("STAFF", 3, 0), CEditLeaderDlg::Id, "Edit leader"},
        {MakeLeader("CHIEF", 3, 0, "Red Hawk", true), CEditIndianLeaderDlg::Id, "Edit Indian leader"},
        {MakeSupply(10, 0), CEditSupplyDlg::Id, "Edit supply"},
        {MakeSupply(10, 0, true), CEditSupplyDlg::Id, "Edit supply"},
        {MakeFormation(false, "1st Brigade"), CEditStructureDlg::Id, "Edit structure"},
        {MakeFormation(true, "Army of Aldmark"), CEditStructureDlg::Id, "Edit structure"},
        {MakeVessel(true, "CANNON", 10, 3), CEditShipDlg::Id, "Edit ship"},
        {MakeVessel(false, "Z", 5, 3), CEditGunboatDlg::Id, "Edit gunboat"},
    };
    for (auto& c : cases) {
        COobNode* node = tree.InsertLast(nullptr, std::move(c.item), 0);
        std::string caption = c.caption;
        // CItemEditorDlg is the common base of the editors, so one handler serves all rows; the Id
        // tells which dialog must open. Both supply records share one editor, and an army gets
        // that of a structure.
        port.ExpectDialogById<CItemEditorDlg>(c.dialog, [caption](CItemEditorDlg& d) {
            EXPECT_EQ(d.Caption(), caption);
            d.OnCancel();
        });
        EXPECT_EQ(EditNodeItem(Context(), *node), nullptr) << c.dialog;
    }
}

TEST_F(EditProperties, AcceptGivesACopyWithTheEditsAndLeavesTheTreeAlone)
{
    COobNode* node = tree.InsertLast(nullptr, MakeUnit("LINE", "MUSKET", 10, 3), 0);
    // The address is kept as well as the name: EditNodeItem neither changes the node's item nor
    // replaces it. Putting the edited copy into the tree is left to the caller.
    const CItem* before = node->Item();
    port.ExpectDialog<CEditUnitDlg>([](CEditUnitDlg& d) {
        d.Name = "2nd Foot";
        d.Focus = CEditUnitDlg::NameField;
        d.OnAccept();
    });
    auto edited = EditNodeItem(Context(), *node);
    ASSERT_NE(edited, nullptr);
    EXPECT_EQ(edited->name, "2nd Foot");
    EXPECT_EQ(node->Item(), before);
    EXPECT_EQ(before->name, "1st Foot");
}

TEST_F(EditProperties, ANamePastedWithLineBreaksStaysOneLine)
{
    // The name ends the item's line in the file: a line break in it would write an "End" line of its own here.
    struct
    {
        std::unique_ptr<CItem> item;
        const char* dialog;
    } cases[] = {
        {MakeUnit("LINE", "MUSKET", 10, 3), CEditUnitDlg::Id},
        {MakeFormation(false, "1st Brigade"), CEditStructureDlg::Id},
    };
    for (auto& c : cases) {
        COobNode* node = tree.InsertLast(nullptr, std::move(c.item), 0);
        port.ExpectDialogById<CItemEditorDlg>(c.dialog, [](CItemEditorDlg& d) {
            // Three kinds of break by two routes: here LF and CR LF each become one blank when the
            // field is left; below, a lone CR is still in the field when Accept takes it over.
            d.Name = "Old Guard\nEnd\r\nx";
            d.Focus = CItemEditorDlg::NameField;
            d.OnLeave(CItemEditorDlg::NameField);
            EXPECT_EQ(d.Name, "Old Guard End x");
            d.Name = "Young Guard\rEnd";
            d.OnAccept();
        });
        auto edited = EditNodeItem(Context(), *node);
        ASSERT_NE(edited, nullptr) << c.dialog;
        EXPECT_EQ(edited->name, "Young Guard End") << c.dialog;
        std::string line;
        edited->FormatLine(line);
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << c.dialog;
    }
}

TEST_F(EditProperties, AStoredNameIsShownAndKeptWholeOnlyTypingIsLimited)
{
    // A name from the file may be longer than what may be typed: it shows whole, one Backspace takes one
    // character, and only what is typed beyond it is cut.
    const std::string longName(200, 'n');
    struct Case
    {
        std::unique_ptr<CItem> item;
        const char* dialog;
        // The larger of the stored name's length and the usual limit, which these rows show as 50
        // for a unit and 40 for a formation: 200 stored gives 200, the short names give 50 and 40.
        std::size_t limit;   // what the field holds
        std::string typed;   // the field's text when it is left
        // The last row types 30 + 30 = 60 characters in 90 bytes. 50 characters are kept, 30 + 20,
        // which take 30 + 40 = 70 bytes; a byte limit would have cut earlier.
        std::string kept;
    };
    Case cases[] = {
        {MakeUnit("LINE", "MUSKET", 10, 3, longName), CEditUnitDlg::Id, 200, longName.substr(0, 199),
         longName.substr(0, 199)},
        {MakeUnit("LINE", "MUSKET", 10, 3, longName), CEditUnitDlg::Id, 200, longName + "xyz", longName},
        {MakeFormation(false, longName), CEditStructureDlg::Id, 200, longName.substr(1), longName.substr(1)},
        {MakeUnit("LINE", "MUSKET", 10, 3), CEditUnitDlg::Id, 50, std::string(60, 'u'), std::string(50, 'u')},
        {MakeFormation(false, "1st Brigade"), CEditStructureDlg::Id, 40, std::string(60, 'b'),
         std::string(40, 'b')},
        // Characters as shown: a UTF-8 name counts its characters, not its bytes.
        {MakeUnit("LINE", "MUSKET", 10, 3), CEditUnitDlg::Id, 50, std::string(30, 'u') + Repeated("\xc3\xa9", 30),
         std::string(30, 'u') + Repeated("\xc3\xa9", 20)},
    };
    for (Case& c : cases) {
        // The first 20 bytes are plain ASCII in each row, so the cut can't split a two-byte
        // character; the size shown is in bytes.
        SCOPED_TRACE(c.typed.substr(0, 20) + "... (" + std::to_string(c.typed.size()) + ")");
        const std::string stored = c.item->name;
        COobNode* node = tree.InsertLast(nullptr, std::move(c.item), 0);
        port.ExpectDialogById<CItemEditorDlg>(c.dialog, [&c, &stored](CItemEditorDlg& d) {
            EXPECT_EQ(d.Name, stored);
            EXPECT_EQ(d.NameLimit(), c.limit);
            d.Name = c.typed;
            d.Focus = CItemEditorDlg::NameField;
            d.OnLeave(CItemEditorDlg::NameField);
            EXPECT_EQ(d.Name, c.kept);
            d.OnAccept();
        });
        auto edited = EditNodeItem(Context(), *node);
        ASSERT_NE(edited, nullptr);
        EXPECT_EQ(edited->name, c.kept);
    }
}

TEST_F(EditProperties, ANameIsKeptInTheFormItsLineReadsBackIn)
{
    // Reading tidies a line's blanks: the editor shows and keeps that form.
    COobNode* unit = tree.InsertLast(nullptr, MakeUnit("LINE", "MUSKET", 10, 3, "  Old   Guard "), 0);
    port.ExpectDialog<CEditUnitDlg>([](CEditUnitDlg& d) {
        d.Name = "Two  Blanks\t Foot ";
        d.Focus = CEditUnitDlg::NameField;
        d.OnLeave(CEditUnitDlg::NameField);
        EXPECT_EQ(d.Name, "Two Blanks Foot");
        // Reset puts the stored name back, so this Accept shows that it too comes out tidied,
        // though it wasn't typed.
        d.OnReset();
        d.OnAccept(); // the stored name untouched
    });
    auto edited = EditNodeItem(Context(), *unit);
    ASSERT_NE(edited, nullptr);
    EXPECT_EQ(edited->name, "Old Guard");

    // Deep in the tree a long name leaves its line too long: Accept cuts it, says so and stays open; a second
    // Accept takes the cut name.
    COobNode* parent = nullptr;
    // Eight nested formations, the first an army, put the unit at depth 8; its line then starts
    // with eight tabs.
    for (int d = 0; d < 8; ++d)
        parent = tree.InsertLast(parent, MakeFormation(d == 0, "F"), 0);
    const std::string longName(240, 'n');
    COobNode* deep = tree.InsertLast(parent, MakeUnit("LINE", "MUSKET", 10, 3, longName), 0);
    std::string line(8, '\t');
    deep->Item()->FormatLine(line);
    // What the line has beyond 254 characters comes off the name. A line of 300 would be 46 too
    // long and keep 240 - 46 = 194 letters. Tabs and name alone make 248, so the test needs more
    // than 6 characters of other fields for a cut to happen.
    const std::string kept = longName.substr(0, 240 - (line.size() - 254));
    port.ExpectDialog<CEditUnitDlg>([&](CEditUnitDlg& d) {
        EXPECT_EQ(d.Name, longName);
        port.ExpectError(NameCutText(kept));
        d.OnAccept();
        EXPECT_FALSE(d.IsClosed());
        EXPECT_EQ(d.Name, kept);
        EXPECT_EQ(d.MoveFocusTo, CEditUnitDlg::NameField);
        d.OnAccept();
        EXPECT_TRUE(d.IsClosed());
    });
    edited = EditNodeItem(Context(), *deep);
    ASSERT_NE(edited, nullptr);
    EXPECT_EQ(edited->name, kept);
}

TEST_F(EditProperties, AnArmyIsEditedThroughAStructureAndGetsOnlyItsName)
{
    COobNode* army = tree.InsertLast(nullptr, MakeFormation(true, "Army of Aldmark"), 0);
    tree.InsertLast(army, MakeLeader("FIELD", 2, 0), 0);
    port.ExpectDialog<CEditStructureDlg>([](CEditStructureDlg& d) {
        // The editor works on a structure made for the army, and the result is an army again with
        // its own type; the count and the cost come from the node's children.
        EXPECT_EQ(d.Item().Kind(), RecordKind::Structure);
        EXPECT_EQ(d.Name, "Army of Aldmark");
        EXPECT_EQ(d.LeadersCount, "1");
        // FIELD at leadership 2 has the modifier (2 - 2) x 0.5 + 0.25 + 1 = 1.25, and 1.25 x 8 =
        // 10.
        EXPECT_EQ(d.TotalCost, "10"); // the army costs nothing itself
        d.Name = "Northern Army";
        d.OnLeave(CEditStructureDlg::NameField);
        d.OnAccept();
    });
    auto edited = EditNodeItem(Context(), *army);
    ASSERT_NE(edited, nullptr);
    EXPECT_EQ(edited->Kind(), RecordKind::Army);
    EXPECT_EQ(edited->name, "Northern Army");
    EXPECT_EQ(edited->type, army->Item()->type);
}

TEST_F(EditProperties, ASupplyVariantKeepsItsWidePictureThroughTheTemporary)
{
    // 70000 is above 65535, the most 16 bits can hold; cut to that width it would come back as
    // 4464.
    COobNode* node = tree.InsertLast(nullptr, MakeSupply(10, 70000, true), 0);
    // Set to a known value so that losing it on the way through the editor would be noticed.
    static_cast<CSupplyEx&>(*node->Item()).foundByGetData = 1;
    port.ExpectDialog<CEditSupplyDlg>([](CEditSupplyDlg& d) {
        EXPECT_EQ(d.Picture, "70000");
        d.Name = "Main Depot";
        d.OnLeave(CEditSupplyDlg::NameField);
        d.SupplyPoints = "12";
        d.OnLeave(CEditSupplyDlg::SupplyPointsField);
        d.OnAccept();
    });
    auto edited = EditNodeItem(Context(), *node);
    ASSERT_NE(edited, nullptr);
    const auto& e = static_cast<const CSupplyEx&>(*edited);
    EXPECT_EQ(e.Kind(), RecordKind::SupplyEx);
    EXPECT_EQ(e.name, "Main Depot");
    EXPECT_EQ(e.supplyPoints, 12);
    EXPECT_EQ(e.picture, 70000);
    EXPECT_EQ(e.foundByGetData, 1) << "the variant's other values are untouched";
}

TEST_F(EditProperties, ACancelledSupplyVariantGetsNothing)
{
    COobNode* node = tree.InsertLast(nullptr, MakeSupply(10, 70000, true), 0);
    port.ExpectDialog<CEditSupplyDlg>([](CEditSupplyDlg& d) {
        d.SupplyPoints = "12";
        d.OnLeave(CEditSupplyDlg::SupplyPointsField);
        d.OnCancel();
    });
    // The supply points had already been taken over by OnLeave, yet Cancel gives no item and the
    // tree's one keeps 10.
    EXPECT_EQ(EditNodeItem(Context(), *node), nullptr);
    EXPECT_EQ(static_cast<const CSupplyEx&>(*node->Item()).supplyPoints, 10);
}

TEST_F(EditProperties, LeadersAreNumberedBeforeTheirEditorOpensAndStaySo)
{
    tree.InsertLast(nullptr, MakeLeader("STAFF", 3, 0, "First"), 0);
    tree.InsertLast(nullptr, MakeLeader("CHIEF", 3, 0, "Chief", true), 0);
    COobNode* third = tree.InsertLast(nullptr, MakeLeader("STAFF", 3, 0, "Third"), 0);
    port.ExpectDialog<CEditLeaderDlg>([](CEditLeaderDlg& d) {
        EXPECT_EQ(d.Position, "2"); // numbered from 0, the Indian leader counted
        d.OnCancel();
    });
    EXPECT_EQ(EditNodeItem(Context(), *third), nullptr);
    // Cancel gives no edited copy, so the 2 must have been written to the tree's own item before
    // the dialog opened. First is 0, Chief 1, Third 2.
    EXPECT_EQ(static_cast<const CLeader&>(*third->Item()).number, 2);
}
} // namespace
