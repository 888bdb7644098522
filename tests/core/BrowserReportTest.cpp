// Loads the HTML and DHTML reports in a real browser (headless Chromium) and reads the nesting and the folding
// back from the browser's DOM. Skipped, saying why, where no browser is installed.
#include "ReportFixture.h"

#include "model/HtmlText.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

std::string FindBrowser()
{
#ifdef _WIN32
    return {}; // the suite runs under Wine, the browser is the build machine's
#endif
    if (const char* given = std::getenv("BRONDEL_CHROMIUM"))
        return given;
    for (const char* candidate : {"/usr/bin/chromium", "/usr/bin/chromium-browser", "/usr/bin/google-chrome"})
        if (std::filesystem::exists(candidate))
            return candidate;
    return {};
}

// The text the probe page writes into its <pre> after loading the report and playing the clicks.
std::string Probe(const std::string& browser, const std::string& folder, const std::string& report,
                  const std::string& clicks)
{
    const std::string url = "file://" + folder + "/probe.html?report=" + report + "&clicks=" + clicks;
    // --no-sandbox: the tests may run as root (in CI containers), where Chromium's sandbox refuses to start.
    const std::string command = "'" + browser + "' --headless --no-sandbox --disable-gpu --no-first-run "
                                "--allow-file-access-from-files --user-data-dir='" + folder + "/profile' "
                                "--dump-dom '" + url + "' 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), &pclose);
    if (!pipe)
        return {};
    std::string dom;
    std::array<char, 4096> buffer;
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe.get()))
        dom.append(buffer.data(), n);
    const std::size_t start = dom.find("<pre id=\"out\">");
    const std::size_t end = dom.find("</pre>");
    if (start == std::string::npos || end == std::string::npos || end < start)
        return "no result in the DOM:\n" + dom;
    return dom.substr(start + 14, end - start - 14);
}

class BrowserReportTest : public ReportFixture
{
protected:
    void SetUp() override
    {
        browser = FindBrowser();
        if (browser.empty())
            GTEST_SKIP() << "no headless browser installed (scripts/install-deps.sh installs Debian's chromium); "
                            "the reports were not loaded in a browser";
        // The test's own folder; a short path, since the browser's profile holds a socket.
        folder = ::testing::TempDir() + "browser";
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(std::string(BRONDEL_FIXTURES) + "/browser/probe.html", folder + "/probe.html",
                                   std::filesystem::copy_options::overwrite_existing);
        Load({"ARMY North", "Begin", "CORPS First", "Begin", "U10 3 LINE MUSKET 7 12 Foot", "End", "L 4 5 0 Chief",
              "End", "ARMY South", "Begin", "S 20 5 Wagons", "End"});
    }
    void TearDown() override
    {
        if (!folder.empty())
            std::filesystem::remove_all(folder);
    }

    std::string browser;
    std::string folder;
};

// Each entry: lists around it, its text, the formation it lies in, shown or hidden.
const char* const Closed = "1 North (Infantry 1000) shown\n"
                           "2 First (Infantry 1000) in North hidden\n"
                           "3 Foot (Class 1 1000, Q 3) in First hidden\n"
                           "2 Chief (C, B) in North hidden\n"
                           "1 South () shown\n"
                           "2 Wagons (Key S  20) in South hidden\n";
const char* const NorthOpen = "1 North (Infantry 1000) shown\n"
                              "2 First (Infantry 1000) in North shown\n"
                              "3 Foot (Class 1 1000, Q 3) in First hidden\n"
                              "2 Chief (C, B) in North shown\n"
                              "1 South () shown\n"
                              "2 Wagons (Key S  20) in South hidden\n";
const char* const FirstOpen = "1 North (Infantry 1000) shown\n"
                              "2 First (Infantry 1000) in North shown\n"
                              "3 Foot (Class 1 1000, Q 3) in First shown\n"
                              "2 Chief (C, B) in North shown\n"
                              "1 South () shown\n"
                              "2 Wagons (Key S  20) in South hidden\n";

TEST_F(BrowserReportTest, DhtmlFormationsNestAndFoldOnAClick)
{
    ASSERT_TRUE(oob.WriteDhtmlReport(folder + "/report.html", tree, 0));
    // A click on a formation shows its children (their own lists stay folded), a click on a child formation
    // shows its children, a click on an item without children changes nothing, and a second click on the
    // formation hides its children again.
    EXPECT_EQ(Probe(browser, folder, "report.html", "North,First,Chief,North"),
              std::string("loaded\n") + Closed + "click North\n" + NorthOpen + "click First\n" + FirstOpen +
                  "click Chief\n" + FirstOpen + "click North\n" + Closed + "end");
}

TEST_F(BrowserReportTest, HtmlFormationsNest)
{
    ASSERT_TRUE(oob.WriteHtmlReport(folder + "/report.html", tree, 0));
    EXPECT_EQ(Probe(browser, folder, "report.html", "North"),
              "loaded\n"
              "1 North (Infantry 1000) shown\n"
              "2 First (Infantry 1000) in North shown\n"
              "3 Foot (Class 1 1000, Q 3) in First shown\n"
              "2 Chief (C, B) in North shown\n"
              "1 South () shown\n"
              "2 Wagons (Key S  20) in South shown\n"
              "click North\n"
              "1 North (Infantry 1000) shown\n"
              "2 First (Infantry 1000) in North shown\n"
              "3 Foot (Class 1 1000, Q 3) in First shown\n"
              "2 Chief (C, B) in North shown\n"
              "1 South () shown\n"
              "2 Wagons (Key S  20) in South shown\n"
              "end");
}

TEST_F(BrowserReportTest, EscapedNamesShowAsTheyAre)
{
    tree.Clear();
    Load({"ARMY <b>North</b> & Co", "Begin", "End"});
    ASSERT_TRUE(oob.WriteDhtmlReport(folder + "/report.html", tree, 0));
    EXPECT_EQ(Probe(browser, folder, "report.html", ""), "loaded\n1 &lt;b&gt;North&lt;/b&gt; &amp; Co () shown\nend");
}

} // namespace
