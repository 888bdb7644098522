#include "foundation/LineReader.h"
#include "foundation/Platform.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The lines of a text by the reading rules, worked out the plain way.
std::vector<std::string> Expected(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line.substr(0, CLineReader::MaxLine));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> ReadLines(CLineReader& in)
{
    std::vector<std::string> lines;
    std::string line;
    while (!in.AtEnd()) {
        EXPECT_TRUE(in.ReadLine(line));
        lines.push_back(line);
    }
    EXPECT_FALSE(in.ReadLine(line));
    return lines;
}

TEST(LineReader, FilesLargerThanItsBlocksReadLineByLine)
{
    // Lines of every length around the limit, CR LF ends and a very long line, so that lines and line ends
    // straddle the boundaries of the blocks the file is read in.
    std::string text;
    for (int i = 0; i < 3000; ++i) {
        text.append(static_cast<std::size_t>(i % 300), static_cast<char>('a' + i % 26));
        text += i % 7 == 0 ? "\r\n" : "\n";
        if (i == 1500)
            text += std::string(200000, 'x') + "\n";
    }
    text += "last line without an end";
    const std::string path = ::testing::TempDir() + "line-reader-" + std::to_string(CurrentProcessId());
    std::ofstream(path, std::ios::binary) << text;

    CLineReader in;
    ASSERT_TRUE(in.Open(path));
    EXPECT_EQ(ReadLines(in), Expected(text));
    EXPECT_FALSE(in.LineHadEnd());

    CLineReader memory;
    memory.SetText(text);
    EXPECT_EQ(ReadLines(memory), Expected(text));

    // Views of the lines, each taken before the next read moves the buffer.
    CLineReader views;
    ASSERT_TRUE(views.Open(path));
    std::vector<std::string> viewed;
    std::string_view view;
    while (views.ReadLineView(view))
        viewed.emplace_back(view);
    EXPECT_EQ(viewed, Expected(text));
    std::remove(path.c_str());
}

TEST(LineReader, AnEmptyFileReadsNoLineAndAMissingOneDoesNotOpen)
{
    const std::string path = ::testing::TempDir() + "line-reader-empty-" + std::to_string(CurrentProcessId());
    std::ofstream(path, std::ios::binary) << "";
    CLineReader in;
    ASSERT_TRUE(in.Open(path));
    EXPECT_TRUE(in.AtEnd());
    std::string line = "stale";
    EXPECT_FALSE(in.ReadLine(line));
    EXPECT_EQ(line, "");
    std::remove(path.c_str());
    EXPECT_FALSE(in.Open(path));
    EXPECT_FALSE(in.IsOpen());
    EXPECT_TRUE(in.AtEnd());
}

TEST(LineReader, LineEndOfTheLastLine)
{
    CLineReader in;
    in.SetText("one\ntwo\n");
    std::string line;
    ASSERT_TRUE(in.ReadLine(line));
    EXPECT_TRUE(in.LineHadEnd());
    ASSERT_TRUE(in.ReadLine(line));
    EXPECT_EQ(line, "two");
    EXPECT_TRUE(in.LineHadEnd());
    EXPECT_TRUE(in.AtEnd());
}

} // namespace
