/*
 * Writes and reads comma-separated text, with a second way of writing for text that a spreadsheet
 * would otherwise turn into a number, truth value or formula. The writing side decides per field
 * between three forms: as it stands, quoted, or behind a leading apostrophe, and SpreadsheetText
 * takes that apostrophe off again. NeedsFormulaGuard is shared by both directions, which is what
 * makes the round trip exact. CCsvReader walks the text with one position that moves from record
 * to record, handing out views into the text or into its own buffer, and counts lines as it goes.
 */
#include "foundation/CsvText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

bool SameLetters(std::string_view text, std::string_view upper)
{
    if (text.size() != upper.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'a' && text[i] <= 'z' ? static_cast<char>(text[i] - 'a' + 'A') : text[i];
        if (c != upper[i])
            return false;
    }
    return true;
}

// Built at compile time and indexed by byte value, so the index must be cast to unsigned char: a
// plain char may be negative for bytes above 127.
constexpr auto NumberMarks = [] {
    std::array<bool, 256> table{};
    for (unsigned char c : std::string_view(" .,+-/:%$()"))
        table[c] = true;
    return table;
}();

// Digits with the marks of numbers, dates, times, amounts and percentages, as some locale reads them.
bool LooksNumeric(std::string_view t)
{
    if (t.empty())
        return false;
    const char first = t.front();
    if (!IsDigit(first) && first != '+' && first != '-' && first != '.' && first != '$' && first != '(')
        return false;
    bool digit = false;
    bool exponent = false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (IsDigit(c)) {
            digit = true;
        } else if (c == 'e' || c == 'E') {
            // One exponent letter is allowed, and only straight after a digit or a point: "1e3"
            // and "1.e3" pass, "1e3e4" and "+e3" do not.
            if (exponent || i == 0 || !(IsDigit(t[i - 1]) || t[i - 1] == '.'))
                return false;
            exponent = true;
        } else if (!NumberMarks[static_cast<unsigned char>(c)]) {
            return false;
        }
    }
    // Marks alone are no number: "-" and "(.)" get this far without a digit and give false.
    return digit;
}

// The bytes that end an unquoted field.
constexpr auto FieldStops = [] {
    std::array<bool, 256> table{};
    table[static_cast<unsigned char>(',')] = table[static_cast<unsigned char>('\r')] =
        table[static_cast<unsigned char>('\n')] = true;
    return table;
}();

std::size_t FieldEnd(std::string_view text, std::size_t at)
{
    while (at < text.size() && !FieldStops[static_cast<unsigned char>(text[at])])
        ++at;
    return at;
}

// The lines a text runs over: CRLF, CR and LF each end one.
std::size_t LineEnds(std::string_view text)
{
    std::size_t n = 0;
    // The CR of a CRLF is passed over and its LF counted, so the pair makes one line end.
    // "a\r\nb\rc" has two.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++n;
    return n;
}

} // namespace

void AppendCsvField(std::string& out, std::string_view field)
{
    // A plain loop: a search for any of four characters costs a pass over the field for each of them.
    bool quote = false;
    for (char c : field)
        if (c == ',' || c == '"' || c == '\r' || c == '\n') {
            quote = true;
            break;
        }
    if (!quote) {
        out += field;
        return;
    }
    // Inside the quotes each quote is written twice, so a"b becomes "a""b".
    out += '"';
    for (char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

bool SpreadsheetWouldChange(std::string_view field)
{
    // A whole number as a spreadsheet writes it back ("4", "120") survives being read as one.
    const bool plainWhole = !field.empty() && field.size() <= 15 && (field[0] != '0' || field.size() == 1) &&
                            std::all_of(field.begin(), field.end(), IsDigit);
    // "0" and "120" stop here. "007" fails for its leading zero and a number of sixteen digits for
    // its length, so both go on to LooksNumeric and give true.
    if (plainWhole)
        return false;
    for (const char c : field)
        if (c == ';' || c == '\t')
            return true;
    // Blanks around the field do not hide a number or truth value: " 007 " and " true " count as
    // well.
    const std::string_view t = TrimBlanks(field);
    return LooksNumeric(t) || SameLetters(t, "TRUE") || SameLetters(t, "FALSE");
}

bool NeedsFormulaGuard(std::string_view field)
{
    // Leading apostrophes are skipped so that text already looking guarded gets one more. "'=1" is
    // written as "''=1", and taking one off on reading gives "'=1" back; unguarded, it would come
    // back as "=1". A field of apostrophes alone needs none.
    std::size_t i = 0;
    while (i < field.size() && field[i] == '\'')
        ++i;
    if (i == field.size())
        return false;
    const char c = field[i];
    return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
}

void AppendSpreadsheetText(std::string& out, std::string_view field)
{
    const bool guard = NeedsFormulaGuard(field);
    bool quote = false;
    for (char c : field)
        if (c == ',' || c == '"' || c == '\r' || c == '\n' || c == ';' || c == '\t') {
            quote = true;
            break;
        }
    // Behind its guard a field is text already.
    quote = quote || (!guard && SpreadsheetWouldChange(field));
    // The guard goes inside the quotes, since a quote counts as an opening one only at the very
    // start of a field: "=A,B" is written as "'=A,B" with the quotes around the apostrophe too.
    // "-5" gets just the guard, "007" just the quotes.
    if (quote)
        out += '"';
    if (guard)
        out += '\'';
    if (!quote) {
        out += field;
        return;
    }
    for (char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

// Must give the same verdict as AppendSpreadsheetText. A change to the separators, the guard or
// SpreadsheetWouldChange there has to hold here too, also for the shortcut by first letter.
bool SpreadsheetTextNeedsCare(std::string_view field)
{
    if (field.empty())
        return false;
    // Bytes that need quotes wherever they stand.
    static constexpr auto separators = [] {
        std::array<bool, 256> table{};
        for (unsigned char c : {',', '"', '\r', '\n', ';', '\t'})
            table[c] = true;
        return table;
    }();
    for (const char c : field)
        if (separators[static_cast<unsigned char>(c)])
            return true;
    // A letter first (other than the truth values') makes neither a number nor a formula.
    const char first = field.front();
    if ((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z'))
        return (first == 'T' || first == 't' || first == 'F' || first == 'f') && SpreadsheetWouldChange(field);
    return NeedsFormulaGuard(field) || SpreadsheetWouldChange(field);
}

std::string_view SpreadsheetText(std::string_view field)
{
    // The apostrophe goes only if the rest would have been given one on writing: "'-5" gives "-5",
    // while "'tis" keeps its own.
    if (field.size() >= 2 && field.front() == '\'' && NeedsFormulaGuard(field.substr(1)))
        field.remove_prefix(1);
    return field;
}

std::optional<double> SpreadsheetNumber(std::string_view field)
{
    std::string_view t = TrimBlanks(field);
    bool negative = false;
    // The sign is taken off by hand because from_chars accepts no leading "+". A second sign, as
    // in "+-5", is then refused by the test for a digit or point.
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    double scale = 1;
    if (!t.empty() && t.back() == '%') {
        scale = 0.01;
        t.remove_suffix(1);
    }
    if (t.empty() || !(IsDigit(t.front()) || t.front() == '.'))
        return std::nullopt;
    // Thousands separated by commas: groups of three digits after the first group of one to three.
    std::string plain;
    const std::size_t comma = t.find(',');
    if (comma != std::string_view::npos) {
        // Groups are counted back from the decimal point, or from the end without one, so a comma
        // is due wherever the distance to it is a multiple of four. In "1,234.5" the point is at 5
        // and the comma at 1, a distance of 4.
        const std::size_t point = std::min(t.find('.'), t.size());
        if (comma == 0 || comma > 3)
            return std::nullopt;
        for (std::size_t i = 0; i < point; ++i) {
            if (t[i] == ',') {
                if ((point - i) % 4 != 0)
                    return std::nullopt;
                continue;
            }
            // A digit where a comma is due means a group is too long: in "1,2345678" the comma
            // stands 8 from the end and passes, but the "5" stands 4 from it and is refused.
            if (!IsDigit(t[i]) || (i > comma && (point - i) % 4 == 0))
                return std::nullopt;
            plain += t[i];
        }
        plain.append(t.substr(point));
        // t now looks into plain, which therefore has to live until the conversion below is done.
        t = plain;
    }
    // Commas left after the point, as in "1,234.5,6", and the slashes and colons of dates and
    // times end here.
    for (char c : t)
        if (!IsDigit(c) && c != '.' && c != 'e' && c != 'E' && c != '+' && c != '-')
            return std::nullopt;
    double value = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), value);
    // The whole text must be used up, so "1-2" gives none although "1" converts. A value too large
    // for a double, such as "1e999", gives none as well.
    if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(value))
        return std::nullopt;
    return (negative ? -value : value) * scale;
}

CCsvReader::CCsvReader(std::string_view t) : text(t)
{
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        at = 3;
}

bool CCsvReader::Next(std::vector<std::string>& fields)
{
    std::vector<std::string_view> views;
    if (!Next(views))
        return false;
    // Resizing keeps the strings already there, so their storage is reused from record to record.
    fields.resize(views.size());
    for (std::size_t i = 0; i < views.size(); ++i)
        fields[i].assign(views[i]);
    return true;
}

bool CCsvReader::Next(std::vector<std::string_view>& fields)
{
    // A line end closing the text starts no further record, while an empty line in between gives a
    // record of one empty field. At the end fields is left as it was.
    if (at >= text.size())
        return false;
    ++record;
    line = nextLine;
    ended = false;
    lastClosed = false;
    spanning = unclosed = None;
    spanningLine = unclosedLine = 0;
    fields.clear();
    // This is where views from the previous call into the buffer stop being valid.
    unquoted.clear();
    // A field in the buffer is kept as its place there until the record ends: the buffer may move as it grows.
    struct CPlace
    {
        std::size_t field, start, length;
    };
    std::vector<CPlace> places;
    while (true) {
        std::string_view field;
        bool closed = false;
        // Only a quote as the very first byte opens a quoted field; later in an unquoted field it
        // is ordinary text.
        if (at < text.size() && text[at] == '"') {
            // A quoted field runs to the quote that is not doubled; text after it up to the separator is kept.
            const std::size_t openLine = nextLine;
            std::size_t start = ++at;
            bool doubled = false;
            std::size_t bufferStart = unquoted.size();
            while (at < text.size()) {
                const std::size_t quote = text.find('"', at);
                if (quote == std::string_view::npos) {
                    if (doubled)
                        unquoted.append(text.data() + at, text.size() - at);
                    at = text.size();
                    break;
                }
                // The first doubled quote moves the field into the buffer, and later pieces follow
                // from at. For "a""b" the buffer gets a and one quote here, then b at the closing
                // quote, giving a"b.
                if (quote + 1 < text.size() && text[quote + 1] == '"') {
                    if (!doubled)
                        unquoted.append(text.data() + start, quote - start);
                    else
                        unquoted.append(text.data() + at, quote - at);
                    unquoted += '"';
                    doubled = true;
                    at = quote + 2;
                    continue;
                }
                if (doubled)
                    unquoted.append(text.data() + at, quote - at);
                at = quote + 1;
                closed = true;
                break;
            }
            const std::size_t closing = at;
            // Line ends inside the quotes do not end the record but still count, so that the next
            // record's line number is right.
            const std::size_t inside = LineEnds(text.substr(start, closing - start));
            if (inside > 0) {
                nextLine += inside;
                if (spanning == None) {
                    spanning = fields.size();
                    spanningLine = openLine;
                }
            }
            if (!closed && unclosed == None) {
                unclosed = fields.size();
                unclosedLine = openLine;
            }
            const std::size_t stop = FieldEnd(text, at);
            if (doubled || stop > closing) {
                // Unquoted into the buffer: a doubled quote, or text after the closing quote.
                if (!doubled)
                    unquoted.append(text.data() + start, closing - (closed ? 1 : 0) - start);
                // Text behind the closing quote is joined on: "ab"c gives abc. Two separate
                // stretches cannot be one view of the text, hence the buffer.
                unquoted.append(text.data() + closing, stop - closing);
                places.push_back({fields.size(), bufferStart, unquoted.size() - bufferStart});
            } else {
                const std::size_t end = closed ? closing - 1 : closing;
                field = text.substr(start, end - start);
            }
            // From here closed also means that nothing stood between the closing quote and the
            // separator.
            closed = closed && stop == closing;
            at = stop;
        } else {
            // A plain loop: a search for any of three characters costs a call for each byte.
            const std::size_t stop = FieldEnd(text, at);
            field = text.substr(at, stop - at);
            at = stop;
        }
        // For a field in the buffer this is an empty view holding its place, filled in after the
        // loop.
        fields.push_back(field);
        if (at >= text.size()) {
            lastClosed = closed;
            break;
        }
        if (text[at] == ',') {
            // The loop goes round even if the text ends here, so "a," gives two fields, the second
            // empty.
            ++at;
            continue;
        }
        lastClosed = closed;
        ended = true;
        ++nextLine;
        at += text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
        break;
    }
    // Only now has the buffer stopped growing, so views into it stay good until the next call.
    for (const CPlace& p : places)
        fields[p.field] = std::string_view(unquoted).substr(p.start, p.length);
    return true;
}
