#pragma once
// Helpers for the files whose fields each end in '|' (target file, workspace, recent list).
#include <string>

class CFieldParser;
class CLineReader;

void AppendBarField(std::string& out, const std::string& text);
void AppendBarNumber(std::string& out, long long value);
void AppendBarFloat(std::string& out, double value);

// Reads the next line into the parser (separator '|'). False at the end of the file, or when the line is the
// terminator; a terminator must be the whole line once leading tabs and a trailing '|' are dropped.
bool ReadBarLine(CLineReader& in, CFieldParser& parser, const char* terminator);
