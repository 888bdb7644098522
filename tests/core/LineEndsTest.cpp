// Line ends of every system, lines of any length in bounded memory, and files that are not regular or fail
// part way.
#include "foundation/BlockRead.h"
#include "foundation/LineReader.h"

#include "FailingReads.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace {

std::vector<std::string> AllLines(CLineReader& in)
{
    std::vector<std::string> lines;
    std::string line;
    while (in.ReadLine(line))
        lines.push_back(line);
    return lines;
}

TEST(LineEnds, EveryFormReadsAsOneLineEnd)
{
    struct CCase
    {
        const char* what;
        std::string text;
        std::vector<std::string> lines;
    };
    const CCase cases[] = {
        {"LF", "a\nb\n", {"a", "b"}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"CR CR LF", "a\r\r\nb\r\r\n", {"a", "b"}},
        {"CR alone", "a\rb\r", {"a", "b"}},
        {"mixed", "a\rb\r\nc\r\r\nd\ne", {"a", "b", "c", "d", "e"}},
        {"empty lines kept", "\r\r\r\n\n", {"", "", ""}},
        {"CR at the very end", "a\r", {"a"}},
        {"CR CR at the end", "a\r\r", {"a", ""}},
        {"a name ending in CRs", "\tC \r\r\n", {"\tC "}},
        {"three CRs then LF", "a\r\r\r\n", {"a", ""}},
    };
    for (const CCase& c : cases) {
        CLineReader in;
        in.SetText(c.text);
        EXPECT_EQ(AllLines(in), c.lines) << c.what;
    }
}

TEST(LineEnds, LineEndsAcrossBlockBoundariesInAFile)
{
    // Each form of line end put so that it straddles the reader's block boundary at every offset.
    CTempFolder folder;
    const std::size_t block = 1 << 16;
    for (const char* end : {"\r\n", "\r\r\n", "\r"}) {
        for (std::size_t shift = 0; shift < 4; ++shift) {
            std::string text(block - shift, 'x');
            text[200] = '\n';
            text += end;
            text += "next\n";
            WriteFileText(folder / "f", text);
            CLineReader in;
            ASSERT_TRUE(in.Open(folder / "f"));
            const std::vector<std::string> lines = AllLines(in);
            ASSERT_EQ(lines.size(), 3u) << shift;
            EXPECT_EQ(lines[0], std::string(200, 'x'));
            EXPECT_EQ(lines[1], std::string(CLineReader::MaxLine, 'x'));
            EXPECT_EQ(lines[2], "next");
        }
    }
}

// Makes each read return between 1 and `most` bytes (0: as many as asked), for as long as the object lives.
class CShortReads
{
public:
    explicit CShortReads(std::size_t most)
    {
        limit = most;
        if (most > 0)
            SetBlockReadForTesting(&Read);
    }
    ~CShortReads() { SetBlockReadForTesting(nullptr); }
    CShortReads(const CShortReads&) = delete;
    CShortReads& operator=(const CShortReads&) = delete;

private:
    static long Read(int fd, void* buffer, std::size_t size)
    {
        count = count % limit + 1;
        return static_cast<long>(::read(fd, buffer, size < count ? size : count));
    }
    static inline std::size_t limit = 0;
    static inline std::size_t count = 0;
};

TEST(LineEnds, LongStretchesOfOneFormAndMixturesReadLineByLine)
{
    // Stretches of a single form, longer than a block, put the other line-end character far away or nowhere;
    // the mixed stretch changes form at every line. Line lengths vary from empty to past the cut.
    const std::vector<std::string> ends = {"\n", "\r\n", "\r", "\r\r\n"};
    const int stretches[] = {2, 0, -1, 3, 1, -1, 2};
    std::uint32_t seed = 12345;
    auto random = [&seed](std::uint32_t below) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % below;
    };
    std::vector<std::string> contents;
    std::vector<int> forms;
    for (int stretch : stretches) {
        for (std::size_t bytes = 0; bytes < 100000;) {
            const std::uint32_t length = random(10) == 0 ? 250 + random(20) : random(60);
            std::string line;
            for (std::uint32_t i = 0; i < length; ++i)
                line += static_cast<char>('a' + random(26));
            contents.push_back(line);
            forms.push_back(stretch >= 0 ? stretch : static_cast<int>(random(4)));
            bytes += length + 2;
        }
    }
    std::string text;
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < contents.size(); ++i) {
        // A lone "\r" before an empty line ended by "\n" or "\r\n" would be one end with it.
        const bool loneCrFits = i + 1 < contents.size() && !contents[i + 1].empty();
        const int form = forms[i] == 2 && !loneCrFits ? 0 : forms[i];
        text += contents[i] + ends[static_cast<std::size_t>(form)];
        expected.push_back(contents[i].substr(0, CLineReader::MaxLine));
    }
    ASSERT_GT(text.size(), std::size_t(10) << 16);

    CTempFolder folder;
    WriteFileText(folder / "f", text);
    // Reads that return fewer bytes than asked put the end of the buffer at every place in a line and its end.
    for (std::size_t most : {std::size_t(0), std::size_t(3), std::size_t(300)}) {
        CShortReads shortReads(most);
        CLineReader fromFile;
        ASSERT_TRUE(fromFile.Open(folder / "f"));
        EXPECT_EQ(AllLines(fromFile), expected) << "reads of at most " << most << " bytes (0: whole blocks)";
        EXPECT_FALSE(fromFile.ReadFailed());
    }
    CLineReader fromText;
    fromText.SetText(text);
    EXPECT_EQ(AllLines(fromText), expected) << "held in memory";
}

// A file of one line of a gigabyte, then a short one, as a reader sees it.
long EndlessLine(int, void* buffer, std::size_t size)
{
    static std::size_t given = 0;
    constexpr std::size_t lineLength = std::size_t(1) << 30;
    if (given >= lineLength + 6)
        return 0;
    std::memset(buffer, given == 0 ? 'y' : 'x', size);
    if (given + size > lineLength) {
        std::memcpy(buffer, "\rnext\n", 6);
        given = lineLength + 6;
        return 6;
    }
    given += size;
    return static_cast<long>(size);
}

// The process's peak memory so far; 0 where it is not measured (Windows).
long PeakKilobytes()
{
#ifdef _WIN32
    return 0;
#else
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
#endif
}

TEST(LineEnds, AnEndlessLineIsReadInBoundedMemory)
{
    CTempFolder folder;
    WriteFileText(folder / "f", "");
    CLineReader in;
    ASSERT_TRUE(in.Open(folder / "f"));
    SetBlockReadForTesting(&EndlessLine);
    const long before = PeakKilobytes();
    std::string line;
    ASSERT_TRUE(in.ReadLine(line));
    EXPECT_TRUE(in.LineHadEnd());
    EXPECT_EQ(line, std::string(CLineReader::MaxLine, 'y'));
    ASSERT_TRUE(in.ReadLine(line));
    EXPECT_EQ(line, "next");
    EXPECT_FALSE(in.ReadLine(line));
    SetBlockReadForTesting(nullptr);
    // Holding the line would take a gigabyte; the reader keeps one block.
    EXPECT_LT(PeakKilobytes() - before, 64 * 1024);
}

TEST(LineEnds, OnlyRegularFilesAreOpenedAndNoneBlocks)
{
    CTempFolder folder;
    std::filesystem::create_directory(folder / "folder");
    WriteFileText(folder / "file", "a\n");
    struct CCase
    {
        std::string path;
        ReadFailure failure;
    };
    std::vector<CCase> cases = {
        {folder / "folder", ReadFailure::NotRegular}, {folder / "missing", ReadFailure::Missing},
        {"", ReadFailure::Missing},                   {folder / "file", ReadFailure::None},
    };
#ifdef _WIN32
    cases.push_back({"NUL", ReadFailure::NotRegular}); // a device by its name
#else
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    ::symlink("fifo", (folder / "link-to-fifo").c_str());
    ::symlink("file", (folder / "link-to-file").c_str());
    cases.insert(cases.end(), {{folder / "fifo", ReadFailure::NotRegular},
                               {"/dev/null", ReadFailure::NotRegular},
                               {folder / "link-to-fifo", ReadFailure::NotRegular},
                               {folder / "link-to-file", ReadFailure::None}});
#endif
    for (const CCase& c : cases) {
        CLineReader in;
        EXPECT_EQ(in.Open(c.path), c.failure == ReadFailure::None) << c.path;
        EXPECT_EQ(in.Failure(), c.failure) << c.path;
        EXPECT_EQ(IsReadableRegularFile(c.path), c.failure == ReadFailure::None) << c.path;
    }
}

TEST(LineEnds, AReadErrorPartWayIsReportedNotTakenAsTheEnd)
{
    CTempFolder folder;
    std::string text;
    for (int i = 0; i < 20000; ++i)
        text += "line " + std::to_string(i) + "\n";
    WriteFileText(folder / "f", text);
    CFailingReads failing(100000);
    CLineReader in;
    ASSERT_TRUE(in.Open(folder / "f"));
    std::vector<std::string> lines = AllLines(in);
    EXPECT_FALSE(lines.empty());
    EXPECT_LT(lines.size(), 20000u);
    EXPECT_TRUE(in.ReadFailed());
    EXPECT_EQ(in.Failure(), ReadFailure::ReadError);

    std::string content;
    ReadFailure why;
    EXPECT_FALSE(ReadWholeFile(folder / "f", content, why));
    EXPECT_EQ(why, ReadFailure::ReadError);
    EXPECT_TRUE(content.empty());
}

// A line the error cut short is not handed out: a reader would act on it (an OOB line would ask about a type
// that is only the first letters of one) before the load is found to have failed.
TEST(LineEnds, ALineAReadErrorCutShortIsNeverHandedOut)
{
    CTempFolder folder;
    const std::string longLine(300, 'x');
    const std::string text = "first\nsecond line\n" + longLine + "\nlast\n";
    WriteFileText(folder / "f", text);
    struct CCase
    {
        std::size_t budget;
        std::vector<std::string> lines;
    };
    const CCase cases[] = {
        {3, {}},
        {6, {"first"}},
        {10, {"first"}},
        {19, {"first", "second line"}},
        {19 + 100, {"first", "second line"}},
        {19 + 280, {"first", "second line"}},
        {19 + 301, {"first", "second line", longLine.substr(0, CLineReader::MaxLine)}},
    };
    for (const CCase& c : cases) {
        CFailingReads failing(c.budget);
        CLineReader in;
        ASSERT_TRUE(in.Open(folder / "f"));
        std::vector<std::string> lines;
        std::string line;
        while (in.ReadLine(line))
            lines.push_back(line);
        EXPECT_EQ(lines, c.lines) << c.budget;
        EXPECT_TRUE(in.ReadFailed()) << c.budget;
    }
}

} // namespace
