/*
 * Checks the piece of HTML that an item writes for itself in the report, and the helpers that make
 * picture names, letters for ratings and escaped text. Fragment finds an item by name in the
 * loaded tree and asks it to write with the given options; the helpers are also called directly.
 * Expected strings are compared whole, so spaces, commas and tag order matter. Several tests
 * change the catalogue's names or a leader's type to bring in texts and ratings the normal data
 * does not have.
 */
#include "ReportFixture.h"

#include "model/HtmlText.h"
#include "model/Leader.h"

namespace {

class HtmlFragmentTest : public ReportFixture
{
protected:
    std::string Fragment(const std::string& name, unsigned options)
    {
        const COobNode* node = Node(name);
        std::string out;
        // An unknown name gives an empty string, so the comparison fails with a message instead of
        // following a null pointer.
        if (node)
            node->Item()->WriteHtml(out, tree, node, options);
        return out;
    }
};

// Short names for the option bits, which keep the table rows readable; the bits can be combined.
constexpr unsigned None = 0;
constexpr unsigned Costs = ReportCosts;
constexpr unsigned Images = ReportImages;
constexpr unsigned Both = ReportCosts | ReportImages;

TEST_F(HtmlFragmentTest, EveryClassWithAndWithoutCostsAndImages)
{
    Load(MixedOob);
    struct Case
    {
        const char* item;
        unsigned options;
        const char* fragment;
    };
    // Units show men and other kinds show their plain strength: Line has 10 and prints 1000,
    // Wagons prints 20. The cost comes last in the brackets, with a decimal only when it has one,
    // as in 273.6 against 2775. The corps picture comes from its key's name, whose spaces turn
    // into %20, including the one at the end.
    const Case cases[] = {
        {"Line", None, "Line <SMALL>(Class 1 <B>1000</B>, Q <B>3</B>)</SMALL>"},
        {"Line", Both, "<IMG SRC=\"symbol_unit.jpg\"> Line <SMALL>(Class 1 <B>1000</B>, Q <B>3</B>, Cost <B>2775</B>)</SMALL>"},
        {"General", None, "<I>General</I> <SMALL>(<B>C</B>, <B>B</B>)</SMALL>"},
        {"General", Both, "<IMG SRC=\"symbol_leader.jpg\"> <I>General</I> <SMALL>(<B>C</B>, <B>B</B>, Cost <B>500</B>)</SMALL>"},
        {"Wagons", Costs, "Wagons <SMALL>(Key S  <B>20</B>, Cost <B>600</B>)</SMALL>"},
        {"Wagons", Images, "<IMG SRC=\"symbol_supply.jpg\"> Wagons <SMALL>(Key S  <B>20</B>)</SMALL>"},
        // The supply variant never shows a cost.
        {"Depot", Both, "<IMG SRC=\"symbol_supply.jpg\"> Depot <SMALL>(Key X  <B>6</B>)</SMALL>"},
        {"Swift", Costs, "Swift <SMALL>(Key SH  <B>4</B>, Q <B>3</B>, Cost <B>840</B>)</SMALL>"},
        {"Heron", Both, "<IMG SRC=\"symbol_ship.jpg\"> Heron <SMALL>(Key G  <B>3</B>, Q <B>4</B>, Cost <B>273.6</B>)</SMALL>"},
        {"I Corps", None,
         "<BIG><B><U>I Corps</U></B></BIG> <SMALL>(Infantry <B>1000</B>, Artillery <B>40</B>)</SMALL>"},
        // 15 + 2775 + 600 (battery) + 600 + 840 + 273.6
        {"I Corps", Both,
         "<IMG SRC=\"symbol_key%20corps%20.jpg\"> <BIG><B><U>I Corps</U></B></BIG> <SMALL>(Infantry <B>1000</B>, "
         "Artillery <B>40</B>, Cost <B>5103.6</B>)</SMALL>"},
        {"First Army", Images,
         "<IMG SRC=\"symbol_army.jpg\"> <BIG><B><U>First Army</U></B></BIG> <SMALL>(Infantry <B>1000</B>, "
         "Artillery <B>40</B>)</SMALL>"},
        // Without troops and without costs the brackets stay empty; with costs the cost stands alone.
        {"Empty Corps", None, "<BIG><B><U>Empty Corps</U></B></BIG> <SMALL>()</SMALL>"},
        {"Empty Corps", Costs, "<BIG><B><U>Empty Corps</U></B></BIG> <SMALL>(Cost <B>15</B>)</SMALL>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Fragment(c.item, c.options), c.fragment) << c.item << " options " << c.options;
}

TEST_F(HtmlFragmentTest, WithoutOptionsNoPictureAndNoCost)
{
    Load(MixedOob);
    // One item for nearly every kind of fragment. The search is for plain text, so an item whose
    // name contains "Cost" could not be added to this list.
    for (const char* item : {"First Army", "General", "I Corps", "Line", "Battery", "Wagons", "Swift", "Heron", "Depot"}) {
        const std::string text = Fragment(item, None);
        EXPECT_EQ(text.find("<IMG"), std::string::npos) << item;
        EXPECT_EQ(text.find("Cost"), std::string::npos) << item;
    }
}

TEST_F(HtmlFragmentTest, OnlyArtilleryHasNoSeparatorBeforeIt)
{
    // With infantry present the fragment reads "Infantry ..., Artillery ...". The comma must
    // depend on the infantry part having been written, or this corps would begin its brackets with
    // one.
    Load({"CORPS Guns", "Begin", "U2 1 GUN 6LB 0 5 Battery", "End"});
    EXPECT_EQ(Fragment("Guns", None), "<BIG><B><U>Guns</U></B></BIG> <SMALL>(Artillery <B>40</B>)</SMALL>");
}

TEST_F(HtmlFragmentTest, UnitOfStrengthZeroShowsNoMen)
{
    // Strength 0 still prints the class with a bold 0; the value is not dropped as the troop
    // totals of an empty corps are.
    Load({"U0 3 LINE MUSKET 7 12 Empty"});
    EXPECT_EQ(Fragment("Empty", None), "Empty <SMALL>(Class 1 <B>0</B>, Q <B>3</B>)</SMALL>");
}

TEST_F(HtmlFragmentTest, StructurePictureIsTheKeyNameInSmallLetters)
{
    // Only the display name changes. The key text stays, so the "CORPS" line below is still
    // recognised, and the picture follows the new name in small letters.
    catalogue.keys.First()->next->data->name = "BRIGADE"; // the "CORPS " key
    Load({"CORPS Brigade one", "Begin", "End"});
    EXPECT_EQ(Fragment("Brigade one", Images),
              "<IMG SRC=\"symbol_brigade.jpg\"> <BIG><B><U>Brigade one</U></B></BIG> <SMALL>()</SMALL>");
}

TEST_F(HtmlFragmentTest, TextsFromTheFilesCannotAddMarkup)
{
    // This name ends up in the picture's address and the one below in visible text, so the test
    // covers two different encodings.
    catalogue.keys.First()->next->data->name = "../x y><script>";
    catalogue.classes.First()->data->name = "Foot & <Horse>";
    Load({"CORPS <b>Bold</b> & \"Co\"", "Begin", "U10 3 LINE MUSKET 7 12 It's <i>", "End"});
    // In the address the slash, space and angle brackets become percent codes, while in the
    // heading the same brackets, the ampersand and the quotes become HTML entities.
    EXPECT_EQ(Fragment("<b>Bold</b> & \"Co\"", Images),
              "<IMG SRC=\"symbol_..%2Fx%20y%3E%3Cscript%3E.jpg\"> <BIG><B><U>&lt;b&gt;Bold&lt;/b&gt; &amp; &quot;Co&quot;</U></B>"
              "</BIG> <SMALL>(Infantry <B>1000</B>)</SMALL>");
    EXPECT_EQ(Fragment("It's <i>", None),
              "It&#39;s &lt;i&gt; <SMALL>(Foot &amp; &lt;Horse&gt; <B>1000</B>, Q <B>3</B>)</SMALL>");
}

TEST_F(HtmlFragmentTest, RatingsOutsideZeroToSixShowAQuestionMark)
{
    Load({"L 4 9 0 Too good", "L 4 -1 0 Too bad", "L 4 6 0 Best"});
    // The three leaders share one type, so the change made through Best reaches all of them. That
    // is why Too good and Too bad show G as well, where a key of 4 would give C.
    static_cast<CLeader*>(Node("Best")->Item())->type->key = "0";
    EXPECT_EQ(Fragment("Too good", None), "<I>Too good</I> <SMALL>(<B>G</B>, <B>?</B>)</SMALL>");
    EXPECT_EQ(Fragment("Too bad", None), "<I>Too bad</I> <SMALL>(<B>G</B>, <B>?</B>)</SMALL>");
    EXPECT_EQ(Fragment("Best", None), "<I>Best</I> <SMALL>(<B>G</B>, <B>A</B>)</SMALL>");
    // A key that is not a number turns only the first letter into a question mark; the leadership
    // of 6 still shows as A.
    static_cast<CLeader*>(Node("Best")->Item())->type->key = "STAFF";
    EXPECT_EQ(Fragment("Best", None), "<I>Best</I> <SMALL>(<B>?</B>, <B>A</B>)</SMALL>");
}

TEST(HtmlTextTest, PictureNamesKeepTheKeyNameAndAreEncodedForTheBrowser)
{
    struct Case
    {
        const char* keyName;
        const char* file;   // the file the user puts beside the report
        const char* source; // how the report names it
    };
    // PictureFileName makes A to Z small and converts to UTF-8 but keeps all other characters, and
    // AppendPictureSource then encodes the bytes. Letters, digits, dot, hyphen, underscore and
    // tilde pass unchanged; a percent sign becomes %25, so a name like "100%~" is not decoded
    // wrongly by the browser.
    const Case cases[] = {
        {"BRIGADE", "symbol_brigade.jpg", "SRC=\"symbol_brigade.jpg\""},
        {"Light_Horse-2", "symbol_light_horse-2.jpg", "SRC=\"symbol_light_horse-2.jpg\""},
        {"Light Brigade", "symbol_light brigade.jpg", "SRC=\"symbol_light%20brigade.jpg\""},
        // No name can end the attribute, add markup or reach another folder.
        {"a/b\\c \"d\".e", "symbol_a/b\\c \"d\".e.jpg", "SRC=\"symbol_a%2Fb%5Cc%20%22d%22.e.jpg\""},
        {"x'><b>&", "symbol_x'><b>&.jpg", "SRC=\"symbol_x%27%3E%3Cb%3E%26.jpg\""},
        // Non-ASCII as UTF-8 bytes, Windows-1252 names converted as the editor shows them; only A to Z are made small.
        {"\xc3\x89t\xc3\xa9", "symbol_\xc3\x89t\xc3\xa9.jpg", "SRC=\"symbol_%C3%89t%C3%A9.jpg\""},
        {"\xe9t\xe9", "symbol_\xc3\xa9t\xc3\xa9.jpg", "SRC=\"symbol_%C3%A9t%C3%A9.jpg\""},
        {"100%~", "symbol_100%~.jpg", "SRC=\"symbol_100%25~.jpg\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PictureFileName(c.keyName), c.file) << c.keyName;
        std::string source;
        AppendPictureSource(source, PictureFileName(c.keyName));
        EXPECT_EQ(source, c.source) << c.keyName;
    }
    // If both the space and the underscore led to one file name, two formations with different key
    // names would share a picture.
    EXPECT_NE(PictureFileName("Light Brigade"), PictureFileName("Light_Brigade"));
}

TEST(HtmlTextTest, RatingsShowAsLettersAndOutOfRangeAsQuestionMarks)
{
    // The scale runs upward from G for 0 to A for 6, so a higher rating has an earlier letter.
    EXPECT_EQ(std::string("GFEDCBA"), std::string({RatingLetter(0), RatingLetter(1), RatingLetter(2),
                                                   RatingLetter(3), RatingLetter(4), RatingLetter(5),
                                                   RatingLetter(6)}));
    EXPECT_EQ(RatingLetter(7), '?');
    EXPECT_EQ(RatingLetter(-1), '?');
    EXPECT_EQ(CommandLetter(""), '?');
    // The command rating comes as key text, which is read as a number first: "3" becomes 3 and
    // then D.
    EXPECT_EQ(CommandLetter("3"), 'D');
}

} // namespace

namespace {

TEST(HtmlTextTest, NamesShowAsTheEditorShowsThem)
{
    std::string out;
    // The lone byte e9 makes the text invalid as UTF-8, so all of it is read as Windows-1252. The
    // pair c3 a9, which would be one letter in UTF-8, is then taken as two characters and written
    // as four bytes.
    AppendHtmlText(out, "Caf\xc3\xa9 & \xe9t\xe9");
    // Valid UTF-8 stays; Windows-1252 bytes become UTF-8 (the whole text is read one way).
    EXPECT_EQ(out, "Caf\xc3\x83\xc2\xa9 &amp; \xc3\xa9t\xc3\xa9");
    // AppendHtmlText adds to the string it is given, so the first result has to be cleared away.
    out.clear();
    // Here all the bytes form valid UTF-8, so the accented letter and the dash pass unchanged and
    // only the angle brackets are escaped.
    AppendHtmlText(out, "Caf\xc3\xa9 \xe2\x80\x94 <ok>");
    EXPECT_EQ(out, "Caf\xc3\xa9 \xe2\x80\x94 &lt;ok&gt;");
}

} // namespace
