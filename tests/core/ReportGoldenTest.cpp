/*
 * Builds trees from OOB lines and compares the report texts made from them with golden files, or
 * with literals where the text is short. Each test gets a fresh fixture, so its tree is empty
 * until Load fills it, and Load has to come before the report functions. The text functions are
 * checked directly; only the last test goes through the writers of COrderOfBattle, and it ties the
 * HTML file back to the text function. In a run that writes golden files the golden comparisons
 * check nothing.
 */
#include "ReportFixture.h"
#include "tests/support/TempPath.h"

#include "model/HtmlReport.h"
#include "model/HtmlText.h"
#include "model/TextReports.h"

namespace {

using ReportGoldenTest = ReportFixture;

// Nothing stands between the inner Begin and End, so the army has exactly one child and that child
// is empty.
const std::vector<std::string> ArmyWithOneStructure = {"ARMY Army", "Begin", "CORPS Corps", "Begin", "End", "End"};

// Two armies with two children each; the first child of the first army has a child of its own.
const std::vector<std::string> TwoArmies = {
    "ARMY North", "Begin", "CORPS First", "Begin", "U10 3 LINE MUSKET 7 12 Foot", "End", "L 4 5 0 Chief", "End",
    "ARMY South", "Begin", "S 20 5 Wagons", "CORPS Second", "Begin", "End", "End",
};

TEST_F(ReportGoldenTest, ArmyHoldingOneStructure)
{
    Load(ArmyWithOneStructure);
    ExpectGolden(DhtmlReportText(tree, 0), "one-structure.dhtml");
    ExpectGolden(HtmlReportText(tree, 0), "one-structure.html");
}

TEST_F(ReportGoldenTest, TwoArmiesWithAndWithoutCostsAndImages)
{
    Load(TwoArmies);
    ExpectGolden(DhtmlReportText(tree, 0), "two-armies.dhtml");
    ExpectGolden(HtmlReportText(tree, 0), "two-armies.html");
    // The options are bits joined with |, and 0 above means neither. The tree is the same, so
    // differences between the two pairs of files come from the options alone.
    ExpectGolden(DhtmlReportText(tree, ReportCosts | ReportImages), "two-armies-costs-images.dhtml");
    ExpectGolden(HtmlReportText(tree, ReportCosts | ReportImages), "two-armies-costs-images.html");
}

TEST_F(ReportGoldenTest, ReportsOfEveryItemClassMatchTheirGoldenFiles)
{
    Load(MixedOob);
    ExpectGolden(HtmlReportText(tree, ReportCosts), "mixed-costs.html");
    ExpectGolden(CostReportText(tree), "mixed-cost.txt");
    ExpectGolden(KeyReportText(tree), "mixed-key.txt");
}

TEST_F(ReportGoldenTest, KeyReportNumbersEveryItem)
{
    Load(TwoArmies);
    ExpectGolden(KeyReportText(tree), "two-armies-key.txt");
}

TEST_F(ReportGoldenTest, LeaderReportOfAStructureWithTwoLeaders)
{
    Load({"ARMY Army", "Begin", "CORPS Corps", "Begin", "L 4 5 0 First", "L 4 6 0 Second", "End", "End"});
    ExpectGolden(LeaderReportText(tree), "two-leaders.txt");
}

TEST_F(ReportGoldenTest, LeaderGridHasTwelveToARowAcrossArmies)
{
    std::vector<std::string> lines = {"L 4 3 0 Top", "ARMY One", "Begin"};
    // The leader above the armies and these eleven make twelve, a full row, so what Army Two adds
    // starts the next row and shows that the count runs on from one army to the next.
    for (int i = 1; i <= 11; ++i)
        lines.push_back("L 4 3 0 Leader " + std::to_string(i));
    lines.insert(lines.end(), {"End", "ARMY Two", "Begin", "I 4 2 0 Chief", "End"});
    Load(lines);
    ExpectGolden(LeaderReportText(tree), "leader-grid.txt");
}

TEST_F(ReportGoldenTest, ASupplyVariantEndsTheLeaderAndCostReports)
{
    // The depot stands at the top level between the armies, with one leader before it and one
    // after, so each golden file shows whether its report went on past it.
    Load({"ARMY One", "Begin", "L 4 3 0 Before", "End", "X 6 0 Depot", "ARMY Two", "Begin", "L 4 3 0 After", "End"});
    ExpectGolden(LeaderReportText(tree), "depot-leader.txt");
    ExpectGolden(CostReportText(tree), "depot-cost.txt");
    // The key report lists everything.
    ExpectGolden(KeyReportText(tree), "depot-key.txt");
}

TEST_F(ReportGoldenTest, AnEmptyTreeWritesOnlyEachReportsFrame)
{
    // With no items the three text reports are a single title line, short enough to compare here;
    // the HTML frames are longer and have golden files.
    EXPECT_EQ(LeaderReportText(tree), "Leader Report created by Brondel\n");
    EXPECT_EQ(CostReportText(tree), "Cost Report created by Brondel\n");
    EXPECT_EQ(KeyReportText(tree), "Key Report created by Brondel\n");
    ExpectGolden(DhtmlReportText(tree, ReportCosts), "empty.dhtml");
    ExpectGolden(HtmlReportText(tree, ReportCosts), "empty.html");
}

TEST_F(ReportGoldenTest, CostColumnOfAStructureIsItsSubtree)
{
    Load(MixedOob);
    // The subtree is the corps and its five items, hence six amounts. The general and the depot
    // belong to the army and stay out of the sum.
    const std::string report = CostReportText(tree);
    // 15 + 2775 + 600 + 600 + 840 + 273.6
    EXPECT_NE(report.find("\n    5103.60 : Key CORPS         :     I Corps\n"), std::string::npos) << report;
}

TEST_F(ReportGoldenTest, WritersReportAFileThatCannotBeWritten)
{
    Load(TwoArmies);
    // The folder does not exist, so no writer can create its file, and each must say so by
    // returning false.
    const std::string path = ::testing::TempDir() + "no-such-folder/report.html";
    EXPECT_FALSE(oob.WriteHtmlReport(path, tree, 0));
    EXPECT_FALSE(oob.WriteDhtmlReport(path, tree, 0));
    EXPECT_FALSE(oob.WriteLeaderReport(path, tree));
    EXPECT_FALSE(oob.WriteCostReport(path, tree));
    EXPECT_FALSE(oob.WriteKeyReport(path, tree));
    CTempPath good("report.html");
    ASSERT_TRUE(oob.WriteHtmlReport(good.path, tree, ReportCosts));
    std::ifstream in(good.path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The file was read in binary, so a line end changed while writing would show up as a
    // difference.
    EXPECT_EQ(text.str(), HtmlReportText(tree, ReportCosts));
}

} // namespace
