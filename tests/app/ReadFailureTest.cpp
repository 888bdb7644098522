// Every reader of a file: one that fails part way is taken as missing, one that is not a regular file is refused
// without blocking, and either way the object it reads into stays as it was.
#include "catalogue/Catalogue.h"
#include "foundation/FilePaths.h"
#include "model/GameData.h"
#include "model/Item.h"
#include "model/OobTree.h"
#include "model/OrderOfBattle.h"
#include "model/ParsePrompts.h"
#include "shell/RecentList.h"
#include "session/Workspace.h"

#include "../core/FailingReads.h"
#include "../core/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A first object saves the file and a second one, with a title of its own, reads it. The failing
// loads come before the good one on that same object, so the last load also shows that a refused
// file leaves it usable.
TEST(ReadFailure, AWorkspaceFileThatFailsKeepsTheWorkspacesValues)
{
    CTempFolder folder;
    CWorkspace written;
    written.Title = "Campaign";
    written.OobFile = "campaign.oob";
    ASSERT_TRUE(written.SaveFile(folder / "w.txt"));
#ifndef _WIN32 // a FIFO, on a system that has them
    // Where this is compiled out, the path names nothing, and the loads of it below fail as loads
    // of a missing file.
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
#endif

    CWorkspace w;
    w.Title = "kept";
    {
        // Reads fail only while this object lives. The braces end it before the later loads, the
        // last of which has to succeed.
        CFailingReads failing(10);
        EXPECT_FALSE(w.LoadFile(folder / "w.txt"));
    }
    EXPECT_EQ(w.Title, "kept");
    EXPECT_EQ(w.OobFile, "");
    // Nobody writes to the FIFO, so a plain blocking open for reading would hang here instead of
    // returning false.
    EXPECT_FALSE(w.LoadFile(folder / "fifo")); // or a missing file
    EXPECT_EQ(w.Title, "kept");
    ASSERT_TRUE(w.LoadFile(folder / "w.txt"));
    EXPECT_EQ(w.Title, "Campaign");
    EXPECT_EQ(w.OobFile, folder / "campaign.oob") << "a bare name is read from beside the workspace file";
}

// LoadFile returns 0 when it took the file and 1 when it did not. A good load adds to the entries
// already there and does not replace them: 1 kept and 2000 read make 2001.
TEST(ReadFailure, ARecentListThatFailsAddsNothing)
{
    CTempFolder folder;
    std::string text;
    // The lines add up to 61780 bytes, so a failure at half, byte 30890, comes after 1034 complete
    // entries. A reader that added entries as it went would leave those behind.
    for (int i = 0; i < 2000; ++i)
        text += "Workspace " + std::to_string(i) + "|/home/w" + std::to_string(i) + ".txt|\n";
    WriteFileText(folder / "recent.inf", text + "</R>\n");
#ifndef _WIN32 // a FIFO, on a system that has them
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
#endif

    CRecentList list;
    list.AddFirst("kept", "/kept.txt");
    {
        CFailingReads failing(text.size() / 2);
        EXPECT_EQ(list.LoadFile(folder / "recent.inf"), 1);
    }
    EXPECT_EQ(list.Entries.Count(), 1u);
    EXPECT_EQ(list.LoadFile(folder / "fifo"), 1); // or a missing file
    EXPECT_EQ(list.Entries.Count(), 1u);
    EXPECT_EQ(list.LoadFile(folder / "recent.inf"), 0);
    EXPECT_EQ(list.Entries.Count(), 2001u);
}

// What one read did: whether the reader took the file, and whether what it reads into is as it was before.
struct CReadOutcome
{
    bool accepted = false;
    bool unchanged = false;
};

// The largest size_t stands for no failure, since no file content here can reach that size.
constexpr std::size_t NoError = static_cast<std::size_t>(-1);

// Runs read with every read of a file failing after failAfter bytes (none with NoError).
template <class Read>
auto WithReadsFailingAfter(std::size_t failAfter, Read&& read)
{
    // Optional, so that without a limit no failure is set up at all. It is destroyed when this
    // function returns, so the caller's checks afterwards read files normally.
    std::optional<CFailingReads> failing;
    if (failAfter != NoError)
        failing.emplace(failAfter);
    return read();
}

#ifndef _WIN32
// The written text shows a node altered in place, which a count of nodes would miss.
std::string TreeText(const COrderOfBattle& oob, const COobTree& tree)
{
    std::string text;
    oob.WriteTree(text, tree, nullptr);
    return text;
}

// FIFOs, devices, /proc and symbolic links are POSIX's.
TEST(ReadFailure, EveryReaderRefusesWhatItCannotReadWholeAndKeepsWhatItHad)
{
    const std::string samples = BRONDEL_SAMPLES;
    CSilentPrompts prompts;
    // The order of battle keeps plain pointers to the catalogue and the prompts, so both are
    // declared before it and outlive it.
    CCatalogue catalogue;
    ASSERT_TRUE(catalogue.LoadFile(samples + "/varnet.inf"));
    COrderOfBattle oob;
    oob.catalogue = &catalogue;
    oob.prompts = &prompts;
    CTempFolder folder;

    // One row for each reader. Its function builds a fresh object that already holds something,
    // lets only the read under test meet the failure, and then compares the object with its
    // earlier state.
    struct CReader
    {
        const char* name;
        std::string content; // a file the reader takes
        std::function<CReadOutcome(const std::string& path, std::size_t failAfter)> read;
    };
    const CReader readers[] = {
        {"workspace file", ReadFileText(samples + "/varnet.txt"),
         [](const std::string& path, std::size_t failAfter) {
             CWorkspace w;
             w.Title = "kept";
             const bool read = WithReadsFailingAfter(failAfter, [&] { return w.LoadFile(path); });
             // OobFile was never set, so it has to be empty still; a title alone would not show a
             // half-applied file.
             return CReadOutcome{read, w.Title == "kept" && w.OobFile.empty()};
         }},
        {"recent list", "Campaign|/home/campaign.txt|\nOther|/home/other.txt|\n</R>\n",
         [](const std::string& path, std::size_t failAfter) {
             CRecentList list;
             list.AddFirst("kept", "/kept.txt");
             const int read = WithReadsFailingAfter(failAfter, [&] { return list.LoadFile(path); });
             return CReadOutcome{read == 0, list.Entries.Count() == 1u};
         }},
        {"target file", ReadFileText(samples + "/varnet.inf"),
         [](const std::string& path, std::size_t failAfter) {
             CCatalogue c;
             c.programFolder = "/program/";
             const bool read = WithReadsFailingAfter(failAfter, [&] { return c.LoadFile(path); });
             // The sum is taken before the comparison, so this is true only when all four
             // collections are empty.
             const bool empty = c.keys.Count() + c.classes.Count() + c.types.Count() + c.templates.Count() == 0;
             return CReadOutcome{read, empty && c.programFolder == "/program/"};
         }},
        {"order of battle", ReadFileText(samples + "/varnet.oob"),
         [&](const std::string& path, std::size_t failAfter) {
             COobTree tree;
             // One node is there beforehand, so the count shows a failed load that cleared the
             // tree as well as one that added to it.
             tree.InsertLast(tree.Root(), nullptr, 0);
             const std::size_t before = tree.NodeCount();
             const int read = WithReadsFailingAfter(failAfter, [&] { return oob.LoadFile(path, tree); });
             return CReadOutcome{read == COrderOfBattle::Loaded, tree.NodeCount() == before};
         }},
        {"template library", ReadFileText(samples + "/templates.oob"),
         [&](const std::string& path, std::size_t failAfter) {
             COobTree tree;
             COobNode* parent = tree.InsertLast(tree.Root(), nullptr, 0);
             const std::size_t before = tree.NodeCount();
             const int read = WithReadsFailingAfter(failAfter, [&] {
                 return oob.LoadSection(path, tree, parent, CInsertPosition::LastChild(), 1);
             });
             return CReadOutcome{read == COrderOfBattle::Loaded, tree.NodeCount() == before};
         }},
        {"game data file", ReadFileText(samples + "/sorrow-hills.scn"),
         [&](const std::string& path, std::size_t failAfter) {
             COobTree tree;
             // Loaded outside the failing part, so that the tree is complete and only
             // ApplyGameData meets the read error.
             EXPECT_EQ(oob.LoadFile(samples + "/varnet.oob", tree), COrderOfBattle::Loaded);
             const std::string before = TreeText(oob, tree);
             const bool read = WithReadsFailingAfter(failAfter, [&] {
                 return ApplyGameData(path, tree, RemoveNotFound | RemoveEmptyStructures);
             });
             return CReadOutcome{read, TreeText(oob, tree) == before};
         }},
        {"file copy", "copied\n",
         [&](const std::string& path, std::size_t failAfter) {
             const std::string copy = folder / "copy";
             // The target is written again on every call, as an earlier successful copy has
             // replaced its text.
             WriteFileText(copy, "old\n");
             const CopyResult read = WithReadsFailingAfter(failAfter, [&] { return CopyWholeFile(path, copy); });
             return CReadOutcome{read == CopyResult::Copied, ReadFileText(copy) == "old\n"};
         }},
    };

    const std::string file = folder / "file", fifo = folder / "fifo", loop = folder / "loop";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(::mkdir((folder / "folder").c_str(), 0700), 0);
    // The two links point at each other, so following either never reaches a file. The first can
    // be made before its target exists.
    ASSERT_EQ(::symlink((folder / "loop2").c_str(), loop.c_str()), 0);
    ASSERT_EQ(::symlink(loop.c_str(), (folder / "loop2").c_str()), 0);
    // Reading this device never reaches an end, so a reader that did not check the kind of file
    // would go on without limit.
    ASSERT_EQ(::symlink("/dev/zero", (folder / "zero").c_str()), 0);
    struct CUnreadable
    {
        const char* kind;
        std::string path;
        bool partWay; // reads fail after half of the file
    };
    // /proc/self/mem looks like a regular file and opens, but reading at its start fails because
    // nothing is mapped at address zero. That covers an error on the very first read.
    const CUnreadable unreadable[] = {
        {"read error part way", file, true},
        {"first read fails", "/proc/self/mem", false},
        {"missing", folder / "missing", false},
        {"folder", folder / "folder", false},
        {"FIFO", fifo, false},
        {"/dev/zero", "/dev/zero", false},
        {"link to /dev/zero", folder / "zero", false},
        {"symlink loop", loop, false},
    };
    for (const CReader& reader : readers) {
        // The part way row reads this same path, so it has to hold the current reader's content
        // before the inner loop runs.
        WriteFileText(file, reader.content);
        const CReadOutcome whole = reader.read(file, NoError);
        // The good file must be accepted and must change the object. Otherwise "unchanged" in the
        // rows below would prove nothing.
        EXPECT_TRUE(whole.accepted && !whole.unchanged) << reader.name << ": the file itself is read";
        for (const CUnreadable& u : unreadable) {
            // Half is rounded down: the 7 bytes of "copied\n" fail after 3. The other rows need no
            // limit, as their paths cannot be read in the first place.
            const CReadOutcome outcome = reader.read(u.path, u.partWay ? reader.content.size() / 2 : NoError);
            EXPECT_FALSE(outcome.accepted) << reader.name << ", " << u.kind;
            EXPECT_TRUE(outcome.unchanged) << reader.name << ", " << u.kind;
        }
    }
}
#endif

} // namespace
