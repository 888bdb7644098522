#include "foundation/FieldParser.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// The tidying rule, one character at a time: leading separators and tabs dropped, every run of them made one
// separator, a trailing one dropped, the result cut at the parser's limit (and a separator the cut leaves last
// dropped too).
std::string Tidied(const std::string& text, char sep)
{
    std::string out;
    bool pending = false;
    for (char c : text) {
        if (c == sep || c == '\t') {
            pending = !out.empty();
            continue;
        }
        if (pending)
            out += sep;
        pending = false;
        out += c;
    }
    out = out.substr(0, CFieldParser::MaxLine);
    if (!out.empty() && out.back() == sep)
        out.pop_back();
    return out;
}

TEST(FieldParserTidy, EveryLineTidiesByTheRule)
{
    std::mt19937 random(11);
    const std::string alphabet = "ab |\t.x";
    for (char sep : {' ', '|', '.'}) {
        CFieldParser parser(sep);
        for (int i = 0; i < 20000; ++i) {
            std::string text;
            const std::size_t length = random() % (i % 50 == 0 ? 400 : 40);
            for (std::size_t k = 0; k < length; ++k)
                text += alphabet[random() % (random() % 3 == 0 ? alphabet.size() : 2)];
            parser.SetLine(text);
            ASSERT_EQ(parser.Line(), Tidied(text, sep)) << "[" << text << "] separator [" << sep << "]";
            EXPECT_EQ(parser.Position(), 0u);
            // Taken in place, the line reads the same.
            parser.SetPosition(3);
            parser.SetLineInPlace(text);
            ASSERT_EQ(parser.Line(), Tidied(text, sep)) << "in place [" << text << "] separator [" << sep << "]";
            EXPECT_EQ(parser.Position(), 0u);
        }
    }
}

TEST(FieldParserTidy, TidyLinesAtTheLimit)
{
    CFieldParser parser(' ');
    std::string text;
    while (text.size() < 300)
        text += "ab ";
    for (std::size_t n = 240; n < 300; ++n) {
        parser.SetLine("\t\t" + text.substr(0, n));
        ASSERT_EQ(parser.Line(), Tidied(text.substr(0, n), ' ')) << n;
    }
}

// A copy keeps reading its own line after the original's text is gone.
TEST(FieldParserTidy, CopiesReadTheirOwnLine)
{
    CFieldParser copy(' ');
    {
        CFieldParser tidied(' ');
        tidied.SetLineInPlace(std::string("  U  10\t3 LI"));
        copy = tidied;
        tidied.SetLine("other line");
    }
    EXPECT_EQ(copy.Line(), "U 10 3 LI");
    EXPECT_EQ(copy.NextNumber(), 0);
    copy.SetPosition(2);
    EXPECT_EQ(copy.NextNumber(), 10);
    CFieldParser second(copy);
    copy.SetLine("x");
    EXPECT_EQ(second.Line(), "U 10 3 LI");
}

} // namespace
