#pragma once
// Comma-separated values as spreadsheets write and read them: fields quoted where they hold a comma, a quote or a
// line break (a quote inside doubled), records ended by CRLF.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Appends one field, quoted only where it must be.
void AppendCsvField(std::string& out, std::string_view field);

// Reads records one at a time from a whole text. A record ends at CRLF, LF or CR outside quotes; a quoted field
// may hold any of them. A UTF-8 byte order mark at the start is skipped.
class CCsvReader
{
public:
    explicit CCsvReader(std::string_view text);
    // The next record's fields into fields (reusing its strings); false at the end of the text.
    bool Next(std::vector<std::string>& fields);
    // The same as views, valid until the next call: into the text itself, but for a field with a doubled quote,
    // which is unquoted into a buffer of the reader's own. No field is copied otherwise.
    bool Next(std::vector<std::string_view>& fields);
    // The number of the record Next gave last, from 1.
    std::size_t RecordNumber() const { return record; }

private:
    std::string_view text;
    std::size_t at = 0;
    std::size_t record = 0;
    std::string unquoted; // the fields with doubled quotes of the record Next gave last, one after another
};
