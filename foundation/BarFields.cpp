/*
 * Writes and reads lines of fields that each end in '|', the last one included.
 */
#include "foundation/BarFields.h"

#include "foundation/FieldParser.h"
#include "foundation/LineReader.h"
#include "foundation/TextFormat.h"

void AppendBarField(std::string& out, const std::string& text)
{
    out += text;
    out += '|';
}

void AppendBarNumber(std::string& out, long long value)
{
    AppendInt(out, value);
    out += '|';
}

void AppendBarFloat(std::string& out, double value)
{
    AppendPlainG(out, value);
    out += '|';
}

bool ReadBarLine(CLineReader& in, CFieldParser& parser, const char* terminator)
{
    std::string line;
    parser.SetSeparator('|');
    if (!in.ReadLine(line)) {
        // Emptied so that the parser does not keep the previous line's fields at the end of the
        // file.
        parser.SetLine(std::string());
        return false;
    }
    parser.SetLine(line);
    // With a null terminator only the end of the file gives false.
    return !(terminator && parser.Line() == terminator);
}
