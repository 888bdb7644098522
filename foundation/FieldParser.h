#pragma once
// Splits one text line into fields by a separator the reader chooses, after tidying separators and tabs.
#include <cstdint>
#include <string>
#include <string_view>

class CFieldParser
{
public:
    // The longest line a parser holds; its read position is 8 bits wide.
    static constexpr std::size_t MaxLine = 255;

    CFieldParser() = default;
    explicit CFieldParser(char sep) : separator(sep) {}
    // A copy's line is its own when the original's was.
    CFieldParser(const CFieldParser& other);
    CFieldParser& operator=(const CFieldParser& other);
    virtual ~CFieldParser() = default;

    void SetSeparator(char sep) { separator = sep; }
    // Takes a copy of the text, tidied.
    void SetLine(std::string_view text);
    // The same without the copy when the text needs no tidying: the line is then the tidy part of text itself,
    // which must stay unchanged until the next SetLine (a reader's buffer while one line is read).
    void SetLineInPlace(std::string_view text);
    std::string GetLine() const { return std::string(text); }
    std::string_view Line() const { return text; }
    void SetPosition(std::size_t pos) { position = pos; }
    // Wider than the 8 bits a line needs, so stepping past the end of a full line never wraps to its start.
    std::size_t& Position() { return position; }
    void SeekField(std::uint8_t n);
    double ReadNumber();
    std::string ReadField();
    std::string Remainder();
    bool Matches(const std::string& text) const;

    // Read, then step over the separator that ends the field. The usual field of an OOB line, a whole number
    // without a sign, is read here without a call; any other goes through ReadNumber.
    double NextNumber()
    {
        const std::size_t size = text.size();
        std::size_t at = position;
        std::uint64_t whole = 0;
        for (const std::size_t stop = at + 15 < size ? at + 15 : size; at < stop; ++at) {
            const unsigned d = static_cast<unsigned char>(text[at]) - static_cast<unsigned>('0');
            if (d > 9)
                break;
            whole = whole * 10 + d;
        }
        if (at > position && (at == size || text[at] == separator)) {
            position = at + 1;
            return static_cast<double>(whole);
        }
        const double v = ReadNumber();
        ++position;
        return v;
    }
    std::string NextField();
    // NextField and Remainder as views into the line, valid until the next SetLine: for readers that only look
    // at a text or copy it once where it belongs.
    std::string_view NextFieldView()
    {
        const std::string_view v = ReadFieldView();
        ++position;
        return v;
    }
    std::string_view RemainderView() const;

private:
    // A field is a few characters (a type's or weapon's key): a loop here costs less than a call of memchr.
    std::string_view ReadFieldView()
    {
        const std::size_t size = text.size();
        const std::size_t start = position < size ? position : size;
        std::size_t stop = start;
        while (stop < size && text[stop] != separator)
            ++stop;
        if (position < stop)
            position = stop;
        return text.substr(start, stop - start);
    }
    // Leaves the line tidied from text; inPlace lets it be a part of text itself.
    void Take(std::string_view text, bool inPlace);
    bool OwnsLine() const { return text.data() == line.data(); }

    std::string_view text; // the line: a part of the caller's text, or the tidied copy in line
    std::string line;
    std::string field;
    std::size_t position = 0;
    char separator = ' ';
};
