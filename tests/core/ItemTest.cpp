/*
 * Most cases build a catalogue, read a line of text into an item through ParseItem and compare the
 * item's fields, cost and rewritten line with results worked out by hand. An item keeps plain
 * pointers into its catalogue for the key, type, class and weapon, so each test declares the
 * catalogue before the items that use it. The remaining cases walk the table of item kinds and
 * check it against the items it creates, so a row is tested through the table rather than by a
 * list kept here. Clamping, cloning and items with no catalogue are covered with small objects set
 * up by hand.
 */
#include "ItemFixture.h"

#include "catalogue/ClassEntry.h"
#include "foundation/TextFormat.h"
#include "model/Army.h"
#include "model/Gunboat.h"
#include "model/IndianLeader.h"
#include "model/ItemKinds.h"
#include "model/Leader.h"
#include "model/Ship.h"
#include "model/Structure.h"
#include "model/Supply.h"
#include "model/SupplyEx.h"
#include "model/Unit.h"

#include <gtest/gtest.h>

namespace {

struct LineCase
{
    // Serves both as the input and as the expected output, so it must already be in the form
    // FormatLine writes: single blanks between fields and numbers that fit their fields.
    const char* line;
    RecordKind kind;
    const char* name;
    // The item's own cost. For the army and the corps it is not compared with GetTotal.
    double cost;
    // Strength times the last figure of the class in the fixture: a unit of strength 10 in class 1
    // gives 10 * 100 = 1000. The ship, gunboat, army and structure cases expect 0.
    double headcount;
};

// Costs worked out by hand from the fixture catalogue.
const LineCase lineCases[] = {
    // m = (3-2)*0.1 + 0.25 + 0.5 + 1 = 1.85; 1.85 * 100*10*1.5
    {"U10 3 LINE MUSKET 7 12 First Regiment", RecordKind::Unit, "First Regiment", 2775, 1000},
    // fanatic: (3-2)*0.1 + 0.5 + 0.5 + 1 + 0.5 = 2.6; 2.6 * 100*8*1.5
    {"U8 -3 LINE RIFLE 1 2 Fanatics", RecordKind::Unit, "Fanatics", 3120, 800},
    // below the base: (1-3)*0.2 + 0.1 + 0 + 1 = 0.7; 0.7 * 50*5*3
    {"U5 1 HUSSAR SABRE 0 4 Light Horse", RecordKind::Unit, "Light Horse", 525, 250},
    // (0*0.5 + 0.3 + 0.2 + 1) * 20*2*10
    {"U2 1 GUN 6LB 0 5 Battery A", RecordKind::Unit, "Battery A", 600, 40},
    // ((5-1)*0.25 + 0.5 + 1) * 1 * 200
    {"L 4 5 0 General Smith", RecordKind::Leader, "General Smith", 500, 1},
    // leadership -2 costs as 2: ((2-1)*0.25 + 0.5 + 1) * 200
    {"L 4 -2 3 Colonel Minus", RecordKind::Leader, "Colonel Minus", 350, 1},
    {"L 4 2 3 Colonel Plus", RecordKind::Leader, "Colonel Plus", 350, 1},
    // ((3-0)*0.5 + 0.25 + 1) * 1 * 100
    {"I 4 3 1 Chief", RecordKind::IndianLeader, "Chief", 275, 1},
    // (0.5 + 1) * 10 * 20 * 2
    {"S 20 5 Wagon train", RecordKind::Supply, "Wagon train", 600, 200},
    {"S 0 5 Empty wagons", RecordKind::Supply, "Empty wagons", 0, 0},
    // (0 + 1) * 5 * 20 * 1
    {"X 20 40000 Depot", RecordKind::SupplyEx, "Depot", 100, 100},
    // m = (3-2)*0.1 + 0.5 + 0.5 + 1 = 2.1; 2.1 * 25*4*4
    {"SH 4 3 CANNON 2 9 Frigate", RecordKind::Ship, "Frigate", 840, 0},
    // m = 0*0.3 + 0 + 0 + 1; 1 * 8*2*6
    {"G 2 1 Z 3 Gunboat One", RecordKind::Gunboat, "Gunboat One", 96, 0},
    // (1 + 1) * 3 * 10
    {"ARMY First Army", RecordKind::Army, "First Army", 60, 0},
    // (0.5 + 1) * 2 * 5
    {"CORPS II Corps", RecordKind::Structure, "II Corps", 15, 0},
};

TEST(ItemLineTest, ParsesFormatsBackAndCosts)
{
    // A fresh catalogue for each case, because reading a line can add types and weapons to it, and
    // one case must not supply entries that a later one lacks.
    for (const LineCase& c : lineCases) {
        SCOPED_TRACE(c.line);
        CCatalogue catalogue;
        FillCatalogue(catalogue);
        CScriptedPrompts prompts;
        auto item = ParseItem(catalogue, c.line, prompts);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->Kind(), c.kind);
        EXPECT_EQ(item->name, c.name);
        EXPECT_EQ(Formatted(*item), c.line);
        EXPECT_TRUE(Near(item->GetCost(), c.cost));
        EXPECT_TRUE(Near(item->GetHeadcount(), c.headcount));
        // A single item's total must equal its own cost even with null for the first two
        // arguments. Formations are left out of this comparison.
        if (!item->IsFormation()) {
            EXPECT_TRUE(Near(item->GetTotal(nullptr, nullptr, AllItems, CostTotal), c.cost));
        }
        // An unknown unit type would ask a question and an unknown weapon would warn, so two empty
        // lists show that the entries were found in the catalogue and not created on the way.
        EXPECT_TRUE(prompts.warnings.empty());
        EXPECT_TRUE(prompts.questions.empty());
        EXPECT_EQ(item->catalogue, &catalogue);
        ASSERT_TRUE(item->key);
        ASSERT_TRUE(item->type);
        ASSERT_TRUE(item->classEntry);
        // The key "4" is a type in both class 4 and class 5, so the class entry has to follow the
        // type that was chosen, not the text of the key.
        EXPECT_EQ(item->classEntry->classCode, item->type->classCode);
    }
}

TEST(ItemLineTest, AUnitLineReadsItsFieldsAndCatalogueEntries)
{
    CCatalogue catalogue;
    FillCatalogue(catalogue);
    CScriptedPrompts prompts;
    auto item = ParseItem(catalogue, "U10 -3 LINE RIFLE 7 12 Name with  blanks", prompts);
    auto* unit = dynamic_cast<CUnit*>(item.get());
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->strength, 10);
    EXPECT_EQ(unit->quality, -3);
    EXPECT_EQ(unit->type->key, "LINE");
    EXPECT_EQ(unit->weapon->key, "RIFLE");
    EXPECT_EQ(unit->picture, 7);
    // The line carries no reserved number here: 7 is the picture, and the 12 right after it goes
    // to the icon, leaving reserved at 0.
    EXPECT_EQ(unit->reserved, 0);
    EXPECT_EQ(unit->icon, 12);
    // The two blanks in the line come back as one, because runs of blanks are reduced before the
    // fields and the name are taken.
    EXPECT_EQ(unit->name, "Name with blanks");
    // This 3 comes from the LINE type in the catalogue and is separate from the icon 12 read from
    // the line.
    EXPECT_EQ(unit->TypeIcon(), 3);
    // (1*0.1 + 0.5 + 0.5 + 1) + fanatic 0.5
    EXPECT_TRUE(Near(unit->CostModifier(), 2.6));
}

TEST(ItemLineTest, ShipGunboatLeaderAndSupplyLinesReadTheirFields)
{
    CCatalogue catalogue;
    FillCatalogue(catalogue);
    CScriptedPrompts prompts;
    auto ship = ParseItem(catalogue, "SH 4 -3 CANNON 2 9 Frigate", prompts);
    auto* s = dynamic_cast<CShip*>(ship.get());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->strength, 4);
    EXPECT_EQ(s->quality, -3);
    EXPECT_EQ(s->picture, 2);
    EXPECT_EQ(s->icon, 9);
    EXPECT_EQ(s->weapon->key, "CANNON");
    // (3-2)*0.1 + 0.5 + 0.5 + 1 + 0.5 fanatic
    EXPECT_TRUE(Near(s->CostModifier(), 2.6));
    // The 400 is 25 * 4 * 4: the class's 25 per strength point, the strength 4 and the class price
    // 4. The fanatic bonus thus raises the ship from 840 to 1040.
    EXPECT_TRUE(Near(s->GetCost(), 2.6 * 400));

    auto boat = ParseItem(catalogue, "G 2 1 Z 3 Gunboat One", prompts);
    auto* g = dynamic_cast<CGunboat*>(boat.get());
    ASSERT_TRUE(g);
    EXPECT_EQ(g->strength, 2);
    EXPECT_EQ(g->quality, 1);
    // A gunboat line has one number after the weapon, the picture, where a ship line has two.
    EXPECT_EQ(g->picture, 3);
    EXPECT_EQ(g->weapon->key, "Z");

    auto leader = ParseItem(catalogue, "L 4 5 7 General", prompts);
    auto* l = dynamic_cast<CLeader*>(leader.get());
    ASSERT_TRUE(l);
    EXPECT_EQ(l->type->key, "4");
    EXPECT_EQ(l->type->classCode, 4);
    EXPECT_EQ(l->leadership, 5);
    EXPECT_EQ(l->thirdValue, 7);
    EXPECT_EQ(l->number, 0);
    // Leader lines name no weapon, so the pointer stays null and code that handles items in
    // general must allow for that.
    EXPECT_EQ(l->weapon, nullptr);
    // (5-1)*0.25 + 0.5 + 1 = 2.5. The third value, 7 here, does not enter the sum.
    EXPECT_TRUE(Near(l->CostModifier(), 2.5));

    auto indian = ParseItem(catalogue, "I 4 3 1 Chief", prompts);
    ASSERT_TRUE(dynamic_cast<CIndianLeader*>(indian.get()));
    // The text "4" also names the leader type of class 4. The "I " key makes the search ask for
    // class 5, which gives a different entry with its own cost figures.
    EXPECT_EQ(indian->type->classCode, 5);

    auto supply = ParseItem(catalogue, "S 20 5 Wagons", prompts);
    auto* sp = dynamic_cast<CSupply*>(supply.get());
    ASSERT_TRUE(sp);
    EXPECT_EQ(sp->supplyPoints, 20);
    EXPECT_EQ(sp->picture, 5);
    EXPECT_TRUE(prompts.warnings.empty());
}

TEST(ItemLineTest, SupplyAndVariantDifferOnlyInKey)
{
    CCatalogue catalogue;
    FillCatalogue(catalogue);
    CScriptedPrompts prompts;
    auto supply = ParseItem(catalogue, "S 12 300 Train", prompts);
    auto variant = ParseItem(catalogue, "X 12 300 Train", prompts);
    std::string a = Formatted(*supply);
    std::string b = Formatted(*variant);
    // Both keys are two characters long, so cutting two leaves the fields and the name. The
    // picture 300 fits the narrow and the wide field alike, which keeps the width difference out
    // of this comparison.
    EXPECT_EQ(a.substr(2), b.substr(2));
    EXPECT_EQ(a.substr(0, 2), "S ");
    EXPECT_EQ(b.substr(0, 2), "X ");
}

TEST(ItemLineTest, TheSupplyVariantKeepsWidePicturesAndThePlainSupplyWrapsThem)
{
    CCatalogue catalogue;
    FillCatalogue(catalogue);
    CScriptedPrompts prompts;
    // Above 32767: kept by the 32-bit variant, wrapped into 16 bits by the plain supply.
    auto variant = ParseItem(catalogue, "X 1 40000 Depot", prompts);
    EXPECT_EQ(static_cast<CSupplyEx&>(*variant).picture, 40000);
    EXPECT_EQ(Formatted(*variant), "X 1 40000 Depot");
    auto supply = ParseItem(catalogue, "S 1 40000 Depot", prompts);
    EXPECT_EQ(static_cast<CSupply&>(*supply).picture, 40000 - 65536);
    EXPECT_EQ(Formatted(*supply), "S 1 -25536 Depot");
}

TEST(ItemLineTest, HugeNumbersAreTruncatedIntoTheirFields)
{
    CCatalogue catalogue;
    FillCatalogue(catalogue);
    CScriptedPrompts prompts;
    // Numbers keep their low bits: 70000 becomes 4464 in 16 bits, with the sign kept for the
    // quality, and 4294967297, which is 2^32 + 1, becomes 1. The fraction of 12.9 is dropped.
    auto item = ParseItem(catalogue, "U70000 -70000 LINE MUSKET 4294967297 12.9 Big", prompts);
    auto& unit = static_cast<CUnit&>(*item);
    EXPECT_EQ(unit.strength, 70000 - 65536);
    EXPECT_EQ(unit.quality, -(70000 - 65536));
    EXPECT_EQ(unit.picture, 1);
    EXPECT_EQ(unit.icon, 12);
    EXPECT_EQ(Formatted(unit), "U4464 -4464 LINE MUSKET 1 12 Big");

    // Far beyond any integer width, and beyond 64 bits: a value of the field's width, no undefined behaviour.
    std::string digits(120, '9');
    // A number of 120 nines is still finite as a double, so std::stod does not throw below and
    // ToField gives the value to expect. The fields after the huge numbers must still be found,
    // hence the check of the name.
    auto huge = ParseItem(catalogue, "L 4 " + digits + " -" + digits + " Huge", prompts);
    auto& leader = static_cast<CLeader&>(*huge);
    EXPECT_EQ(leader.leadership, ToField<std::int16_t>(std::stod(digits)));
    EXPECT_EQ(leader.thirdValue, ToField<std::int16_t>(-std::stod(digits)));
    EXPECT_EQ(leader.name, "Huge");
    // The first line cannot come back as it was, so the written form is read and written once
    // more. It must be stable, or an item would change with each save and load.
    std::string again = Formatted(leader);
    auto reread = ParseItem(catalogue, again, prompts);
    EXPECT_EQ(Formatted(*reread), again);
}

TEST(ItemLineTest, NamesWithFormatCharactersRoundTrip)
{
    // Names must be copied as plain text. Used as a printf format, "%%" would shrink to one sign,
    // and "%s" or "%n" would read or write through arguments that were not passed.
    const char* lines[] = {
        "U10 3 LINE MUSKET 7 12 100% %s %d %n %%",
        "L 4 5 0 %s the %n",
        "ARMY %s%s%s%n",
        "S 1 2 50%",
        "SH 1 2 CANNON 3 4 %x",
        "G 1 2 Z 3 %p%n",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        CCatalogue catalogue;
        FillCatalogue(catalogue);
        CScriptedPrompts prompts;
        auto item = ParseItem(catalogue, line, prompts);
        ASSERT_TRUE(item);
        EXPECT_EQ(Formatted(*item), line);
    }
}

// An item read again takes the new line's name whole, whether it is longer or shorter than the one it held
// (the string's room from the last name is reused, never its text).
TEST(ItemLineTest, AnItemReadAgainHoldsOnlyTheNewName)
{
    CCatalogue catalogue;
    FillCatalogue(catalogue);
    CScriptedPrompts prompts;
    // The item is created directly because ParseItem makes a new one for each call, and this test
    // needs the same object to be read repeatedly. Its catalogue must be set before ParseLine can
    // match a key.
    auto item = CreateItem(0);
    item->catalogue = &catalogue;
    // The lengths go up and down on purpose. 15 and 16 characters lie on either side of the size
    // that common std::string implementations keep inside the object, and the empty name must
    // clear the 16 characters held before it.
    const std::string names[] = {"A", std::string(40, 'n') + " Regiment", "B", "Fifteen chars..", "Sixteen chars...",
                                 "", "Short", std::string(200, 'x')};
    for (const std::string& name : names) {
        const std::string line = "U10 3 LINE MUSKET 7 12 " + name;
        SCOPED_TRACE(line);
        item->ParseLine(line, prompts);
        EXPECT_EQ(item->name, name);
    }
}

TEST(ItemLineTest, ReservedModeSwitchAddsOrDropsTheReservedNumber)
{
    CCatalogue catalogue;
    FillCatalogue(catalogue);
    CScriptedPrompts prompts;
    catalogue.unitReservedMode = 0;
    auto plain = ParseItem(catalogue, "U10 3 LINE MUSKET 7 12 Name", prompts);
    EXPECT_EQ(Formatted(*plain), "U10 3 LINE MUSKET 7 12 Name");
    // The mode is looked up in the catalogue when the line is written, so an item read earlier
    // changes its form too: the reserved 0 now stands between picture 7 and icon 12.
    catalogue.unitReservedMode = 3;
    EXPECT_EQ(Formatted(*plain), "U10 3 LINE MUSKET 7 0 12 Name");

    // The mode must match the line being read. With mode 0 the 5 would be taken as the icon and
    // the 12 would become part of the name.
    catalogue.unitReservedMode = 1;
    auto withReserved = ParseItem(catalogue, "U10 3 LINE MUSKET 7 5 12 Name", prompts);
    auto& unit = static_cast<CUnit&>(*withReserved);
    EXPECT_EQ(unit.reserved, 5);
    EXPECT_EQ(unit.icon, 12);
    EXPECT_EQ(Formatted(unit), "U10 3 LINE MUSKET 7 5 12 Name");
    // Switching back leaves the 5 out of the text, so a line written in this mode and read again
    // would lose it.
    catalogue.unitReservedMode = 0;
    EXPECT_EQ(Formatted(unit), "U10 3 LINE MUSKET 7 12 Name");
}

TEST(ItemLineTest, FanaticBonusOnlyForNegativeQuality)
{
    CCatalogue catalogue;
    FillCatalogue(catalogue);
    CScriptedPrompts prompts;
    auto plain = ParseItem(catalogue, "U10 3 LINE MUSKET 0 0 a", prompts);
    auto fanatic = ParseItem(catalogue, "U10 -3 LINE MUSKET 0 0 b", prompts);
    auto& u = static_cast<CUnit&>(*plain);
    auto& f = static_cast<CUnit&>(*fanatic);
    EXPECT_TRUE(Near(u.CostModifier(), 1.85));
    EXPECT_TRUE(Near(f.CostModifier(), 1.85 + 0.5));
    // The bonus is read from the catalogue at each call and not stored in the item. With 2 the
    // same unit goes from 2.35 to 1.85 + 2 = 3.85, times 100 * 10 * 1.5 = 1500, while the unit of
    // positive quality keeps its cost.
    catalogue.fanaticBonus = 2;
    EXPECT_TRUE(Near(f.CostModifier(), 3.85));
    EXPECT_TRUE(Near(f.GetCost(), 3.85 * 1500));
    EXPECT_TRUE(Near(u.GetCost(), 1.85 * 1500));
}

TEST(ItemLineTest, LeaderKeysWithAndWithoutBlank)
{
    CCatalogue catalogue;
    // This key has no blank at its end, unlike the fixture's "L ". The first field starts right
    // after the key, so "L4" gives type "4", and writing puts the two together again without a
    // blank.
    AddKey(catalogue, 4, "L");
    AddClass(catalogue, 4, 1, 0.25, 200, 1);
    AddType(catalogue, 4, "4", 0.5);
    CScriptedPrompts prompts;
    auto item = ParseItem(catalogue, "L4 5 0 Smith", prompts);
    auto& leader = static_cast<CLeader&>(*item);
    EXPECT_EQ(leader.type->key, "4");
    EXPECT_EQ(leader.leadership, 5);
    EXPECT_EQ(leader.thirdValue, 0);
    EXPECT_EQ(Formatted(leader), "L4 5 0 Smith");
    EXPECT_TRUE(prompts.warnings.empty());
}

TEST(ItemLineTest, CloneIsAnIndependentCopyOfTheSameClass)
{
    CCatalogue catalogue;
    FillCatalogue(catalogue);
    CScriptedPrompts prompts;
    for (const LineCase& c : lineCases) {
        SCOPED_TRACE(c.line);
        auto item = ParseItem(catalogue, c.line, prompts);
        // This mark is not part of the written line, so comparing lines could not show whether
        // Clone carries it over.
        item->foundByGetData = 3;
        auto copy = item->Clone();
        ASSERT_TRUE(copy);
        EXPECT_NE(copy.get(), item.get());
        EXPECT_EQ(copy->Kind(), item->Kind());
        EXPECT_EQ(Formatted(*copy), c.line);
        // Key and type are shared pointers into the catalogue, not copies, so the catalogue has to
        // outlive the clone as well as the original.
        EXPECT_EQ(copy->type, item->type);
        EXPECT_EQ(copy->key, item->key);
        EXPECT_EQ(copy->foundByGetData, 3);
        // The name belongs to the copy alone: changing it must leave the original as it was.
        copy->name = "changed";
        EXPECT_EQ(item->name, c.name);
    }
}

TEST(ItemKindTest, CreateItemFollowsTheKindTable)
{
    // The codes are those stored in a key entry's itemKind. They have a gap from 1 to 3, so a code
    // cannot serve as a position in a packed table.
    const std::pair<int, RecordKind> table[] = {
        {0, RecordKind::Unit},     {4, RecordKind::Leader},     {5, RecordKind::IndianLeader},
        {6, RecordKind::Supply},   {7, RecordKind::Ship},       {8, RecordKind::Structure},
        {9, RecordKind::Army},     {10, RecordKind::SupplyEx},  {11, RecordKind::Gunboat},
    };
    for (auto [code, kind] : table) {
        auto item = CreateItem(static_cast<std::uint8_t>(code));
        ASSERT_TRUE(item) << code;
        EXPECT_EQ(item->Kind(), kind);
        EXPECT_EQ(item->key, nullptr);
        EXPECT_EQ(item->foundByGetData, 0);
    }
    // Codes with no kind give a null pointer, which callers such as ParseItem have to test before
    // using the item.
    for (int code : {1, 2, 3, 12, 15, 41, 254, 255})
        EXPECT_FALSE(CreateItem(static_cast<std::uint8_t>(code))) << code;
    // A plain CItem is enough for catalogue lookups, as ParseItem's probe shows. With no type or
    // class it must still answer with zeros.
    CItem probe;
    EXPECT_EQ(probe.Kind(), RecordKind::Item);
    EXPECT_EQ(probe.GetCost(), 0);
    EXPECT_EQ(probe.TypeIcon(), 0);
}

// A row that contradicts its own item, or names an Add entry no kind owns, would go wrong only when that kind is
// added or edited.
TEST(ItemKindTest, EveryRowAgreesWithItsItemAndItsAddEntry)
{
    for (const CItemKind& row : ItemKinds()) {
        SCOPED_TRACE(row.plural);
        auto item = row.create();
        ASSERT_TRUE(item);
        EXPECT_EQ(item->Kind(), row.kind);
        // The comparison is by address, so the lookup must return the row in the table itself and
        // not a copy. The loop takes rows by reference for the same reason.
        EXPECT_EQ(FindItemKind(row.kind), &row);
        EXPECT_EQ(row.holdsItems, item->IsFormation());
        // A row may have no strength accessor. Where there is one, it returns a pointer into the
        // item, so a write through it must be seen in the item and carried by Clone.
        if (row.strength) {
            *row.strength(*item) = 17;
            // The temporary clone lives until the end of the full expression, which keeps the
            // returned pointer valid while it is read.
            EXPECT_EQ(*row.strength(*item->Clone()), 17) << "the strength is a field of the item";
        }
        // Item as the adding kind marks a row without an Add entry, so the rules about entries and
        // class codes below do not apply to it.
        if (row.addedBy == RecordKind::Item)
            continue;
        ASSERT_NE(FindItemKind(row.addedBy), nullptr);
        EXPECT_EQ(FindItemKind(row.addedBy)->addedBy, row.addedBy) << "the entry's own kind is added by it";
        EXPECT_TRUE(row.start);
        EXPECT_LE(row.lowestCode, row.highestCode);
        for (const CItemKind& other : ItemKinds()) {
            if (&other != &row && other.addedBy == row.addedBy) {
                // Both ends belong to the range: 1 to 3 beside 4 to 6 passes, while 1 to 3 beside
                // 3 to 6 fails, since code 3 would fit two kinds under the same entry.
                EXPECT_TRUE(other.highestCode < row.lowestCode || other.lowestCode > row.highestCode)
                    << "one entry's kinds take separate class codes";
            }
        }
    }
    EXPECT_EQ(FindItemKind(RecordKind::Workspace), nullptr);
}

// A kind code sorted as an item kind without a row (or a row for another code) would be left out of every rule the
// rows carry: editing, the exchange, the new order of battle.
TEST(ItemKindTest, EveryItemKindCodeHasItsRowAndNoOtherCodeHasOne)
{
    std::size_t itemKinds = 0;
    // The counter is an int because an 8-bit one would wrap from 255 to 0 and the loop would not
    // end.
    for (int code = 0; code < 256; ++code) {
        const auto kind = static_cast<RecordKind>(code);
        EXPECT_EQ(FindItemKind(kind) != nullptr, IsItemKind(kind)) << code;
        itemKinds += IsItemKind(kind) ? 1 : 0;
    }
    // Catches two rows for one code. The lookup would still find a row for it, so the loop above
    // would pass, but the table would be longer than the count.
    EXPECT_EQ(itemKinds, ItemKinds().size());
}

// A rule that reads or writes another field than its own, or whose range its field cannot hold, would change a
// value other than the one the editor or the spreadsheet shows, or cut it.
TEST(ItemKindTest, EveryValueRuleReadsAndWritesItsOwnFieldOverItsWholeRange)
{
    for (const CItemKind& row : ItemKinds()) {
        SCOPED_TRACE(row.plural);
        EXPECT_GT(row.nameLength, 0);
        auto item = row.create();
        for (std::size_t i = 0; i < row.values.size(); ++i) {
            const CValueRule& rule = row.values[i];
            SCOPED_TRACE(static_cast<int>(rule.value));
            // The strict order also rules out two rules for the same value in one row.
            if (i > 0) {
                EXPECT_LT(row.values[i - 1].value, rule.value) << "the values in the order of their columns";
            }
            EXPECT_LE(rule.field.low, rule.field.high);
            // A test for whether the value may change and the text explaining a refusal come
            // together or not at all, so a refusal has its reason at hand.
            EXPECT_EQ(rule.changeable == nullptr, rule.unchangeableWhy == nullptr);
            EXPECT_EQ(row.Rule(rule.value), &rule);
            // The two ends are where a field that is too narrow shows: a 16-bit field given a high
            // limit of 40000 would return -25536. The limits must also fit the 32-bit argument of
            // set.
            for (long v : {rule.field.low, rule.field.high}) {
                rule.set(*item, static_cast<std::int32_t>(v));
                EXPECT_EQ(rule.get(*item), v);
                EXPECT_EQ(rule.get(*item->Clone()), v);
            }
        }
        // Each value distinct, then each read back: no two rules share a field.
        for (std::size_t i = 0; i < row.values.size(); ++i)
            row.values[i].set(*item, static_cast<std::int32_t>(row.values[i].field.high - static_cast<long>(i)));
        // Reading waits until all values are written. If two rules with the high limit 32767
        // shared a field, the first would write 32767, the second 32766, and the first would then
        // read back 32766.
        for (std::size_t i = 0; i < row.values.size(); ++i)
            EXPECT_EQ(row.values[i].get(*item), row.values[i].field.high - static_cast<long>(i));
    }
    // Structures have no values to edit, so the loops above do nothing for them, and callers must
    // expect an empty list.
    EXPECT_EQ(FindItemKind(RecordKind::Structure)->values.size(), 0u);
    EXPECT_EQ(FindItemKind(RecordKind::Gunboat)->Rule(ItemValue::Icon), nullptr);
}

TEST(ItemKindTest, ClampsFollowTheClassAndTheCatalogue)
{
    CCatalogue catalogue;
    catalogue.qualityMinimum = 2;
    catalogue.qualityMaximum = 5;
    CClassEntry troops;
    troops.maximumStrength = 40;
    CUnit unit;
    // The class is linked by hand, since clamping needs the class entry but no key, type or parsed
    // line.
    unit.classEntry = &troops;
    CUnit classless;
    const CItemKind& units = *FindItemKind(RecordKind::Unit);
    const CValueRule& strength = *units.Rule(ItemValue::Strength);
    const CValueRule& quality = *units.Rule(ItemValue::Quality);
    const CValueRule& picture = *units.Rule(ItemValue::Picture);
    struct Case
    {
        // Rule and item are references to the locals above, so those must stay alive as long as
        // the table of cases.
        const CValueRule& rule;
        const CItem& item;
        long value;
        long kept;
    };
    // Strength is cut to the class maximum, 41 to 40, while quality is held between the
    // catalogue's limits, so 1 rises to 2 and 7 falls to 5.
    const Case cases[] = {
        {strength, unit, 41, 40},       {strength, unit, 40, 40},
        {strength, unit, -3, -3},       // no lower bound
        {strength, classless, 41, 41},  // no class, no clamp
        {quality, unit, 1, 2},          {quality, unit, 7, 5},
        {quality, classless, 3, 3},     {picture, unit, 20000, 20000}, // the field refuses it instead
    };
    for (const Case& c : cases)
        EXPECT_EQ(Clamped(c.rule, c.item, catalogue, c.value), c.kept) << static_cast<int>(c.rule.value) << " " << c.value;
    // A supply's points are reached under the Strength value, so the class maximum limits them
    // too: 70 becomes 40.
    const CValueRule& points = *FindItemKind(RecordKind::SupplyEx)->Rule(ItemValue::Strength);
    CSupplyEx variant;
    variant.classEntry = &troops;
    EXPECT_EQ(Clamped(points, variant, catalogue, 70), 40);
}

TEST(ItemLineTest, ItemsWithoutCatalogueOrEntriesAreHarmless)
{
    for (int code : {0, 4, 5, 6, 7, 8, 9, 10, 11}) {
        auto item = CreateItem(static_cast<std::uint8_t>(code));
        CScriptedPrompts prompts;
        // Without a catalogue no key can match, so the same unit line serves for the other kinds
        // as well. ParseLine must leave the key null and raise no warning.
        item->ParseLine("U10 3 LINE MUSKET 0 0 x", prompts);
        EXPECT_EQ(item->key, nullptr);
        EXPECT_EQ(item->GetCost(), 0);
        EXPECT_EQ(item->GetTotal(nullptr, nullptr, AllItems, CostTotal), 0);
        std::string out;
        // The text is not compared. The call has to return normally although key, type and weapon
        // may be null.
        item->FormatLine(out);
        EXPECT_EQ(item->MatchKey("U10"), nullptr);
        EXPECT_EQ(item->FindType("LINE", 0), nullptr);
        EXPECT_TRUE(prompts.warnings.empty());
    }
}

} // namespace
