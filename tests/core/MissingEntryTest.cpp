/*
 * Checks what parsing an order-of-battle line does when it names a type or weapon the catalogue
 * lacks. The fixture tests parse single lines, then look at the warnings and questions the
 * scripted prompts recorded, the entries added to the catalogue and the line the item writes back.
 * Items point at entries the catalogue holds, so comparing addresses shows whether a later line
 * reused an entry or made another. Other tests take items without a type or class, and units built
 * by hand. The last test works on whole texts: it saves catalogue and tree, loads both again and
 * expects no change.
 */
#include "ItemFixture.h"

#include "foundation/DisplayText.h"
#include "foundation/LineReader.h"
#include "model/Gunboat.h"
#include "model/Leader.h"
#include "model/Ship.h"
#include "model/Unit.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// GoogleTest builds a new fixture for each test, so entries added and prompts recorded in one test
// do not reach the next.
class MissingEntryTest : public ::testing::Test
{
protected:
    MissingEntryTest()
    {
        FillCatalogue(catalogue);
        // Counted after the filling, so a later difference is the number of types the test itself
        // added.
        initialTypes = catalogue.types.Count();
    }

    // The item is the caller's, but its type, weapon and class are plain pointers to entries the
    // catalogue holds, so it must not outlive the catalogue.
    std::unique_ptr<CItem> Parse(const std::string& line) { return ParseItem(catalogue, line, prompts); }

    CCatalogue catalogue;
    CScriptedPrompts prompts;
    std::uint32_t initialTypes = 0;
};

TEST_F(MissingEntryTest, UnknownUnitTypeWarnsAsksAndIsAddedAtTheFront)
{
    // One answer serves two warnings: the class of a new type has to be asked for, while a new
    // weapon is added without a question.
    prompts.answers = {2};
    // The parsed line has leading blanks, a double blank and a tab; messages, question and written
    // line all show single blanks instead.
    const std::string normalised = "U10 3 JAEGER MUSKET 7 12 Jaegers";
    auto first = Parse("  U10  3 JAEGER\tMUSKET 7 12 Jaegers");
    ASSERT_EQ(prompts.warnings.size(), 2u);
    EXPECT_EQ(prompts.warnings[0], "Entry : " + normalised + "\nUknown unit type : [JAEGER]");
    EXPECT_EQ(prompts.warnings[1], "Entry : " + normalised + "\nUknown weapon type : [MUSKET] for unit type [JAEGER]");
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions[0], normalised);

    // New types go to the front, so First() is the one just made. Its class code is the scripted
    // answer 2; icon and cost modifier start at 0, and the name is built from the key.
    CTypeEntry* created = catalogue.types.First()->data.get();
    EXPECT_EQ(first->type, created);
    EXPECT_EQ(created->key, "JAEGER");
    EXPECT_EQ(created->classCode, 2);
    EXPECT_EQ(created->icon, 0);
    EXPECT_EQ(created->costModifier, 0);
    EXPECT_EQ(created->name, "Unit type JAEGER");
    ASSERT_EQ(created->weapons.Count(), 1u);
    CWeaponEntry* weapon = created->weapons.First()->data.get();
    EXPECT_EQ(first->weapon, weapon);
    EXPECT_EQ(weapon->key, "MUSKET");
    EXPECT_EQ(weapon->costModifier, 0);
    EXPECT_EQ(weapon->name, "Weapon type MUSKET");
    EXPECT_EQ(first->classEntry->classCode, 2);
    EXPECT_EQ(Formatted(*first), normalised);

    // The second line with that type and weapon finds both.
    auto second = Parse("U5 2 JAEGER MUSKET 1 1 More Jaegers");
    EXPECT_EQ(prompts.warnings.size(), 2u);
    EXPECT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(second->type, created);
    EXPECT_EQ(second->weapon, weapon);
    EXPECT_EQ(catalogue.types.Count(), initialTypes + 1);
}

TEST_F(MissingEntryTest, ClassAnswersOutsideTheThreeClassesCountAsInfantry)
{
    // Used up in order, one for each new type: 0 and 9 fall outside 1 to 3 and become 1, while 3
    // is kept.
    prompts.answers = {0, 3, 9};
    auto a = Parse("U1 1 T1 W 0 0 a");
    auto b = Parse("U1 1 T2 W 0 0 b");
    auto c = Parse("U1 1 T3 W 0 0 c");
    EXPECT_EQ(a->type->classCode, 1);
    EXPECT_EQ(b->type->classCode, 3);
    EXPECT_EQ(c->type->classCode, 1);
    // Newest first.
    EXPECT_EQ(catalogue.types.First()->data->key, "T3");
    EXPECT_EQ(catalogue.types.First()->next->data->key, "T2");
}

TEST_F(MissingEntryTest, WeaponsBelongToTheirType)
{
    // LINE is already in the catalogue, so only the weapon is reported. It goes in front of the
    // two weapons LINE had, which makes three.
    auto line = Parse("U10 3 LINE SPEAR 0 0 Spearmen");
    ASSERT_EQ(prompts.warnings.size(), 1u);
    EXPECT_EQ(prompts.warnings[0],
              "Entry : U10 3 LINE SPEAR 0 0 Spearmen\nUknown weapon type : [SPEAR] for unit type [LINE]");
    EXPECT_TRUE(prompts.questions.empty());
    EXPECT_EQ(line->type->weapons.First()->data.get(), line->weapon);
    EXPECT_EQ(line->type->weapons.Count(), 3u);

    // A weapon is looked up only under the unit's own type, so the SPEAR just added to LINE does
    // not count here and HUSSAR gets an entry of its own.
    auto hussar = Parse("U5 1 HUSSAR SPEAR 0 0 Lancers");
    ASSERT_EQ(prompts.warnings.size(), 2u);
    EXPECT_EQ(prompts.warnings[1],
              "Entry : U5 1 HUSSAR SPEAR 0 0 Lancers\nUknown weapon type : [SPEAR] for unit type [HUSSAR]");
    EXPECT_NE(hussar->weapon, line->weapon);
    EXPECT_EQ(hussar->weapon->key, "SPEAR");

    auto again = Parse("U5 1 LINE SPEAR 0 0 More spearmen");
    EXPECT_EQ(prompts.warnings.size(), 2u);
    EXPECT_EQ(again->weapon, line->weapon);
}

TEST_F(MissingEntryTest, ShipsAndGunboatsWarnAboutAndAddAMissingWeapon)
{
    // The ship's type comes without a type field in the line, so the warning ends with "for a
    // ship" where a unit's names the type key.
    auto ship = Parse("SH 4 3 MORTAR 2 9 Bomb ketch");
    ASSERT_EQ(prompts.warnings.size(), 1u);
    EXPECT_EQ(prompts.warnings[0], "Entry : SH 4 3 MORTAR 2 9 Bomb ketch\nUknown weapon type : [MORTAR] for a ship");
    EXPECT_EQ(ship->type->weapons.First()->data->key, "MORTAR");
    EXPECT_EQ(ship->weapon, ship->type->weapons.First()->data.get());

    auto boat = Parse("G 2 1 HOWITZER 3 River boat");
    ASSERT_EQ(prompts.warnings.size(), 2u);
    EXPECT_EQ(prompts.warnings[1],
              "Entry : G 2 1 HOWITZER 3 River boat\nUknown weapon type : [HOWITZER] for a gunboat");
    EXPECT_EQ(boat->weapon->name, "Weapon type HOWITZER");
    EXPECT_TRUE(prompts.questions.empty());
}

TEST_F(MissingEntryTest, LeaderAndIndianLeaderTypesAreSeparate)
{
    // The key 9 is used for both kinds of leader. The class is fixed by the kind of line, 4 here
    // and 5 for an Indian leader, so no question is asked.
    auto leader = Parse("L 9 3 0 Brigadier");
    ASSERT_EQ(prompts.warnings.size(), 1u);
    EXPECT_EQ(prompts.warnings[0], "Entry : L 9 3 0 Brigadier\nUknown leader type : [9]");
    CTypeEntry* leaderType = catalogue.types.First()->data.get();
    EXPECT_EQ(leader->type, leaderType);
    EXPECT_EQ(leaderType->classCode, 4);
    EXPECT_EQ(leaderType->key, "9");
    EXPECT_EQ(leaderType->icon, 0);
    EXPECT_EQ(leaderType->costModifier, 0);
    EXPECT_EQ(leaderType->name, "Leader type '9'");
    EXPECT_EQ(leaderType->weapons.Count(), 0u);

    auto indian = Parse("I 9 2 0 Chief");
    ASSERT_EQ(prompts.warnings.size(), 2u);
    EXPECT_EQ(prompts.warnings[1], "Entry : I 9 2 0 Chief\nUknown Indian leader type : [9]");
    CTypeEntry* indianType = catalogue.types.First()->data.get();
    EXPECT_NE(indianType, leaderType);
    EXPECT_EQ(indian->type, indianType);
    EXPECT_EQ(indianType->classCode, 5);
    EXPECT_EQ(indianType->name, "Indian leader type '9'");
    EXPECT_EQ(indian->classEntry->classCode, 5);

    // Both keys now exist, each under its own class, so neither line adds a warning.
    Parse("L 9 4 0 Another");
    Parse("I 9 4 0 Another chief");
    EXPECT_EQ(prompts.warnings.size(), 2u);
    EXPECT_TRUE(prompts.questions.empty());
    EXPECT_EQ(Formatted(*leader), "L 9 3 0 Brigadier");
}

TEST_F(MissingEntryTest, MessagesKeepFormatCharactersVerbatim)
{
    // The type key, weapon key and name hold printf directives; using any of these texts as a
    // format string would change the messages or read arguments that are not there.
    auto unit = Parse("U1 1 %s%n %d 0 0 100%");
    ASSERT_EQ(prompts.warnings.size(), 2u);
    EXPECT_EQ(prompts.warnings[0], "Entry : U1 1 %s%n %d 0 0 100%\nUknown unit type : [%s%n]");
    EXPECT_EQ(prompts.warnings[1], "Entry : U1 1 %s%n %d 0 0 100%\nUknown weapon type : [%d] for unit type [%s%n]");
    EXPECT_EQ(unit->type->name, "Unit type %s%n");
    EXPECT_EQ(Formatted(*unit), "U1 1 %s%n %d 0 0 100%");
}

TEST_F(MissingEntryTest, FormationAndSupplyWithoutTypeKeepTheirLines)
{
    for (const char* line : {"NOARMY Lost Army", "NOSUP 20 5 Lost wagons"}) {
        SCOPED_TRACE(line);
        auto item = Parse(line);
        ASSERT_TRUE(item);
        // With no type there is no class to work from either, so cost and headcount must come out
        // as 0 rather than follow a null pointer.
        EXPECT_EQ(item->type, nullptr);
        EXPECT_EQ(item->classEntry, nullptr);
        EXPECT_EQ(item->GetCost(), 0);
        EXPECT_EQ(item->GetHeadcount(), 0);
        EXPECT_EQ(Formatted(*item), line);
    }
    EXPECT_TRUE(prompts.warnings.empty());
    EXPECT_EQ(catalogue.types.Count(), initialTypes);
}

TEST_F(MissingEntryTest, ShipAndGunboatWithoutTypeKeepTheirWeaponText)
{
    const std::string shipLine = "NOSHIP 4 3 CANNON 2 9 Lost frigate";
    auto ship = Parse(shipLine);
    ASSERT_EQ(prompts.warnings.size(), 1u);
    EXPECT_EQ(prompts.warnings[0], "Entry : " + shipLine + "\nUknown weapon type : [CANNON] for a ship");
    EXPECT_EQ(ship->type, nullptr);
    EXPECT_EQ(ship->weapon, nullptr);
    // With no type there is no weapon list to add to, so the pointer stays null and the item keeps
    // the text itself; without it the line could not be written back.
    EXPECT_EQ(static_cast<CShip&>(*ship).weaponKey, "CANNON");
    EXPECT_EQ(ship->GetCost(), 0);
    EXPECT_EQ(Formatted(*ship), shipLine);

    const std::string boatLine = "NOBOAT 2 1 Z 3 Lost boat";
    auto boat = Parse(boatLine);
    ASSERT_EQ(prompts.warnings.size(), 2u);
    EXPECT_EQ(prompts.warnings[1], "Entry : " + boatLine + "\nUknown weapon type : [Z] for a gunboat");
    EXPECT_EQ(boat->weapon, nullptr);
    EXPECT_EQ(boat->GetCost(), 0);
    EXPECT_EQ(Formatted(*boat), boatLine);

    // Nothing was added anywhere for them.
    EXPECT_EQ(catalogue.types.Count(), initialTypes);
    EXPECT_EQ(catalogue.types.Last()->data->weapons.Count(), 1u);
}

TEST_F(MissingEntryTest, UnitWhoseTypeHasNoClassCostsNothing)
{
    // The catalogue has no class with code 12, so the type is found but its class is not.
    AddType(catalogue, 12, "ODD", 0.5);
    auto unit = Parse("U10 3 ODD MUSKET 0 0 Odd ones");
    EXPECT_EQ(unit->type->key, "ODD");
    EXPECT_EQ(unit->classEntry, nullptr);
    EXPECT_EQ(unit->GetCost(), 0);
    EXPECT_EQ(unit->GetHeadcount(), 0);
    // The type was added with 0.5, but without a class the unit's modifier is 0 as well.
    EXPECT_EQ(static_cast<CUnit&>(*unit).CostModifier(), 0);
    EXPECT_EQ(Formatted(*unit), "U10 3 ODD MUSKET 0 0 Odd ones");
}

TEST_F(MissingEntryTest, HandBuiltItemsWriteTheTextsTheyHold)
{
    CUnit unit;
    // Set before the Find calls below, which look things up for this unit.
    unit.catalogue = &catalogue;
    unit.key = unit.FindKey("U");
    unit.strength = 3;
    unit.SetTypeKey("LINE");
    unit.SetWeaponKey("MUSKET");
    unit.name = "Hand made";
    EXPECT_EQ(Formatted(unit), "U3 0 LINE MUSKET 0 0 Hand made");
    EXPECT_EQ(unit.GetCost(), 0);
    // The type comes first because the weapon and class lookups take it. Once the pointers are
    // set, their keys are written in place of the kept texts LINE and MUSKET.
    unit.type = unit.FindType("HUSSAR", 0);
    unit.weapon = unit.FindWeapon("SABRE", unit.type);
    unit.classEntry = unit.FindClass(unit.type);
    EXPECT_EQ(Formatted(unit), "U3 0 HUSSAR SABRE 0 0 Hand made");
    // (0-3)*0.2 + 0.1 + 0 + 1 = 0.5; 0.5 * 50*3*3
    EXPECT_TRUE(Near(unit.GetCost(), 225));
}

// A unit keeps its type and weapon texts together: clearing or changing one must leave the other, and a copy
// (an editor's working copy) writes the same line.
TEST_F(MissingEntryTest, AUnitsKeptTypeAndWeaponTextsAreIndependent)
{
    CUnit unit;
    unit.catalogue = &catalogue;
    unit.key = unit.FindKey("U");
    unit.name = "Kept";
    struct Step
    {
        const char* type;
        const char* weapon;
        const char* line;
    };
    // An empty text still keeps its place between the blanks: no type leaves two blanks before
    // MUSKET, and neither text leaves three before the next field.
    const Step steps[] = {
        {"LINE", "MUSKET", "U0 0 LINE MUSKET 0 0 Kept"},
        {"", "MUSKET", "U0 0  MUSKET 0 0 Kept"},
        {"GUARD", "", "U0 0 GUARD  0 0 Kept"},
        {"", "", "U0 0   0 0 Kept"},
        {"", "PIKE", "U0 0  PIKE 0 0 Kept"},
    };
    // The same unit goes through all steps, and each leaves CHANGED as its type, so the second
    // step also shows that an empty text clears an earlier one.
    for (const Step& step : steps) {
        unit.SetTypeKey(step.type);
        unit.SetWeaponKey(step.weapon);
        EXPECT_EQ(unit.TypeKey(), step.type);
        EXPECT_EQ(unit.WeaponKey(), step.weapon);
        EXPECT_EQ(Formatted(unit), step.line);
        auto copy = unit.Clone();
        EXPECT_EQ(Formatted(*copy), step.line);
        unit.SetTypeKey("CHANGED");
        EXPECT_EQ(Formatted(*copy), step.line) << "a copy has texts of its own";
    }
}

// The target file and the order of battle as saved after loading the lines against the catalogue text.
struct CSaved
{
    std::string target;
    std::string oob;
    std::uint32_t types = 0;
    std::uint32_t weapons = 0;
};

// Each call starts from a new catalogue, tree and prompts, so only what the texts carry can pass
// from one call to the next.
CSaved LoadAndSave(const std::string& targetText, const std::vector<std::string>& lines)
{
    // Declared before the tree so that it is destroyed after it, as the tree's items point at its
    // entries.
    CCatalogue catalogue;
    CLineReader in;
    in.SetText(targetText);
    catalogue.ReadRecord(in);
    CScriptedPrompts prompts;
    COobTree tree;
    // Loading can add entries to the catalogue, so the catalogue is written only afterwards.
    LoadLines(catalogue, lines, tree, prompts);
    CSaved saved;
    catalogue.WriteRecord(saved.target, 0);
    COrderOfBattle().WriteTree(saved.oob, tree, nullptr);
    saved.types = catalogue.types.Count();
    for (auto* t = catalogue.types.First(); t; t = t->next)
        saved.weapons += t->data->weapons.Count();
    return saved;
}

// Splits at each line feed. Empty lines in between are kept, but a final line feed starts no
// further line: "a\n\nb\n" gives "a", "" and "b", and an empty text gives none.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; at < text.size(); at = end + 1) {
        end = text.find('\n', at);
        // A last line without a line feed runs to the end of the text; the step to end + 1 then
        // ends the loop.
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(at, end - at));
    }
    return lines;
}

TEST(CreatedEntries, WhatTheTargetFileGetsReadsBackAsTheSameEntries)
{
    // A created name repeats the key after a prefix, so a long key counts twice in its record:
    // "Unit type " and 236 letters already make a name of 246 bytes.
    const std::string longType(236, 'T');
    const std::string longWeapon(226, 'W');
    std::string wideType;
    // Two bytes for each character, 230 in all, so a cut at an arbitrary byte could split one.
    for (int i = 0; i < 115; ++i)
        wideType += "\xC3\xA9"; // e acute in UTF-8
    struct Case
    {
        const char* what;
        std::string line;
        // How many entries the line must add to the loaded catalogue. Empty keys and keys holding
        // '|' must add none, though the line itself still has to survive saving.
        std::uint32_t newTypes;
        std::uint32_t newWeapons;
    };
    const Case cases[] = {
        {"unit type and its weapon", "U10 3 NEWT NEWW 0 0 Jaegers", 1, 1},
        {"weapon of a known unit type", "U10 3 LINE NEWW 0 0 Spearmen", 0, 1},
        {"leader type", "L NEWL 4 0 Brigadier", 1, 0},
        {"Indian leader type", "I NEWI 4 0 Chief", 1, 0},
        {"ship weapon", "SH 4 3 NEWW 2 9 Frigate", 0, 1},
        {"gunboat weapon", "G 2 1 NEWW 3 Boat", 0, 1},
        {"unit line that ends before its weapon", "U10 3 LINE", 0, 0},
        {"unit line that ends before its type", "U10 3", 0, 0},
        {"leader whose type field is empty", "LK 4 0 Colonel", 0, 0},
        {"type and weapon holding the separator", "U10 3 T|X W|Y 0 0 Odd", 0, 0},
        {"ship weapon holding the separator", "SH 4 3 W|Y 2 9 Odd frigate", 0, 0},
        {"type key too long for a name beside it", "U1 1 " + longType + " MK 0 0 x", 1, 1},
        {"weapon key too long for a name beside it", "U1 1 LINE " + longWeapon + " 0 0 x", 0, 1},
        {"type name cut between characters", "U1 1 " + wideType + " MK 0 0 x", 1, 1},
    };
    CCatalogue start;
    FillCatalogue(start);
    AddKey(start, 4, "LK", 3); // a leader key followed by a blank: the type field is empty
    std::string targetText;
    start.WriteRecord(targetText, 0);
    // The baseline goes through the same reading and writing with no lines, so any difference
    // below comes from the case's line alone.
    const CSaved before = LoadAndSave(targetText, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first two lines open a formation for the item to stand in.
        const CSaved first = LoadAndSave(targetText, {"ARMY Army", "Begin", c.line});
        EXPECT_EQ(first.types, before.types + c.newTypes);
        EXPECT_EQ(first.weapons, before.weapons + c.newWeapons);
        // Loads the saved lines against the saved catalogue. A created entry that read back under
        // another key would not be found, and a second one would show in the counts and the text.
        const CSaved second = LoadAndSave(first.target, Lines(first.oob));
        EXPECT_EQ(second.target, first.target);
        EXPECT_EQ(second.oob, first.oob);
        EXPECT_EQ(second.types, first.types);
        EXPECT_EQ(second.weapons, first.weapons);
        EXPECT_TRUE(IsValidUtf8(first.target)) << "names are cut between characters";
    }
}

} // namespace
