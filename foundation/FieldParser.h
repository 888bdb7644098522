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
    virtual ~CFieldParser() = default;

    void SetSeparator(char sep) { separator = sep; }
    void SetLine(std::string_view text);
    std::string GetLine() const { return line; }
    const std::string& Line() const { return line; }
    void SetPosition(std::size_t pos) { position = pos; }
    // Wider than the 8 bits a line needs, so stepping past the end of a full line never wraps to its start.
    std::size_t& Position() { return position; }
    void SeekField(std::uint8_t n);
    double ReadNumber();
    std::string ReadField();
    std::string Remainder();
    bool Matches(const std::string& text) const;

    // Read, then step over the separator that ends the field.
    double NextNumber();
    std::string NextField();
    // NextField and Remainder as views into the line, valid until the next SetLine: for readers that only look
    // at a text or copy it once where it belongs.
    std::string_view NextFieldView();
    std::string_view RemainderView() const;

private:
    std::string_view ReadFieldView();

    std::string line;
    std::string field;
    std::size_t position = 0;
    char separator = ' ';
};
