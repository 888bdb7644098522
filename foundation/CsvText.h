#pragma once
// Comma-separated values as spreadsheets write and read them: fields quoted where they hold a comma, a quote or a
// line break (a quote inside doubled), records ended by CRLF.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Appends one field, quoted only where it must be.
void AppendCsvField(std::string& out, std::string_view field);

// Text that a spreadsheet opening the file would not keep as it is: a field it reads as a number, a date or a
// truth value ("007", "1e3", "1,000", "3.", "1/2", "TRUE"), or one holding a separator of other locales (";", a
// tab), which is split unless quoted.
bool SpreadsheetWouldChange(std::string_view field);
// A field starting with "=", "+", "-", "@", a tab or a CR is a formula to a spreadsheet (or made one by it); so is
// one whose guard of a leading "'" would be taken away on reading.
bool NeedsFormulaGuard(std::string_view field);
// Whether AppendSpreadsheetText writes the field otherwise than as it stands (quoted or guarded): the usual name,
// which starts with a letter and holds no separator, is told in one pass over its bytes.
bool SpreadsheetTextNeedsCare(std::string_view field);
// Appends a text field so that a spreadsheet keeps it: a formula guard "'" before it where it needs one, and in
// quotes where it holds a separator or reads as a number.
void AppendSpreadsheetText(std::string& out, std::string_view field);
// A text field as read back: the formula guard taken away again (only the one AppendSpreadsheetText added).
std::string_view SpreadsheetText(std::string_view field);
// The number a spreadsheet makes of the field ("007" 7, "1e3" 1000, "1,000" 1000, "50%" 0.5); none for a field it
// keeps as text, or reads as a date or a truth value.
std::optional<double> SpreadsheetNumber(std::string_view field);

// Reads records one at a time from a whole text. A record ends at CRLF, LF or CR outside quotes; a quoted field
// may hold any of them. A UTF-8 byte order mark at the start is skipped.
class CCsvReader
{
public:
    static constexpr std::size_t None = static_cast<std::size_t>(-1);

    explicit CCsvReader(std::string_view text);
    // The next record's fields into fields (reusing its strings); false at the end of the text.
    bool Next(std::vector<std::string>& fields);
    // The same as views, valid until the next call: into the text itself, but for a field with a doubled quote,
    // which is unquoted into a buffer of the reader's own. No field is copied otherwise.
    bool Next(std::vector<std::string_view>& fields);
    // The number of the record Next gave last, from 1.
    std::size_t RecordNumber() const { return record; }
    // The line of the text on which that record began, from 1.
    std::size_t LineNumber() const { return line; }
    // Whether it ended with a line end; the last record of a text may end with the text instead.
    bool EndedWithLineEnd() const { return ended; }
    // Whether its last field was quoted (and its closing quote found).
    bool LastFieldClosedQuote() const { return lastClosed; }
    // Its first quoted field that holds a line end (None for none), and the line on which that field's quote
    // opened.
    std::size_t SpanningField() const { return spanning; }
    std::size_t SpanningLine() const { return spanningLine; }
    // Its quoted field whose closing quote is missing, so that it ran to the end of the text (None for none), and
    // the line on which its quote opened.
    std::size_t UnclosedField() const { return unclosed; }
    std::size_t UnclosedLine() const { return unclosedLine; }

private:
    std::string_view text;
    std::size_t at = 0;
    std::size_t record = 0;
    std::size_t line = 0;
    std::size_t nextLine = 1;
    bool ended = false;
    bool lastClosed = false;
    std::size_t spanning = None;
    std::size_t spanningLine = 0;
    std::size_t unclosed = None;
    std::size_t unclosedLine = 0;
    std::string unquoted; // the fields with doubled quotes of the record Next gave last, one after another
};
