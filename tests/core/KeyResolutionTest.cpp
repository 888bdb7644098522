#include "ItemFixture.h"

#include "foundation/FieldParser.h"
#include "model/KeyIndex.h"
#include "model/Leader.h"
#include "model/LineReadBack.h"
#include "model/Unit.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

// The resolution rule by its definition: the first key, in list order, that agrees with the normalised line
// on the first n characters, n the smaller length.
CKeyEntry* BruteForceMatch(const CCatalogue& c, const std::string& normalised)
{
    // The shorter of the two texts decides how much is compared, so the match works both ways: key
    // "U" fits line "U10", and line "ABC" fits key "ABCDEF". With either one empty nothing is
    // compared and the key fits.
    for (auto* e = c.keys.First(); e; e = e->next) {
        const std::string& k = e->data->key;
        std::size_t n = std::min(k.size(), normalised.size());
        if (k.compare(0, n, normalised, 0, n) == 0)
            return e->data.get();
    }
    return nullptr;
}

// Whether a key before the answer in list order extends its text: a line read under the answer could be written
// back as one that key takes.
bool BruteForceExtendedEarlier(const CCatalogue& c, const CKeyEntry* answer)
{
    for (auto* e = c.keys.First(); e && e->data.get() != answer; e = e->next) {
        const std::string& k = e->data->key;
        if (k.size() > answer->key.size() && k.compare(0, answer->key.size(), answer->key) == 0)
            return true;
    }
    return false;
}

std::string Normalised(const std::string& line)
{
    CFieldParser p(' ');
    p.SetLine(line);
    return std::string(p.Line());
}

TEST(KeyResolutionTest, FirstMatchingKeyWins)
{
    CCatalogue c;
    CKeyEntry* u = AddKey(c, 0, "U");
    CKeyEntry* ua = AddKey(c, 0, "UA");
    CItem probe;
    probe.catalogue = &c;
    // The longer "UA" would fit better, but "U" stands earlier in the list, and order decides.
    EXPECT_EQ(probe.MatchKey("UA 10 3 LINE MUSKET 1 2 x"), u);
    EXPECT_EQ(probe.MatchKey("U"), u);
    EXPECT_EQ(probe.MatchKey("B12"), nullptr);

    // The first field begins right after the key text.
    CFieldParser p(' ');
    p.SetLine("UA 10 3");
    p.SetPosition(u->key.size());
    EXPECT_EQ(p.ReadField(), "A");

    // Reversed order: the longer key comes first and wins for the lines it fits.
    CCatalogue r;
    AddKey(r, 0, "UA");
    CKeyEntry* u2 = AddKey(r, 0, "U");
    // The same probe is pointed at another catalogue, so the answer has to follow the catalogue
    // and not anything kept from the earlier queries.
    probe.catalogue = &r;
    EXPECT_EQ(probe.MatchKey("UA 1")->key, "UA");
    EXPECT_EQ(probe.MatchKey("UB 1"), u2);
    (void)ua;
}

TEST(KeyResolutionTest, FirstFieldStartsAfterTheKey)
{
    CCatalogue c;
    AddKey(c, 4, "L");
    AddKey(c, 4, "LA");
    AddClass(c, 4, 1, 0.25, 200, 1);
    AddType(c, 4, "A", 0);
    CScriptedPrompts prompts;
    auto item = ParseItem(c, "LA 5 0 Smith", prompts);
    auto& leader = static_cast<CLeader&>(*item);
    EXPECT_EQ(leader.key->key, "L");
    EXPECT_EQ(leader.type->key, "A");
    EXPECT_EQ(leader.leadership, 5);
    EXPECT_TRUE(prompts.warnings.empty());

    // A blank after a key that does not end in one: the first field read is empty.
    CCatalogue u;
    FillCatalogue(u);
    auto unit = ParseItem(u, "U 10 3 LINE MUSKET 1 2 x", prompts);
    auto& un = static_cast<CUnit&>(*unit);
    EXPECT_EQ(un.strength, 0);
    EXPECT_EQ(un.quality, 10);
    EXPECT_EQ(un.TypeKey(), "3");
}

TEST(KeyResolutionTest, TabsAndRunsOfBlanksResolveAlike)
{
    CCatalogue c;
    FillCatalogue(c);
    CScriptedPrompts prompts;
    const std::string tidy = "U10 3 LINE MUSKET 7 12 First Regiment";
    const std::string messy = "\t\t  U10   3\tLINE  \t MUSKET 7 12   First \t Regiment  \t";
    CItem probe;
    probe.catalogue = &c;
    // MatchKey gets the raw line, so it has to drop the leading tabs and blanks itself before
    // comparing.
    EXPECT_EQ(probe.MatchKey(messy), probe.MatchKey(tidy));
    auto a = ParseItem(c, tidy, prompts);
    auto b = ParseItem(c, messy, prompts);
    EXPECT_EQ(Formatted(*b), Formatted(*a));
    EXPECT_EQ(b->name, "First Regiment");
    EXPECT_TRUE(prompts.warnings.empty());

    // Keys ending in a blank also match across runs of blanks and tabs.
    auto army = ParseItem(c, "ARMY\t\t First   Army", prompts);
    // The key "ARMY " ends in a blank and the line has a tab there, so it matches only once the
    // run has become a single blank.
    EXPECT_EQ(army->Kind(), RecordKind::Army);
    EXPECT_EQ(army->name, "First Army");
}

TEST(KeyResolutionTest, EmptyKeysAndShortLines)
{
    CCatalogue c;
    CKeyEntry* longKey = AddKey(c, 0, "ABCDEF");
    CKeyEntry* empty = AddKey(c, 0, "");
    AddKey(c, 0, "Q");
    CItem probe;
    probe.catalogue = &c;
    // A line that is a prefix of a key matches it.
    EXPECT_EQ(probe.MatchKey("ABC"), longKey);
    // An empty key matches every line, so nothing after it is reached.
    EXPECT_EQ(probe.MatchKey("Q1 2"), empty);
    // The line is empty after the clean-up, so nothing is compared and the first key in the list
    // wins. That is the long one, not the empty one.
    EXPECT_EQ(probe.MatchKey("   "), longKey);

    CCatalogue none;
    probe.catalogue = &none;
    // Without keys there is no first one to fall back on, so even an empty line gives null.
    EXPECT_EQ(probe.MatchKey("anything"), nullptr);
    EXPECT_EQ(probe.MatchKey(""), nullptr);
}

TEST(KeyResolutionTest, IndexAgreesWithTheRuleOnGeneratedKeys)
{
    std::mt19937 random(12345);
    const std::string alphabet = "AB C";
    auto text = [&](int maxLength) {
        std::string s;
        int n = static_cast<int>(random() % static_cast<unsigned>(maxLength + 1));
        for (int i = 0; i < n; ++i)
            s += alphabet[random() % alphabet.size()];
        return s;
    };
    for (int round = 0; round < 200; ++round) {
        CCatalogue c;
        int keyCount = 1 + static_cast<int>(random() % 40);
        for (int i = 0; i < keyCount; ++i) {
            std::string k = text(5);
            // Empty keys would answer everything; keep them rare.
            if (k.empty() && random() % 8)
                k = "A";
            AddKey(c, 0, k);
        }
        CItem probe;
        probe.catalogue = &c;
        for (int i = 0; i < 60; ++i) {
            std::string line = text(8);
            SCOPED_TRACE("line [" + line + "]");
            EXPECT_EQ(probe.MatchKey(line), BruteForceMatch(c, Normalised(line)));
            // Runs of lines that start alike, and lines that go on where the one before ended or stop short
            // of it, are where a remembered answer could stand in for a right one.
            for (const std::string& next : {line, line + text(3), line.substr(0, line.size() / 2)}) {
                CKeyEntry* expected = BruteForceMatch(c, Normalised(next));
                EXPECT_EQ(probe.MatchKey(next), expected) << "after it: [" << next << "]";
                bool extended = true;
                EXPECT_EQ(CKeyIndex::Match(c, Normalised(next), extended), expected) << "[" << next << "]";
                EXPECT_EQ(extended, expected && BruteForceExtendedEarlier(c, expected)) << "[" << next << "]";
            }
        }
    }
}

TEST(KeyResolutionTest, MatchingKeysAtTheEndOfALongList)
{
    CCatalogue c;
    for (int i = 0; i < 998; ++i)
        AddKey(c, 0, "K" + std::to_string(i) + "Z ");
    // Stands behind 998 others, so finding it shows that a long list is searched to its end.
    CKeyEntry* last = AddKey(c, 0, "U");
    CItem probe;
    probe.catalogue = &c;
    EXPECT_EQ(probe.MatchKey("U10 3 LINE"), last);
    EXPECT_EQ(probe.MatchKey("K997Z 1")->key, "K997Z ");
    EXPECT_EQ(probe.MatchKey("K99"), BruteForceMatch(c, "K99"));
    // "K99" also begins "K990Z " and the keys after it, but "K99Z " was added earlier and wins.
    EXPECT_EQ(probe.MatchKey("K99")->key, "K99Z ");
    EXPECT_EQ(probe.MatchKey("Y"), nullptr);
}

// Each change to the list follows a query, so an index may already exist when the list changes.
// Adding, inserting in front, removing and clearing must be noticed without help; only editing a
// key's text in place needs InvalidateKeyIndex.
TEST(KeyResolutionTest, IndexFollowsChangesToTheKeyList)
{
    CCatalogue c;
    AddKey(c, 0, "U");
    CItem probe;
    probe.catalogue = &c;
    // A miss first: it must not be remembered once a fitting key is added below.
    EXPECT_EQ(probe.MatchKey("X1 2"), nullptr);

    CKeyEntry* x = AddKey(c, 6, "X");
    EXPECT_EQ(probe.MatchKey("X1 2"), x);

    auto front = std::make_unique<CKeyEntry>();
    front->itemKind = 4;
    front->key = "X1";
    CKeyEntry* f = c.keys.InsertFirst(std::move(front))->data.get();
    // Both "X1" and "X" fit this line, and the new one wins because it stands in front.
    EXPECT_EQ(probe.MatchKey("X1 2"), f);

    // Removed at the front and replaced by a key of another text (the list may reuse the same storage).
    c.keys.Remove(c.keys.First());
    auto replacement = std::make_unique<CKeyEntry>();
    replacement->itemKind = 5;
    replacement->key = "Z";
    CKeyEntry* z = c.keys.InsertFirst(std::move(replacement))->data.get();
    EXPECT_EQ(probe.MatchKey("X1 2"), x);
    EXPECT_EQ(probe.MatchKey("Z9"), z);

    // After this the entries held in x and z are no longer in the list, so the steps below use new
    // ones.
    c.keys.Clear();
    EXPECT_EQ(probe.MatchKey("X1 2"), nullptr);

    // A key text edited in place, with the explicit invalidation.
    CKeyEntry* a = AddKey(c, 0, "A");
    CKeyEntry* b = AddKey(c, 0, "B");
    AddKey(c, 0, "C");
    EXPECT_EQ(probe.MatchKey("B1"), b);
    a->key = "B";
    // The list still has the same entries in the same order, so nothing but this call tells the
    // index that a text has changed.
    c.InvalidateKeyIndex();
    // Both a and b now read "B", and the earlier one has to win.
    EXPECT_EQ(probe.MatchKey("B1"), a);
}

TEST(KeyResolutionTest, CatalogueLookupsAreExactAndCaseSensitive)
{
    CCatalogue c;
    FillCatalogue(c);
    CItem probe;
    probe.catalogue = &c;
    EXPECT_EQ(probe.FindKey("U")->itemKind, 0);
    EXPECT_EQ(probe.FindKey("U1"), nullptr);
    EXPECT_EQ(probe.FindKey("ARMY"), nullptr); // exact: the key has a blank
    EXPECT_EQ(probe.FindKeyByKind(9)->key, "ARMY ");
    EXPECT_EQ(probe.FindKeyByKind(7)->key, "SH ");
    EXPECT_EQ(probe.FindKeyByKind(3), nullptr);
    EXPECT_EQ(probe.FindType("line", 0), nullptr); // case-sensitive

    CCatalogue t;
    CTypeEntry* indian = AddType(t, 5, "4", 0);
    CTypeEntry* leader = AddType(t, 4, "4", 0);
    CTypeEntry* orphan = AddType(t, 3, "GUN", 0);
    AddClass(t, 4, 0, 0, 1, 1);
    AddWeapon(*leader, "W", 0);
    probe.catalogue = &t;
    EXPECT_EQ(probe.FindType("4", 0), indian);
    EXPECT_EQ(probe.FindType("4", 4), leader);
    EXPECT_EQ(probe.FindType("4", 5), indian);
    EXPECT_EQ(probe.FindType("4", 6), nullptr);
    EXPECT_EQ(probe.FindClass(leader)->classCode, 4);
    EXPECT_EQ(probe.FindClass(orphan), nullptr);
    EXPECT_EQ(probe.FindClass(nullptr), nullptr);
    EXPECT_EQ(probe.FindWeapon("W", leader)->key, "W");
    EXPECT_EQ(probe.FindWeapon("W", indian), nullptr);
    EXPECT_EQ(probe.FindWeapon("W", nullptr), nullptr);
}

// The class of a type is the first class of its code, whatever was added to or taken from the class list.
TEST(KeyResolutionTest, FindClassFollowsTheClassList)
{
    CCatalogue c;
    CTypeEntry* foot = AddType(c, 1, "LI", 0);
    CTypeEntry* horse = AddType(c, 2, "DR", 0);
    CItem probe;
    probe.catalogue = &c;
    EXPECT_EQ(probe.FindClass(foot), nullptr);
    CClassEntry* later = AddClass(c, 1, 0, 0, 1, 1);
    EXPECT_EQ(probe.FindClass(foot), later) << "a class added after a lookup";
    EXPECT_EQ(probe.FindClass(horse), nullptr);
    auto first = std::make_unique<CClassEntry>();
    first->classCode = 1;
    CClassEntry* earlier = c.classes.InsertFirst(std::move(first))->data.get();
    EXPECT_EQ(probe.FindClass(foot), earlier) << "the first of its code";
    c.classes.Remove(c.classes.First());
    EXPECT_EQ(probe.FindClass(foot), later) << "after the first went";
    CCatalogue other;
    CClassEntry* elsewhere = AddClass(other, 1, 0, 0, 1, 1);
    probe.catalogue = &other;
    EXPECT_EQ(probe.FindClass(foot), elsewhere) << "another catalogue answers from its own classes";
}

// The rule for types as a plain walk: the first entry in list order with exactly this text, where
// code 0 accepts any class.
CTypeEntry* BruteForceType(const CCatalogue& c, const std::string& text, std::uint8_t code)
{
    for (auto* e = c.types.First(); e; e = e->next)
        if ((code == 0 || e->data->classCode == code) && e->data->key == text)
            return e->data.get();
    return nullptr;
}

TEST(KeyResolutionTest, FindTypeOnLongListsAgreesWithAWalk)
{
    std::mt19937 random(777);
    for (int round = 0; round < 40; ++round) {
        CCatalogue c;
        int typeCount = static_cast<int>(random() % 80);
        for (int i = 0; i < typeCount; ++i)
            AddType(c, static_cast<std::uint8_t>(1 + random() % 6), "T" + std::to_string(random() % 20), 0);
        CItem probe;
        probe.catalogue = &c;
        for (int i = 0; i < 100; ++i) {
            std::string text = "T" + std::to_string(random() % 22);
            auto code = static_cast<std::uint8_t>(random() % 7);
            ASSERT_EQ(probe.FindType(text, code), BruteForceType(c, text, code)) << text << " " << int(code);
            // The same text again, under each code: the answer for one code is no answer for another.
            for (std::uint8_t again : {code, std::uint8_t(0), std::uint8_t(code % 6 + 1)})
                ASSERT_EQ(probe.FindType(text, again), BruteForceType(c, text, again)) << text << " " << int(again);
        }
    }
}

TEST(KeyResolutionTest, FindTypeFollowsTypesAddedWhileReading)
{
    CCatalogue c;
    FillCatalogue(c);
    // Makes the list long before the new type arrives, so that the lookup is tested on more than a
    // handful of entries.
    for (int i = 0; i < 100; ++i)
        AddType(c, 1, "FILL" + std::to_string(i), 0);
    CScriptedPrompts prompts;
    auto first = ParseItem(c, "U10 3 NEWTYPE MUSKET 0 0 a", prompts);
    auto second = ParseItem(c, "U10 3 NEWTYPE MUSKET 0 0 b", prompts);
    // The first line asks for a class and gets the default answer 1, which creates the type. The
    // second line must find it, or there would be another question.
    EXPECT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(second->type, first->type);
    EXPECT_EQ(c.types.First()->data.get(), first->type);

    // A type put in front with a key already present takes over.
    CItem probe;
    probe.catalogue = &c;
    EXPECT_EQ(probe.FindType("LINE", 0)->classCode, 1);
    // The entry goes into the list while its key is still empty, so anything indexed at that point
    // would lack the text set below.
    CTypeEntry* other = c.types.InsertFirst(std::make_unique<CTypeEntry>())->data.get();
    other->classCode = 2;
    other->key = "LINE";
    c.InvalidateKeyIndex(); // filled in after it was put in the list
    EXPECT_EQ(probe.FindType("LINE", 0), other);
    // The new entry hides the old one only for queries that accept class 2; asking for class 1
    // still reaches the fixture's type.
    EXPECT_EQ(probe.FindType("LINE", 1), BruteForceType(c, "LINE", 1));
    c.types.Remove(c.types.First());
    // The removed entry was the only LINE in class 2, and its removal must be noticed without an
    // explicit invalidation.
    EXPECT_EQ(probe.FindType("LINE", 2), nullptr);
}

TEST(KeyResolutionTest, TypesCreatedByALoadAreFoundAsTheyComeAndNumberedAfterIt)
{
    CCatalogue c;
    FillCatalogue(c);
    const std::uint32_t before = c.types.Count();
    // Enough new types that lookups go through the index and it has to grow while the load adds to it; the
    // same key as a unit, a leader and an Indian leader type gives three types, each found for its own kind.
    std::vector<std::string> lines;
    // Numbers run to 149 and then begin again, so 150 types are created and the last 50 lines only
    // repeat known ones.
    for (int i = 0; i < 200; ++i)
        lines.push_back("U10 3 T" + std::to_string(i % 150) + " W 0 0 unit");
    lines.push_back("U1 1 NEW W 0 0 unit");
    lines.push_back("L NEW 4 0 leader");
    lines.push_back("I NEW 4 0 chief");
    lines.push_back("L NEW 5 0 second leader");
    CScriptedPrompts prompts;
    COobTree tree;
    LoadLines(c, lines, tree, prompts);

    // 150 numbered types and the unit type NEW. The leader and Indian leader types named NEW raise
    // no question but are created as well, which makes 153 new entries.
    EXPECT_EQ(prompts.questions.size(), 151u) << "one question for each new unit type, none for a repeat";
    ASSERT_EQ(c.types.Count(), before + 153);
    std::int32_t position = 0;
    for (auto* e = c.types.First(); e; e = e->next)
        ASSERT_EQ(e->index, position++) << "every type numbered by its place once the load is over";
    EXPECT_EQ(c.types.First()->data->key, "NEW") << "the newest type comes first";
    CItem probe;
    probe.catalogue = &c;
    for (std::uint8_t code : {0, 1, 4, 5})
        for (const char* text : {"NEW", "T0", "T149", "LINE", "4"})
            EXPECT_EQ(probe.FindType(text, code), BruteForceType(c, text, code)) << text << " " << int(code);
    const COobNode* n = tree.FirstRoot();
    // None of the lines is a formation, so they all become roots in line order. After 200 units,
    // the unit NEW, the leader and the chief, 203 steps lead to the second leader.
    for (int i = 0; i < 203; ++i)
        n = n->NextSibling();
    EXPECT_EQ(n->Item()->type, BruteForceType(c, "NEW", 4)) << "the second leader finds the leader type";
    EXPECT_EQ(n->Item()->type->classCode, 4);
}

TEST(KeyResolutionTest, WeaponsCreatedByALoadAreFoundAsTheyComeAndNumberedAfterIt)
{
    CCatalogue c;
    FillCatalogue(c);
    CItem probe;
    probe.catalogue = &c;
    // Fetched before the load and used after it, so the test also relies on the load keeping
    // existing type entries in place.
    CTypeEntry* line = probe.FindType("LINE", 1);
    CTypeEntry* hussar = probe.FindType("HUSSAR", 2);
    const std::uint32_t lineBefore = line->weapons.Count();
    // Two types given new weapons by turns, past the length up to which a list is walked; every weapon named
    // twice, the second time found without a warning.
    std::vector<std::string> lines;
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 60; ++i) {
            lines.push_back("U10 3 LINE W" + std::to_string(i) + " 0 0 line");
            lines.push_back("U10 3 HUSSAR W" + std::to_string(i) + " 0 0 horse");
        }
    lines.push_back("U10 3 LINE MUSKET 0 0 known");
    CScriptedPrompts prompts;
    COobTree tree;
    LoadLines(c, lines, tree, prompts);

    // Both types get their own W0 to W59, so the same name warns once for each type: 2 * 60 = 120.
    EXPECT_EQ(prompts.warnings.size(), 120u) << "one warning for each new weapon, none for a repeat";
    ASSERT_EQ(line->weapons.Count(), lineBefore + 60);
    for (CTypeEntry* type : {line, hussar}) {
        std::int32_t position = 0;
        for (auto* e = type->weapons.First(); e; e = e->next)
            ASSERT_EQ(e->index, position++) << "every weapon numbered by its place once the load is over";
        EXPECT_EQ(type->weapons.First()->data->key, "W59") << "the newest weapon comes first";
    }
    std::size_t i = 0;
    for (const COobNode* n = tree.FirstRoot(); n; n = n->NextSibling(), ++i) {
        const CItem& unit = *n->Item();
        ASSERT_NE(unit.weapon, nullptr);
        EXPECT_EQ(unit.weapon->key, i + 1 == lines.size() ? "MUSKET" : "W" + std::to_string(i / 2 % 60));
        // The key alone proves little, since LINE and HUSSAR both have a W0; the pointer has to
        // lie in the list of the unit's own type.
        bool inItsType = false;
        for (auto* e = unit.type->weapons.First(); e; e = e->next)
            inItsType = inItsType || e->data.get() == unit.weapon;
        EXPECT_TRUE(inItsType) << "weapons belong to their type";
    }
    // Catches lines that did not become roots, which the loop above would simply not visit.
    EXPECT_EQ(i, lines.size());
}

// An item's line once a value changes: its own key, or the refusal that names the key taking it.
TEST(KeyResolutionTest, AnEditedItemReadsBackUnderItsOwnKeyOrIsRefused)
{
    CCatalogue c;
    // Earlier keys that extend the unit's "U" and the army's "ARMY ".
    CKeyEntry* odd = AddKey(c, 4, "U9");
    odd->name = "Odd leader";
    AddKey(c, 8, "ARMY B");
    FillCatalogue(c);
    CKeyEntry* loose = AddKey(c, 0, "Q  "); // two blanks, which a read makes one
    CScriptedPrompts prompts;
    const auto unit = ParseItem(c, "U10 3 LINE MUSKET 0 1 1st Foot", prompts);
    const auto army = ParseItem(c, "ARMY Guard", prompts);
    ASSERT_TRUE(unit && army);
    ASSERT_EQ(ReadBackRefusal(*unit), "");
    ASSERT_EQ(ReadBackRefusal(*army), "");

    struct Case
    {
        const char* what;
        std::function<void(CItem&)> change;
        const CItem* item;
        const char* under; // the key the line would read back under; none when it keeps its own
    };
    const Case cases[] = {
        {"strength 9", [](CItem& i) { static_cast<CUnit&>(i).strength = 9; }, unit.get(), "U9"},
        {"strength 90", [](CItem& i) { static_cast<CUnit&>(i).strength = 90; }, unit.get(), "U9"},
        {"strength 19", [](CItem& i) { static_cast<CUnit&>(i).strength = 19; }, unit.get(), nullptr},
        {"strength -9", [](CItem& i) { static_cast<CUnit&>(i).strength = -9; }, unit.get(), nullptr},
        {"name B Guard", [](CItem& i) { i.name = "B Guard"; }, army.get(), "ARMY B"},
        {"name Old Guard", [](CItem& i) { i.name = "Old Guard"; }, army.get(), nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::unique_ptr<CItem> edited = k.item->Clone();
        k.change(*edited);
        const CKeyEntry* under = KeyReadBackUnder(*edited);
        ASSERT_NE(under, nullptr);
        EXPECT_EQ(under->key, k.under ? k.under : edited->KeyText());
        EXPECT_EQ(ReadBackRefusal(*edited).empty(), k.under == nullptr) << ReadBackRefusal(*edited);
    }

    std::unique_ptr<CItem> nine = unit->Clone();
    static_cast<CUnit&>(*nine).strength = 9;
    EXPECT_EQ(ReadBackRefusal(*nine), "The line of \"1st Foot\" would read back under the key \"U9\" (Odd leader) "
                                      "instead of its own key \"U\", so the change is not made.");
    // A unit read from a line that ended before its type keeps that short form only while nothing after it is set.
    const auto shortUnit = ParseItem(c, "U10 3", prompts);
    ASSERT_TRUE(shortUnit);
    EXPECT_EQ(ReadBackRefusal(*shortUnit), "");
    std::unique_ptr<CItem> named = shortUnit->Clone();
    named->name = "Foot";
    EXPECT_EQ(ReadBackRefusal(*named), "The line of \"Foot\" would not read back as written: a type or weapon before "
                                       "its name is missing, so the change is not made.");
    // A key that a read does not keep as it is takes no line at all.
    std::unique_ptr<CItem> moved = unit->Clone();
    moved->key = loose;
    EXPECT_EQ(KeyReadBackUnder(*moved), nullptr);
    EXPECT_EQ(ReadBackRefusal(*moved),
              "The line of \"1st Foot\" would not read back under its own key \"Q  \", so the change is not made.");
}

} // namespace
