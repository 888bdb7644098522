/*
 * Checks a parser that walks through one separated line by position, and the conversion of a
 * double into a narrower integer field. SetLine first normalises the line and puts the position at
 * 0; the Read calls then stop at the end of a field, while the Next calls also step over its
 * separator. Several tests go past the end of the line or its length limit, where the results must
 * stay empty and the position must not wrap.
 */
#include "foundation/FieldParser.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace {

struct NormaliseCase
{
    char separator;
    std::string text;
    std::string normalised;
};

// Tabs turn into the separator, runs of separators shrink to one, and those at either end go. An
// empty field therefore cannot be kept: a||b| becomes a|b, and b is the second field, not the
// third.
TEST(FieldParser, SetLineNormalisesSeparatorsAndTabs)
{
    const std::vector<NormaliseCase> cases = {
        {' ', "  12   7 First Brigade ", "12 7 First Brigade"},
        {'|', "1|west map.bmp|", "1|west map.bmp"},
        {'|', "a||b|", "a|b"},
        {'|', "|\t|a", "a"},
        {'|', "a\tb", "a|b"},
        {' ', "a\t\t b", "a b"},
        {' ', "     ", ""},
        {'.', "1..2.", "1.2"},
        {'|', "", ""},
    };
    for (const auto& c : cases) {
        CFieldParser p(c.separator);
        p.SetLine(c.text);
        EXPECT_EQ(p.GetLine(), c.normalised) << '[' << c.text << ']';
        EXPECT_EQ(p.Position(), 0u);
    }
}

TEST(FieldParser, ReadsNumbersThenRemainder)
{
    CFieldParser p(' ');
    p.SetLine("  12   7 First Brigade ");
    EXPECT_EQ(p.NextNumber(), 12);
    EXPECT_EQ(p.NextNumber(), 7);
    EXPECT_EQ(p.Remainder(), "First Brigade");
    EXPECT_EQ(p.Remainder(), "First Brigade") << "Remainder does not move the position";
}

// Only a minus at the very start sets the sign and only the first point starts the fraction; other
// characters that are not digits are skipped. So 1-2 reads as 12, and 1e-05 as 105 because
// exponents are not understood.
TEST(FieldParser, ReadNumberTable)
{
    struct Case
    {
        std::string text;
        double value;
    };
    const std::vector<Case> cases = {
        {"-12.5", -12.5}, {"--5", -5},     {"+5", 5},   {"1-2", 12},  {"3.14.15", 3.1415},
        {"abc", 0},       {"0.25", 0.25},  {"-", 0},    {"007", 7},   {"1e-05", 105},
    };
    for (const auto& c : cases) {
        CFieldParser p(' ');
        p.SetLine(c.text);
        EXPECT_DOUBLE_EQ(p.ReadNumber(), c.value) << c.text;
        EXPECT_EQ(p.Position(), p.GetLine().size()) << c.text;
    }
}

// Long runs of digits are where summing in whole numbers and summing in doubles could part: the value read must
// be the double sum of the digits, bit for bit, at every length and with anything mixed in.
TEST(FieldParser, LongNumbersReadAsTheDigitByDigitSum)
{
    // The reference sum, taken one digit at a time in doubles. scale starts at 1, so the first
    // digit after the point is multiplied by 10 to the power -1.
    auto digitSum = [](const std::string& text) {
        double sign = 1, value = 0, scale = 1;
        bool fraction = false;
        std::size_t i = 0;
        if (!text.empty() && text[0] == '-') {
            sign = -1;
            i = 1;
        }
        for (; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '.')
                fraction = true;
            else if (c >= '0' && c <= '9' && !fraction)
                value = value * 10 + (c - '0');
            else if (c >= '0' && c <= '9')
                value += (c - '0') * std::pow(10.0, -static_cast<double>(scale++));
        }
        return sign * value;
    };
    std::vector<std::string> cases;
    std::string digits;
    for (int n = 1; n <= 40; ++n) {
        // Gives 0, 07, 074, 0741 and so on up to 40 digits, well past the 20 that a 64-bit integer
        // can hold.
        digits += static_cast<char>('0' + (n * 7 + 3) % 10);
        cases.push_back(digits);
        cases.push_back("-" + digits);
        cases.push_back(std::string(n, '9'));
        cases.push_back(digits + ".5");
        // A letter in the middle must not disturb the sum: 07x41 reads as 741.
        cases.push_back(digits.substr(0, n / 2) + "x" + digits.substr(n / 2));
    }
    for (const std::string& text : cases) {
        CFieldParser p(' ');
        p.SetLine(text + " rest");
        const double read = p.NextNumber();
        EXPECT_EQ(read, digitSum(text)) << text;
        EXPECT_EQ(p.Remainder(), "rest") << text;
        // The same as the line's last field.
        p.SetLine("x " + text);
        p.SetPosition(2);
        EXPECT_EQ(p.NextNumber(), digitSum(text)) << text;
        // Two characters stand before the number, and NextNumber steps one past its end even where
        // no separator follows, hence size + 3.
        EXPECT_EQ(p.Position(), text.size() + 3) << text;
    }
}

// After both fields of the three-character line the position is 4, already beyond its end. The
// loop pushes it further each round, and reading there must not move it.
TEST(FieldParser, ReadingPastTheEndGivesEmptyValuesAndKeepsPosition)
{
    CFieldParser p('|');
    p.SetLine("7|x");
    EXPECT_EQ(p.NextNumber(), 7);
    EXPECT_EQ(p.NextField(), "x");
    for (int i = 0; i < 3; ++i) {
        std::size_t before = p.Position();
        EXPECT_EQ(p.ReadNumber(), 0);
        EXPECT_EQ(p.ReadField(), "");
        EXPECT_EQ(p.Remainder(), "");
        EXPECT_EQ(p.Position(), before);
        ++p.Position();
    }
}

// The line is cut to 255 characters. Stepping over its end gives position 256, which would be 0
// again if it were held in eight bits, and the x characters would be read a second time.
TEST(FieldParser, StepsPastAFullLineNeverWrapToItsStart)
{
    CFieldParser p(' ');
    p.SetLine(std::string(300, 'x'));
    EXPECT_EQ(p.GetLine().size(), CFieldParser::MaxLine);
    EXPECT_EQ(p.ReadField().size(), CFieldParser::MaxLine);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(p.NextField(), "");
}

// The cut after 255 characters leaves 254 letters and the space, and that space must then go like
// any other trailing separator.
TEST(FieldParser, LineCutAtTheLimitDropsATrailingSeparator)
{
    CFieldParser p(' ');
    p.SetLine(std::string(254, 'a') + " b");
    EXPECT_EQ(p.GetLine(), std::string(254, 'a'));
}

// Position 1 is the space itself. The field there counts as empty; the parser does not skip ahead
// to the 5.
TEST(FieldParser, ReadOnSeparatorReturnsZeroWithoutMoving)
{
    CFieldParser p(' ');
    p.SetLine("A 5");
    p.SetPosition(1);
    EXPECT_EQ(p.ReadNumber(), 0);
    EXPECT_EQ(p.Position(), 1u);
}

// Fields count from 0. Seeking the fourth of three fields stops at the line's length, 8.
TEST(FieldParser, SeekField)
{
    CFieldParser p('|');
    p.SetLine("ab|cd|ef");
    p.SeekField(0);
    EXPECT_EQ(p.Position(), 0u);
    p.SeekField(2);
    EXPECT_EQ(p.ReadField(), "ef");
    p.SeekField(3);
    EXPECT_EQ(p.Position(), 8u);
}

// Only as many characters as the shorter side has are compared, so an empty text or an empty line
// matches whatever the other side is.
TEST(FieldParser, MatchesWhenEitherIsAPrefixOfTheOther)
{
    CFieldParser p(' ');
    p.SetLine("ABC12 3");
    EXPECT_TRUE(p.Matches(""));
    EXPECT_TRUE(p.Matches("ABC"));
    EXPECT_TRUE(p.Matches("ABC1"));
    EXPECT_FALSE(p.Matches("ABD"));
    EXPECT_TRUE(p.Matches("ABC12 3 and more")) << "the whole line is a prefix of the text";
    p.SetLine("");
    EXPECT_TRUE(p.Matches("anything"));
}

TEST(FieldParser, RemainderIsAtMost255Characters)
{
    CFieldParser p('|');
    p.SetLine(std::string(400, 'n'));
    EXPECT_EQ(p.Remainder().size(), 255u);
}

TEST(FieldParser, ViewsReadWhatTheCopiesRead)
{
    const std::vector<std::string> texts = {"U10 3 LINE MUSKET 7 12 First Regiment", "a", "", "x y", std::string(300, 'q')};
    for (const std::string& text : texts) {
        // Two parsers, because reading a field moves the position. They must stay in step for
        // eight rounds, which takes the shorter lines past their end.
        CFieldParser copies(' ');
        CFieldParser views(' ');
        copies.SetLine(text);
        views.SetLine(text);
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(text.substr(0, 20) + " field " + std::to_string(i));
            EXPECT_EQ(views.RemainderView(), copies.Remainder());
            EXPECT_EQ(views.NextFieldView(), copies.NextField());
            EXPECT_EQ(views.Position(), copies.Position());
        }
    }
}

} // namespace

#include "foundation/TextFormat.h"

namespace {

// The fraction is dropped first, then the low bits that fit the field are kept: 65535.99 becomes
// 65535, whose 16 bits read as -1, and -255.5 becomes -255, which is 1 in eight unsigned bits. A
// plain cast of a double outside the target's range is undefined in C++.
TEST(ToField, TruncatesTowardZeroIntoTheFieldWidth)
{
    EXPECT_EQ(ToField<std::int16_t>(-9.7), -9);
    EXPECT_EQ(ToField<std::int16_t>(9.7), 9);
    EXPECT_EQ(ToField<std::int16_t>(-0.9), 0);
    EXPECT_EQ(ToField<std::int16_t>(65535.99), -1);
    EXPECT_EQ(ToField<std::uint8_t>(-255.5), 1);
    EXPECT_EQ(ToField<std::int16_t>(40000), static_cast<std::int16_t>(40000 - 65536));
    EXPECT_EQ(ToField<std::uint8_t>(-1), 255);
    EXPECT_EQ(ToField<std::uint8_t>(256), 0);
    // A double this large is a multiple of 2^32, so its low 32 bits are all zero.
    EXPECT_EQ(ToField<std::int32_t>(1e300), 0);
    EXPECT_EQ(ToField<std::int32_t>(-1e19), 1981284352);
    EXPECT_EQ(ToField<std::int16_t>(std::nan("")), 0);
    // Either side of 2^63, where the one-step conversion gives way to the low-bits rule.
    EXPECT_EQ(ToField<std::int32_t>(9223372036854774784.0), -1024);
    EXPECT_EQ(ToField<std::int32_t>(-9223372036854774784.0), 1024);
    EXPECT_EQ(ToField<std::int32_t>(9223372036854775808.0), 0);
    EXPECT_EQ(ToField<std::int32_t>(-9223372036854775808.0), 0);
    // This is 2^63 + 2048, the next double above 2^63, and only the 2048 lies in the low 32 bits.
    EXPECT_EQ(ToField<std::int32_t>(9223372036854777856.0), 2048);
    // Infinities have no low bits to keep and give 0, as NaN does.
    EXPECT_EQ(ToField<std::int32_t>(HUGE_VAL), 0);
    EXPECT_EQ(ToField<std::int32_t>(-HUGE_VAL), 0);
}

} // namespace
