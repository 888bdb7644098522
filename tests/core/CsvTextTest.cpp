/*
 * Pins down how CSV text is written and read, mostly through tables of cases with literal bytes.
 * Written cells are fed back through CCsvReader, so quoting and parsing are held to each other as
 * well as to the expected text. Spreadsheet cells add a second layer, an apostrophe guard that
 * goes on before the quoting and comes off after the reader has removed the quotes. The last tests
 * cover the steps around that: telling and decoding a file's encoding, and showing invisible
 * characters as escapes.
 */
#include "foundation/CsvText.h"
#include "foundation/DisplayText.h"
#include "foundation/TextEncoding.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

Rows ReadAll(const std::string& text)
{
    CCsvReader reader(text);
    Rows rows;
    std::vector<std::string> fields;
    while (reader.Next(fields))
        rows.push_back(fields);
    return rows;
}

// Commas, quotes and line breaks force quoting, while outer spaces do not. A quote inside the
// field is doubled, so a field that is one quote is written as four: the opening one, the doubled
// pair and the closing one.
TEST(CsvText, FieldsAreQuotedOnlyWhereTheyMustBe)
{
    struct Case
    {
        const char* field;
        const char* written;
    };
    const Case cases[] = {
        {"", ""},
        {"Light Brigade", "Light Brigade"},
        {"1.2.", "1.2."},
        {"Smith, John", "\"Smith, John\""},
        {"The \"Iron\" Corps", "\"The \"\"Iron\"\" Corps\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"\"", "\"\"\"\""},
        {" padded ", " padded "},
    };
    for (const Case& c : cases) {
        // The call appends to its output, so each case needs a fresh string.
        std::string out;
        AppendCsvField(out, c.field);
        EXPECT_EQ(out, c.written) << c.field;
        // Read back as the one field of a record.
        EXPECT_EQ(ReadAll(out + "\r\n"), Rows({{c.field}})) << c.field;
    }
}

// CRLF, LF and a lone CR each end a record, and the last record needs no line end. Quotes switch
// within a field: in "ab"c the closing quote ends only the quoted part and c is added to it,
// giving abc.
TEST(CsvText, RecordsAsSpreadsheetsWriteThem)
{
    struct Case
    {
        const char* what;
        std::string text;
        Rows rows;
    };
    const Case cases[] = {
        {"CRLF", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
        {"LF and no end on the last line", "a,b\n1,2", {{"a", "b"}, {"1", "2"}}},
        {"CR alone", "a\r1\r", {{"a"}, {"1"}}},
        {"empty fields", ",,\r\nx,,\r\n", {{"", "", ""}, {"x", "", ""}}},
        {"line breaks and commas inside quotes", "\"a,\nb\",\"c\r\nd\"\r\n", {{"a,\nb", "c\r\nd"}}},
        {"byte order mark", "\xEF\xBB\xBFouter,name\r\n", {{"outer", "name"}}},
        {"an unclosed quote runs to the end", "\"abc,def", {{"abc,def"}}},
        {"also after a doubled quote", "\"a\"\"b,c\nd", {{"a\"b,c\nd"}}},
        {"doubled quotes in several fields", "\"a\"\"\",\"\"\"b\",c\r\n", {{"a\"", "\"b", "c"}}},
        {"text after a closing quote is kept", "\"ab\"c,d", {{"abc", "d"}}},
        {"an empty quoted field", "\"\",x\r\n", {{"", "x"}}},
        {"an empty line is a record of one empty field", "a\r\n\r\nb\r\n", {{"a"}, {""}, {"b"}}},
        {"UTF-8 stays as it is", "Caf\xc3\xa9,\xe2\x82\xac\r\n", {{"Caf\xc3\xa9", "\xe2\x82\xac"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadAll(c.text), c.rows) << c.what;
}

TEST(CsvText, RecordNumbersCountRecordsNotLines)
{
    CCsvReader reader("a\r\n\"two\nlines\"\r\nc\r\n");
    std::vector<std::string> fields;
    ASSERT_TRUE(reader.Next(fields));
    ASSERT_TRUE(reader.Next(fields));
    ASSERT_TRUE(reader.Next(fields));
    EXPECT_EQ(reader.RecordNumber(), 3u);
    EXPECT_EQ(fields, std::vector<std::string>({"c"}));
    EXPECT_FALSE(reader.Next(fields));
}

// Whole numbers stay bare only if a spreadsheet would write back the same digits: 120 does, 007
// would lose its zeros, and 1234567890123456 has more digits than a spreadsheet keeps. The guard
// goes before a leading =, +, -, @, tab or CR, and before apostrophes that already lead to one.
// 'Tis gets none because a T follows its apostrophe.
TEST(CsvText, TextCellsAreWrittenSoThatASpreadsheetKeepsThem)
{
    struct Case
    {
        const char* field;
        const char* written;
    };
    const Case cases[] = {
        // Kept as they are.
        {"1st Foot", "1st Foot"},
        {"100% Foot", "100% Foot"},
        {"Light Brigade", "Light Brigade"},
        {"", ""},
        {"'Tis the Guard", "'Tis the Guard"},
        {"e5", "e5"},
        // A whole number that a spreadsheet writes back as it was.
        {"4", "4"},
        {"120", "120"},
        {"0", "0"},
        // Read as numbers, dates, times or truth values unless quoted.
        {"007", "\"007\""},
        {"0123", "\"0123\""},
        {"00", "\"00\""},
        {"1234567890123456", "\"1234567890123456\""},
        {"1e3", "\"1e3\""},
        {"3.", "\"3.\""},
        {".5", "\".5\""},
        {"1,000", "\"1,000\""},
        {"1/2", "\"1/2\""},
        {"12:30", "\"12:30\""},
        {"50%", "\"50%\""},
        {" 42 ", "\" 42 \""},
        {"(5)", "\"(5)\""},
        {"TRUE", "\"TRUE\""},
        {"false", "\"false\""},
        // Split by spreadsheets that separate cells with semicolons or tabs.
        {"Smith; John", "\"Smith; John\""},
        {"a\tb", "\"a\tb\""},
        // Formulas (or made formulas) behind a guard; a text that starts with the guard keeps its own.
        {"=SUM(A1:A9)", "'=SUM(A1:A9)"},
        {"+1", "'+1"},
        {"-5", "'-5"},
        {"-Guard", "'-Guard"},
        {"@home", "'@home"},
        {"\tTabbed", "\"'\tTabbed\""},
        {"\rx", "\"'\rx\""},
        {"'=x", "''=x"},
        {"''+1", "'''+1"},
        {"=a,b", "\"'=a,b\""},
        {"=\"q\"", "\"'=\"\"q\"\"\""},
    };
    for (const Case& c : cases) {
        std::string out;
        AppendSpreadsheetText(out, c.field);
        EXPECT_EQ(out, c.written) << c.field;
        // The check must agree with the writer in both directions: true exactly when the written
        // form differs from the field.
        EXPECT_EQ(SpreadsheetTextNeedsCare(c.field), out != c.field) << c.field;
        // Read back exactly: the guard taken away again, and only that.
        const Rows rows = ReadAll(out + "\r\n");
        ASSERT_EQ(rows.size(), 1u) << c.field;
        ASSERT_EQ(rows[0].size(), 1u) << c.field;
        // The two layers come off in reverse order. For '=x the cell is written ''=x, the reader
        // returns it unchanged as it has no quotes, and SpreadsheetText takes away one apostrophe.
        EXPECT_EQ(SpreadsheetText(rows[0][0]), c.field) << c.field;
    }
    // A text that lost its guard in a spreadsheet reads as it shows.
    EXPECT_EQ(SpreadsheetText("=SUM(A1)"), "=SUM(A1)");
    // An apostrophe counts as a guard only before something that would need one, so this one
    // belongs to the text.
    EXPECT_EQ(SpreadsheetText("'plain"), "'plain");
}

// A comma is accepted only between groups of three digits, so 1,000 is a number and 1,00 is not. A
// percent sign divides by 100, giving 0.5 for 50%. The words inf and nan are refused although the
// C library's strtod would take them.
TEST(CsvText, TheNumberASpreadsheetMakesOfACell)
{
    struct Case
    {
        const char* field;
        std::optional<double> number;
    };
    const Case cases[] = {
        {"007", 7},      {"0123", 123},  {"1e3", 1000}, {"3.", 3},     {"1,000", 1000},
        {"+1", 1},       {"-2.5", -2.5}, {" 42 ", 42},  {"50%", 0.5},  {"1,234,567.5", 1234567.5},
        {"1E+03", 1000}, {".5", 0.5},
        {"1,00", std::nullopt}, {"1/2", std::nullopt}, {"12:30", std::nullopt}, {"inf", std::nullopt},
        {"nan", std::nullopt},  {"1st", std::nullopt}, {"", std::nullopt},      {"TRUE", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpreadsheetNumber(c.field), c.number) << c.field;
}

TEST(CsvText, TheReaderTellsHowEachRecordEnded)
{
    CCsvReader reader("a,\"b\"\r\n\"x\ny\",z\n\"q\"\"\",\"w\"x\r\"p\",last");
    std::vector<std::string_view> fields;
    ASSERT_TRUE(reader.Next(fields));
    EXPECT_EQ(reader.LineNumber(), 1u);
    EXPECT_TRUE(reader.EndedWithLineEnd());
    EXPECT_TRUE(reader.LastFieldClosedQuote());
    // Field indexes start at 0, so a record without such a field has to answer None rather than 0.
    EXPECT_EQ(reader.SpanningField(), CCsvReader::None);
    ASSERT_TRUE(reader.Next(fields));
    EXPECT_EQ(reader.LineNumber(), 2u);
    EXPECT_EQ(reader.SpanningField(), 0u);
    EXPECT_EQ(reader.SpanningLine(), 2u);
    EXPECT_FALSE(reader.LastFieldClosedQuote());
    ASSERT_TRUE(reader.Next(fields));
    EXPECT_EQ(reader.LineNumber(), 4u);
    // Text after a closing quote: not a quoted cell as written.
    EXPECT_FALSE(reader.LastFieldClosedQuote());
    ASSERT_TRUE(reader.Next(fields));
    EXPECT_EQ(reader.LineNumber(), 5u);
    EXPECT_FALSE(reader.EndedWithLineEnd());
    EXPECT_FALSE(reader.LastFieldClosedQuote());
    EXPECT_EQ(fields, std::vector<std::string_view>({"p", "last"}));
    EXPECT_FALSE(reader.Next(fields));

    CCsvReader open("a,b\r\n1,\"never\r\nclosed,2\r\n3,4\r\n");
    ASSERT_TRUE(open.Next(fields));
    EXPECT_EQ(open.UnclosedField(), CCsvReader::None);
    ASSERT_TRUE(open.Next(fields));
    EXPECT_EQ(open.UnclosedField(), 1u);
    EXPECT_EQ(open.UnclosedLine(), 2u);
    EXPECT_EQ(open.SpanningField(), 1u);
    EXPECT_FALSE(open.Next(fields));
}

// Bytes that are not valid UTF-8, such as a lone E9, are taken as Windows-1252. UTF-16 is known by
// its mark or, without one, by its zero bytes. The pair D83D DE00 must join into one four-byte
// UTF-8 character, while half a pair or an odd byte count makes decoding fail.
TEST(TextEncoding, SpreadsheetEncodingsAreTold)
{
    struct Case
    {
        const char* what;
        // A std::string with an explicit length, because UTF-16 text holds zero bytes at which a
        // plain C string would end.
        std::string bytes;
        TextEncoding encoding;
        bool readable;
        std::string utf8;
    };
    const Case cases[] = {
        {"UTF-8", "Caf\xc3\xa9,x\r\n", TextEncoding::Utf8, true, "Caf\xc3\xa9,x\r\n"},
        {"ASCII", "a,b", TextEncoding::Utf8, true, "a,b"},
        {"Windows-1252", "Caf\xe9,\x80\r\n", TextEncoding::Windows1252, true, "Caf\xc3\xa9,\xe2\x82\xac\r\n"},
        {"UTF-16 little-endian", std::string("\xff\xfe" "a\0\xe9\0,\0\xac\x20", 10), TextEncoding::Utf16LittleEndian,
         true, "a\xc3\xa9,\xe2\x82\xac"},
        {"UTF-16 big-endian", std::string("\xfe\xff\0a\xd8\x3d\xde\x00", 8), TextEncoding::Utf16BigEndian, true,
         "a\xf0\x9f\x98\x80"},
        {"UTF-16 without its mark", std::string("o\0k\0", 4), TextEncoding::Utf16LittleEndian, true, "ok"},
        {"UTF-16 of an odd length", std::string("\xff\xfe" "a\0b", 5), TextEncoding::Utf16LittleEndian, false, ""},
        {"a lone surrogate", std::string("\xff\xfe\x3d\xd8" "a\0", 6), TextEncoding::Utf16LittleEndian, false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DetectTextEncoding(c.bytes), c.encoding) << c.what;
        std::string utf8;
        EXPECT_EQ(DecodeText(c.bytes, c.encoding, utf8), c.readable) << c.what;
        // After a failed decoding the output is left unchecked.
        if (c.readable) {
            EXPECT_EQ(utf8, c.utf8) << c.what;
        }
    }
}

TEST(DisplayText, InvisibleCharactersAreWrittenOut)
{
    EXPECT_EQ(VisibleText("1st Foot"), "1st Foot");
    EXPECT_EQ(VisibleText("Caf\xc3\xa9"), "Caf\xc3\xa9");
    EXPECT_EQ(VisibleText("a\tb\r\n"), "a\\tb\\r\\n");
    EXPECT_EQ(VisibleText("x\x01y\x7f"), "x\\x01y\\x7F");
    EXPECT_EQ(VisibleText("Foot\xc2\xa0"), "Foot\\u00A0");
    EXPECT_EQ(VisibleText("\xef\xbb\xbfMilitia\xe2\x80\x8b"), "\\uFEFFMilitia\\u200B");
    // Windows-1252 bytes show as the editor shows them.
    EXPECT_EQ(VisibleText("Caf\xe9\xa0"), "Caf\xc3\xa9\\u00A0");
}

} // namespace
