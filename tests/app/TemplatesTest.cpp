// Edit > Save as template, Add next / Add child > Template, and Edit > Save to file.
#include "EditFixture.h"
#include "../core/FailingReads.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueBuilder.h"
#include "catalogue/ReadBack.h"
#include "editing/SaveTemplateDlg.h"
#include "editing/SelectTemplateDlg.h"
#include "model/Item.h"
#include "model/OrderOfBattle.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

using Templates = CEditTest;

// Answers "Select template to add" by choosing the template of that name.
void ExpectTemplate(CScriptedPort& port, const std::string& name)
{
    // The name is captured by value because the answer runs later, when the command opens the
    // dialog.
    port.ExpectDialog<CSelectTemplateDlg>([name](CSelectTemplateDlg& d) {
        // The loop does not stop at a match, so of several templates with the same name the last
        // is chosen.
        for (std::size_t i = 0; i < d.Names.size(); ++i)
            if (d.Names[i] == name)
                d.Selected = static_cast<int>(i);
        d.OnTemplateChosen();
        d.OnAccept();
        EXPECT_TRUE(d.IsClosed()) << "no template " << name;
    });
}

TEST_F(Templates, ASavedTemplateGoesIntoTheLibraryAndTheTargetFileAndAddsBack)
{
    // Both files are read before the command, so that what saving adds can be told from what was
    // there.
    const std::string library = ReadWholeFile(Data("templates.oob"));
    const std::string target = ReadWholeFile(Data("varnet.inf"));
    const COobNode* red = Node("Red Brigade");
    const double total = red->Item()->GetTotal(&main->Session().Tree(), red, AllItems, CostTotal);
    Select("Red Brigade");
    // Capturing by reference works here because the answer runs inside Run below, while total is
    // still alive.
    port.ExpectDialog<CSaveTemplateDlg>([&](CSaveTemplateDlg& d) {
        EXPECT_EQ(d.Countries, std::vector<std::string>({"Kingdom of Aldmark", "League of Thessary"}));
        EXPECT_EQ(d.Country, 0);
        EXPECT_EQ(d.Type, "Brigade");
        EXPECT_EQ(d.Cost, total);
        EXPECT_EQ(d.Name, "Template : Red Brigade");
        // The dialog opens on country 0; choosing 1 shows that the saved side comes from the
        // dialog and not from the brigade.
        d.Country = 1;
        d.Name = "Red copy";
        d.OnAccept();
    });
    Run("Edit/Save as template");
    // The library keeps its old bytes and gets the subtree's text with a closing </T> line at its
    // end.
    EXPECT_EQ(ReadWholeFile(Data("templates.oob")), library + Subtree(*main, red) + "</T>\n");
    const CTemplateEntry* saved = main->Session().Catalogue()->templates.Last()->data.get();
    // The index counts sections from 0, and the sample has two templates, so the new one is 2. It
    // ties the entry to its section in the library.
    EXPECT_EQ(saved->index, 2) << "the third template";
    EXPECT_EQ(saved->side, 1);
    EXPECT_EQ(saved->group, 5);
    EXPECT_EQ(saved->itemKind, 8);
    EXPECT_EQ(saved->cost, total);
    // The fields are item kind, group, side, cost and name, parted by bars. The line has to stand
    // directly before </F>, where the list of templates ends.
    char line[80];
    std::snprintf(line, sizeof line, "\t8|5|1|%g|Red copy|\n</F>", total);
    EXPECT_NE(ReadWholeFile(Data("varnet.inf")).find(line), std::string::npos);
    EXPECT_NE(ReadWholeFile(Data("varnet.inf")), target);
    // The library and the catalogue are not part of the order of battle, so saving a template sets
    // no change mark and gives nothing to undo. Adding one below does both.
    EXPECT_EQ(main->OobStatus(), " ") << "the tree did not change";
    EXPECT_FALSE(main->Session().CanUndo());

    Select("2nd Division");
    ExpectTemplate(port, "Red copy");
    Run("Edit/Add child/Template");
    const COobNode* second = Node("2nd Division");
    // Equal text shows that the section went through the library and came back with its whole
    // subtree.
    EXPECT_EQ(Subtree(*main, second->FirstChild()), Subtree(*main, red));
    EXPECT_EQ(main->Session().Tree().Selected(), second) << "the selection stays";
    EXPECT_EQ(main->OobStatus(), "*");
    EXPECT_EQ(main->Session().UndoText(), "Undo Add template \"Red copy\"");
}

TEST_F(Templates, AddNextPutsTheSectionAfterTheNodeAndTheGroupRuleHolds)
{
    Select("1st Foot");
    ExpectTemplate(port, "Thessary dragoon squadron");
    Run("Edit/Add next/Template");
    // The node carries the label from the library's section, "Dragoon Squadron", not the name of
    // the template in the list.
    EXPECT_EQ(Node("1st Foot")->NextSibling()->Label(), "Dragoon Squadron");

    Select("1st Foot");
    // The state is taken after the squadron went in, so it stands for the tree that both refused
    // additions must leave alone.
    const std::string before = TreeState(*main);
    ExpectTemplate(port, "Aldmark line brigade");
    Run("Edit/Add next/Template");
    EXPECT_EQ(TreeState(*main), before) << "a brigade does not go into a brigade";
    // Add child tries the brigade itself as the parent, where Add next above tried the parent of
    // 1st Foot.
    Select("Red Brigade");
    ExpectTemplate(port, "Aldmark line brigade");
    Run("Edit/Add child/Template");
    EXPECT_EQ(TreeState(*main), before) << "nor into one";
}

// Saving writes two files, the library and the target, and adds an entry in memory. The three
// parts make one of the writes fail in turn and check that neither the files nor the list keep
// half of the work.
TEST_F(Templates, FailedLibraryOrTargetWritesAreReportedAndLeaveNoEntry)
{
    const std::size_t count = main->Session().Catalogue()->templates.Count();
    const std::string library = ReadWholeFile(Data("templates.oob"));
    const std::string target = ReadWholeFile(Data("varnet.inf"));
    // The answer and the expected error are queued before Run, since the command asks for them
    // while it runs. The parameter is the path that the error must name.
    const auto save = [&](const std::string& failed) {
        Select("1st Foot");
        port.ExpectDialog<CSaveTemplateDlg>([](CSaveTemplateDlg& d) { d.OnAccept(); });
        port.ExpectError("Error while saving the file " + failed + "!");
        Run("Edit/Save as template");
    };

    // The target file cannot be replaced: the library gets its old bytes back.
    main->Session().Catalogue()->path = Data("no-such-folder/varnet.inf");
    save(Data("no-such-folder/varnet.inf"));
    // The entry must not stay in memory either, or it would point to a section that the library
    // does not have.
    EXPECT_EQ(main->Session().Catalogue()->templates.Count(), count);
    EXPECT_EQ(ReadWholeFile(Data("templates.oob")), library);

    // The library cannot be written: nothing else is tried.
    main->Session().Catalogue()->path = Data("varnet.inf");
    // A folder of the same name makes the write fail whoever runs the test; taking away write
    // permission would not stop a superuser.
    fs::remove(Data("templates.oob"));
    fs::create_directory(Data("templates.oob"));
    save(Data("templates.oob"));
    EXPECT_EQ(main->Session().Catalogue()->templates.Count(), count);
    // The target is unchanged because the library comes first: a template line without its section
    // would be left behind otherwise.
    EXPECT_EQ(ReadWholeFile(Data("varnet.inf")), target);

    // A library name with a folder part stays out of every other folder.
    main->Session().Catalogue()->templateFile = "../templates.oob";
    save(Data("../templates.oob"));
    EXPECT_FALSE(Exists(folder + "templates.oob"));
    EXPECT_EQ(main->Session().Catalogue()->templates.Count(), count);
    // Adding goes by the same library name, so it has to leave the tree alone as well.
    Select("Red Brigade");
    const std::string before = TreeState(*main);
    ExpectTemplate(port, "Thessary dragoon squadron");
    Run("Edit/Add child/Template");
    EXPECT_EQ(TreeState(*main), before);
}

#ifndef _WIN32
// FIFOs, devices and symbolic links are POSIX's.
TEST_F(Templates, ALibraryThatCannotBeReadWholeStopsSavingAndAddingTemplates)
{
    // Saving writes the library back whole with the new section: a part of it would pass for all of it.
    const std::size_t count = main->Session().Catalogue()->templates.Count();
    const std::string libraryPath = Data("templates.oob");
    const std::string library = ReadWholeFile(libraryPath);
    const std::string target = ReadWholeFile(Data("varnet.inf"));
    // The failure comes after 60 bytes, so a shorter library would be read whole and the first
    // case would test nothing.
    ASSERT_GT(library.size(), 60u);
    struct CCase
    {
        const char* kind;
        std::function<void(const std::string&)> make; // none: the library itself, failing after 60 bytes
    };
    // Opening a FIFO for reading waits until something writes to it, /dev/zero has no end, and a
    // link to itself cannot be opened. The command has to report an error for these instead of
    // hanging or filling memory.
    const CCase cases[] = {
        {"read error part way", nullptr},
        {"FIFO", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); }},
        {"link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }},
        {"symlink loop", [](const std::string& p) { fs::create_symlink(p, p); }},
    };
    // The command, with reads failing after 60 bytes when the library is the file itself.
    const auto runReading = [this](const std::string& command, const CCase& c) {
        // The failing reads last as long as this object, that is for one command. The test's own
        // reads after it see the files as they are.
        std::optional<CFailingReads> reads;
        if (!c.make)
            reads.emplace(60);
        Run(command);
    };
    for (const CCase& c : cases) {
        if (c.make) {
            // mkfifo and create_symlink fail when the path exists, so the library has to go first.
            fs::remove(libraryPath);
            c.make(libraryPath);
        }
        Select("1st Foot");
        port.ExpectDialog<CSaveTemplateDlg>([](CSaveTemplateDlg& d) { d.OnAccept(); });
        port.ExpectError("Error while saving the file " + libraryPath + "!");
        runReading("Edit/Save as template", c);
        // The test stops here if a box did not come, since the leftover answer would otherwise be
        // given to the next command.
        ASSERT_TRUE(port.Done()) << c.kind;
        EXPECT_EQ(main->Session().Catalogue()->templates.Count(), count) << c.kind;
        EXPECT_EQ(ReadWholeFile(Data("varnet.inf")), target) << c.kind;
        // Reading back is limited to the case where the library is still a plain file; on the FIFO
        // or on /dev/zero the read would not return.
        if (!c.make) {
            EXPECT_EQ(ReadWholeFile(libraryPath), library);
        }

        Select("Red Brigade");
        const std::string before = TreeState(*main);
        // The dialog can still offer the template because its name comes from the catalogue in
        // memory. The library is needed once the template is accepted, which is why the error is
        // queued after the dialog.
        ExpectTemplate(port, "Thessary dragoon squadron");
        port.ExpectError("Error while opening the file " + libraryPath + "!");
        runReading("Edit/Add child/Template", c);
        ASSERT_TRUE(port.Done()) << c.kind;
        EXPECT_EQ(TreeState(*main), before) << c.kind;
        EXPECT_EQ(main->OobStatus(), " ") << c.kind;
        EXPECT_FALSE(main->Session().CanUndo()) << c.kind;

        // Removing the path first matters: a write would otherwise go into the FIFO or through the
        // link, and the next case would have no library.
        fs::remove(libraryPath);
        WriteWholeFile(libraryPath, library);
    }
}
#endif

TEST_F(Templates, CancelSavesNothing)
{
    const std::string library = ReadWholeFile(Data("templates.oob"));
    Select("1st Foot");
    port.ExpectDialog<CSaveTemplateDlg>([](CSaveTemplateDlg& d) { d.OnCancel(); });
    Run("Edit/Save as template");
    EXPECT_EQ(ReadWholeFile(Data("templates.oob")), library);
    // The sample itself has two templates.
    EXPECT_EQ(main->Session().Catalogue()->templates.Count(), 2u);
}

TEST_F(Templates, ANameWithALineBreakStaysOneTemplateLine)
{
    Select("Red Brigade");
    port.ExpectDialog<CSaveTemplateDlg>([](CSaveTemplateDlg& d) {
        // The name imitates the end of one template line and the start of another: a line break, a
        // tab and four bars. On saving, the break with its tab becomes one space and each bar
        // another.
        d.Name = "Red\r\n\t8|5|0|1|Ghost";
        d.OnAccept();
    });
    Run("Edit/Save as template");
    // A fresh catalogue reads the file, since the entry in memory would not show how the line is
    // split again. A name written as typed would give a fourth template.
    CCatalogue reread;
    reread.programFolder = folder;
    ASSERT_TRUE(reread.LoadFile(Data("varnet.inf")));
    ASSERT_EQ(reread.templates.Count(), 3u);
    EXPECT_EQ(reread.templates.Last()->data->name, "Red 8 5 0 1 Ghost")
        << "nothing after it became a field or an entry";
}

TEST_F(Templates, TheTemplatesAfterTheFirst256StillAddTheirOwnSection)
{
    // 300 templates in all, each section a unit named after its place.
    std::string lines;
    std::string sections = ReadWholeFile(Data("templates.oob"));
    // The fillers run from 2 to 299 and follow the two templates of the sample, so the number in a
    // name is also the index: Filler 257 belongs to Section 257.
    for (int i = 2; i < 300; ++i) {
        lines += "\t0|0|0|10|Filler " + std::to_string(i) + "|\n";
        sections += "U 4 3 DR CB 0 0 1 Section " + std::to_string(i) + "\n</T>\n";
    }
    std::string target = ReadWholeFile(Data("varnet.inf"));
    // New lines go before </F>, in the same order as their sections, because an entry finds its
    // section by its place.
    target.insert(target.find("</F>"), lines);
    WriteWholeFile(Data("varnet.inf"), target);
    WriteWholeFile(Data("templates.oob"), sections);
    // The catalogue is loaded again to take in the two files just written.
    LoadSample();
    ASSERT_EQ(main->Session().Catalogue()->templates.Count(), 300u);

    Select("1st Foot");
    ExpectTemplate(port, "Filler 257");
    Run("Edit/Add next/Template");
    // An index held in one byte would turn 257 into 1 and add the second template of the sample
    // instead.
    EXPECT_EQ(Node("1st Foot")->NextSibling()->Label(), "Section 257");

    Select("Red Brigade");
    port.ExpectDialog<CSaveTemplateDlg>([](CSaveTemplateDlg& d) {
        d.Name = "Red copy";
        d.OnAccept();
    });
    Run("Edit/Save as template");
    // The 301st template has index 300, which one byte would cut to 44. Adding it back checks the
    // index given on saving as well as those given on loading.
    EXPECT_EQ(main->Session().Catalogue()->templates.Last()->data->index, 300u);
    Select("2nd Division");
    ExpectTemplate(port, "Red copy");
    Run("Edit/Add child/Template");
    EXPECT_EQ(Subtree(*main, Node("2nd Division")->FirstChild()), Subtree(*main, Node("Red Brigade")));
}

// A catalogue whose key groups do not follow the key order.
struct CFilterCatalogue
{
    // Brigade has kind 8, group 5 and the first place among the keys, so a filter that compared
    // the kind or the place with a template's group would find nothing for it. Army has kind 9 and
    // so stays out of the list of types.
    CFilterCatalogue()
    {
        c.sideCount = 2;
        c.sideNames[0] = "North";
        c.sideNames[1] = "South";
        AddKey(c, 8, "B ", 5)->name = "Brigade";
        AddKey(c, 0, "U ", 0)->name = "Unit";
        AddKey(c, 9, "A ", 9)->name = "Army";
        Add("North brigade", 5, 0, 100);
        Add("South unit", 0, 1, 20);
        Add("North unit", 0, 0, 10);
    }
    void Add(const char* name, std::uint8_t group, std::uint8_t side, double cost)
    {
        auto t = std::make_unique<CTemplateEntry>();
        t->name = name;
        t->group = group;
        t->side = side;
        t->cost = cost;
        c.templates.Append(std::move(t));
    }
    CCatalogue c;
};

TEST(SelectTemplateDlg, FiltersBySideAndByTheChosenKeysGroup)
{
    CFilterCatalogue f;
    CSelectTemplateDlg d(f.c);
    d.Open();
    EXPECT_EQ(d.Countries, std::vector<std::string>({"All", "North", "South"}));
    EXPECT_EQ(d.Types, std::vector<std::string>({"All", "Brigade", "Unit"})) << "keys of kinds below 9";
    EXPECT_EQ(d.Names.size(), 3u);
    // Opening selects the first template, and Cost follows the selection: 100 is that of North
    // brigade.
    EXPECT_EQ(d.Selected, 0);
    EXPECT_EQ(d.Cost, 100);

    // Setting Type or Country changes nothing by itself; the handler called after it builds the
    // list again.
    d.Type = 1;
    d.OnTypeChanged();
    EXPECT_EQ(d.Names, std::vector<std::string>({"North brigade"})) << "the Brigade key's group, 5";
    d.Type = 2;
    d.OnTypeChanged();
    EXPECT_EQ(d.Names, std::vector<std::string>({"South unit", "North unit"}));
    // "All" takes place 0 in the list of countries, so Country 1 is side 0. The type is still
    // Unit, and both filters apply together.
    d.Country = 1;
    d.OnCountryChanged();
    EXPECT_EQ(d.Names, std::vector<std::string>({"North unit"}));
    EXPECT_EQ(d.Cost, 10);
    // Both choices change before one handler is called, which shows that it reads the two filters
    // anew. No southern brigade exists, so the list is empty and the cost falls to 0.
    d.Country = 2;
    d.Type = 1;
    d.OnCountryChanged();
    EXPECT_TRUE(d.Names.empty());
    EXPECT_EQ(d.Cost, 0);
    d.OnAccept();
    EXPECT_FALSE(d.IsClosed()) << "Accept with nothing selected keeps the dialog open";
    d.OnCancel();
    EXPECT_EQ(d.Chosen(), nullptr);
}

TEST(SaveTemplateDlg, WithoutSidesTheTemplateGetsSide255)
{
    CCatalogue c;
    CKeyEntry* key = AddKey(c, 0, "U ", 2);
    key->name = "Unit";
    COobTree tree;
    auto item = std::make_unique<CItem>();
    item->name = "Lone";
    item->key = key;
    // The tree takes over the item, so from here on it is reached through the node.
    const COobNode* node = tree.InsertLast(nullptr, std::move(item), 0);
    CSaveTemplateDlg d(c, tree, *node);
    d.Open();
    EXPECT_TRUE(d.Countries.empty());
    // With no country to choose, the choice is -1, and the entry stores it as 255.
    EXPECT_EQ(d.Country, -1);
    d.OnAccept();
    // The argument becomes the index of the entry; the group comes from the item's key.
    auto entry = d.MakeEntry(4);
    EXPECT_EQ(entry->side, 255);
    EXPECT_EQ(entry->group, 2);
    EXPECT_EQ(entry->index, 4);
    EXPECT_EQ(entry->name, "Template : Lone");

    // Beyond the field's range of 0 to 10,000,000 the cost is still kept as it is: nothing is lost.
    d.Open();
    d.Cost = 25e6;
    d.OnAccept();
    EXPECT_EQ(d.Result(), DialogOk);
    EXPECT_EQ(d.MakeEntry(0)->cost, 25e6);
}

TEST(SaveTemplateDlg, TheEntryReadsBackFromTheTargetFileWhateverTheCost)
{
    CCatalogue c;
    CKeyEntry* key = AddKey(c, 0, "U ", 2);
    COobTree tree;
    auto item = std::make_unique<CItem>();
    item->name = "Costly";
    item->key = key;
    const COobNode* node = tree.InsertLast(nullptr, std::move(item), 0);
    CSaveTemplateDlg d(c, tree, *node);
    d.Open();
    // cost is what the dialog holds and kept is what the entry must hold. Amounts beyond
    // 9.99999e15 are lowered to that limit with their sign, infinity included, while a tiny amount
    // and one that is not a number become 0.
    const struct
    {
        double cost;
        double kept;
    } cases[] = {
        {1910, 1910},
        {-2.5, -2.5},
        {9.99999e15, 9.99999e15},
        {3e17, 9.99999e15}, // written with an exponent, it would read back as 317
        {-1e300, -9.99999e15},
        {HUGE_VAL, 9.99999e15},
        {1e-25, 0},
        {std::nan(""), 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.cost);
        // MakeEntry is called without OnAccept, so the limit has to be applied there and not in
        // the dialog's checks.
        d.Cost = k.cost;
        auto entry = d.MakeEntry(0);
        EXPECT_EQ(entry->cost, k.kept);
        EXPECT_TRUE(ReadsBackUnchanged(*entry, 1));
    }
}

TEST(SaveTemplateDlg, TheNameIsCutAtFiftyCharactersNotInsideOne)
{
    CCatalogue c;
    CKeyEntry* key = AddKey(c, 0, "U ", 2);
    COobTree tree;
    auto item = std::make_unique<CItem>();
    // "Template : " and 38 letters, the last of them two bytes long in UTF-8, then more.
    item->name = std::string(37, 'a') + "\xc3\xa9" + "tail";
    item->key = key;
    const COobNode* node = tree.InsertLast(nullptr, std::move(item), 0);
    CSaveTemplateDlg d(c, tree, *node);
    d.Open();
    // The prefix has 11 characters, the letters 37 and the accented one 1, which makes 49, so one
    // letter of the tail still fits. In bytes the result is 51 long: the limit counts characters.
    EXPECT_EQ(d.Name, "Template : " + std::string(37, 'a') + "\xc3\xa9" + "t");
    // 48 letters and three accented ones are 51 characters, so the last accented one goes as a
    // whole. A cut at 50 bytes would have kept just one of the three.
    d.Name = std::string(48, 'b') + "\xc3\xa9\xc3\xa9\xc3\xa9";
    d.OnAccept();
    EXPECT_EQ(d.MakeEntry(0)->name, std::string(48, 'b') + "\xc3\xa9\xc3\xa9");
    // Bytes that are not UTF-8 are characters of their own.
    d.Name = std::string(49, 'b') + "\xe9\xe9";
    // The name is set after OnAccept, so MakeEntry has to cut it too: 49 letters and one of the
    // two bytes make 50.
    EXPECT_EQ(d.MakeEntry(0)->name, std::string(49, 'b') + "\xe9");
}

// --- Edit > Save to file -----------------------------------------------------------------------------------------

using SaveToFile = CEditTest;

TEST_F(SaveToFile, WritesTheSelectedSubtreeOnly)
{
    // The request holds what the file dialog must be opened with, among it the text filter, the
    // extension and the data folder.
    const CFileDialogRequest request{"Text Files (*.txt)|*.txt|", "txt", data, true};
    Select("1st Foot");
    port.ExpectQuestion("Do you want to save this item to a text file?", "Save", true);
    port.ExpectSaveFile(folder + "unit.txt", request);
    Run("Edit/Save to file");
    EXPECT_EQ(ReadWholeFile(folder + "unit.txt"), "U 10 3 LI MK 0 0 1 1st Foot\n");

    Select("Horse Brigade");
    port.ExpectQuestion("Do you want to save this item to a text file?", "Save", true);
    port.ExpectSaveFile(folder + "brigade.txt");
    Run("Edit/Save to file");
    // The selected node starts at the left edge, and its children stand one tab in between Begin
    // and End.
    EXPECT_EQ(ReadWholeFile(folder + "brigade.txt"), "B Horse Brigade\n\tBegin\n\tU 8 3 DR CB 5 0 1 Blue Dragoons\n"
                                                     "\tU 6 -5 LN LC 6 0 2 Wolf Lancers\n"
                                                     "\tU 2 3 HA 6P 7 0 2 Horse Battery\n\tEnd\n");
    // Writing a copy to a text file does not mark the order of battle as changed.
    EXPECT_EQ(main->OobStatus(), " ");
}

TEST_F(SaveToFile, NoOrCancelWritesNothingAndAFailedWriteIsReported)
{
    Select("1st Foot");
    // The answer No ends the command, so no file dialog is queued. In the second run the question
    // is answered with Yes and the empty path stands for cancelling the file dialog.
    port.ExpectQuestion("Do you want to save this item to a text file?", "Save", false);
    Run("Edit/Save to file");
    port.ExpectQuestion("Do you want to save this item to a text file?", "Save", true);
    port.ExpectSaveFile(std::nullopt);
    Run("Edit/Save to file");
    EXPECT_TRUE(fs::is_empty(data) || !Exists(folder + "unit.txt"));

    port.ExpectQuestion("Do you want to save this item to a text file?", "Save", true);
    // The folder does not exist, so the file cannot be created, and the error names the full path
    // that was chosen.
    port.ExpectSaveFile(folder + "missing/unit.txt");
    port.ExpectError("Error while saving the file " + folder + "missing/unit.txt!");
    Run("Edit/Save to file");
}

TEST_F(SaveToFile, WithoutSelectionTheWholeTreeIsWritten)
{
    // The empty label clears the selection.
    Select("");
    port.ExpectQuestion("Do you want to save this item to a text file?", "Save", true);
    port.ExpectSaveFile(folder + "all.txt");
    Run("Edit/Save to file");
    EXPECT_EQ(ReadWholeFile(folder + "all.txt"), Text());
}

} // namespace
