/*
 * Runs the deploy command and compares the files it writes with the bytes expected. A clean load
 * has to give back its input unchanged, while odd input shows what is kept, added or dropped:
 * unknown types are reported once and added to the saved target file, and lines that match no key
 * are counted and left out of the output.
 */
#include "CliRunner.h"

namespace {

TEST(CliDeploy, TheSampleGameIsWrittenBackByteForByte)
{
    CTempPath out("deploy.oob"), target("target.inf");
    CCliResult r = RunCli({"deploy", "--workspace", Samples() + "/varnet.txt", "--save-target", target.path,
                           out.path});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(ReadWholeFile(out.path), ReadWholeFile(Samples() + "/varnet.oob"));
    // The sample uses no unknown types, so saving the target adds nothing and it too comes back
    // unchanged.
    EXPECT_EQ(ReadWholeFile(target.path), ReadWholeFile(Samples() + "/varnet.inf"));
}

TEST(CliDeploy, TargetAndOobGivenDirectly)
{
    CTempPath out("reserve.oob");
    // One option is given as --name=value and the other as two arguments, so both spellings are
    // covered.
    CCliResult r = RunCli({"deploy", "--target=" + Samples() + "/varnet.inf", "--oob", Samples() + "/reserve.oob",
                           out.path});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadWholeFile(out.path), ReadWholeFile(Samples() + "/reserve.oob"));
}

TEST(CliDeploy, AnUnwritableOutputIsNamed)
{
    const std::string out = ::testing::TempDir() + "no-such-folder/out.oob";
    CCliResult r = RunCli({"deploy", "--workspace", Samples() + "/varnet.txt", out});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(out), std::string::npos) << r.err;
}

// Unknown unit types warn on one line each and take the class given on the command line.
TEST(CliDeploy, WarningsAreOneLineEachAndNewTypesTakeTheGivenClass)
{
    CTempPath oob("strange.oob"), out("strange-out.oob"), target("strange.inf");
    // Both units use the unknown type QQ. The first adds it together with its weapon, so the
    // second finds them and gives no warning.
    WriteWholeFile(oob.path, "3\nA Army\n\tBegin\n\tU 10 3 QQ MK 0 0 1 Strange Foot\n\tU 4 3 QQ MK 0 0 1 Second\n");
    CCliResult r = RunCli({"deploy", "--target", Samples() + "/varnet.inf", "--oob", oob.path, "--unit-class",
                           "cavalry", "--save-target", target.path, out.path});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "Entry : U 10 3 QQ MK 0 0 1 Strange Foot / Uknown unit type : [QQ]\n"
                     "Entry : U 10 3 QQ MK 0 0 1 Strange Foot / Uknown weapon type : [MK] for unit type [QQ]\n");
    // The input leaves its block open, and the output has to match it: no End line is supplied on
    // writing.
    EXPECT_EQ(ReadWholeFile(out.path), ReadWholeFile(oob.path));
    const std::string saved = ReadWholeFile(target.path);
    const std::size_t types = saved.find("</C>\n");
    ASSERT_NE(types, std::string::npos);
    // The offset 5 is the length of "</C>" and its newline, so the comparison starts at the first
    // entry of the next section. Its leading 2 is the cavalry class.
    EXPECT_EQ(saved.compare(types + 5, 4, "\t2|0"), 0) << "a cavalry type at the front of the type list";
}

// The lines that are not in the tree, so not in the file written, are counted as `check` counts them.
TEST(CliDeploy, LinesThatCouldNotBeReadAreCounted)
{
    CTempPath oob("lossy.oob"), out("lossy-out.oob");
    // Two lines match no key: the one with question marks, and the bare A at the end, which has
    // nothing after it.
    WriteWholeFile(oob.path, "3\nA Army\n\tBegin\n\t?? no key matches this line\n\tEnd\nA\n");
    for (const char* command : {"deploy", "check"}) {
        std::vector<std::string> args = {command, "--target", Samples() + "/varnet.inf", "--oob", oob.path};
        // Only deploy takes an output file. The conversion to std::string makes this compare
        // characters; two plain char pointers would compare addresses.
        if (command == std::string("deploy"))
            args.push_back(out.path);
        CCliResult r = RunCli(args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find("Lines skipped (no key matched): 2\n"), std::string::npos) << command << ": " << r.out;
    }
    EXPECT_EQ(ReadWholeFile(out.path), "3\nA Army\n\tBegin\n\tEnd\n");
}

} // namespace
