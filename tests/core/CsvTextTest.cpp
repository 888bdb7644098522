/*
 * Checks CSV writing with AppendCsvField and reading with CCsvReader, by tables of cases. Each
 * written field is also read back, so quoting and parsing are held to the same rules. Reading goes
 * record by record: Next fills the field list and returns false once the text is used up.
 */
#include "foundation/CsvText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Gathers all records, so a case can compare the whole result, including how many records there
// are.
Rows ReadAll(const std::string& text)
{
    CCsvReader reader(text);
    Rows rows;
    std::vector<std::string> fields;
    while (reader.Next(fields))
        rows.push_back(fields);
    return rows;
}

TEST(CsvText, FieldsAreQuotedOnlyWhereTheyMustBe)
{
    struct Case
    {
        const char* field;
        const char* written;
    };
    // A comma, a quote or a line break forces quotes, and inner quotes are doubled, so a lone
    // quote becomes four. Outer blanks need none.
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
        std::string out;
        AppendCsvField(out, c.field);
        EXPECT_EQ(out, c.written) << c.field;
        // Read back as the one field of a record.
        EXPECT_EQ(ReadAll(out + "\r\n"), Rows({{c.field}})) << c.field;
    }
}

TEST(CsvText, RecordsAsSpreadsheetsWriteThem)
{
    struct Case
    {
        const char* what;
        std::string text;
        Rows rows;
    };
    // Once a quote is open, commas and line breaks are data until it closes. In the unclosed case
    // with a doubled quote, the pair gives one quote character and the field runs on to the end of
    // the text.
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

// The quoted line break makes four lines of text but only three records, so c is number 3.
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

} // namespace
