#pragma once
// A record kept in a file of its own (the target file, a workspace, the recent list): written whole and safely,
// read from the first line.
#include <string>

class CRecord;

// True when the file was written completely.
bool SaveRecordFile(const CRecord& record, const std::string& path);
// False when the file cannot be opened; the record then keeps its values.
bool LoadRecordFile(CRecord& record, const std::string& path);
