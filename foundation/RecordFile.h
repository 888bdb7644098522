#pragma once
// A record kept in a file of its own (the target file, a workspace, the recent list): written safely and streamed,
// read from the first line.
#include <string>

class CRecord;

// True when the file was written completely.
bool SaveRecordFile(const CRecord& record, const std::string& path);
// False when the file cannot be opened (the record then keeps its values) or a read fails part way through it
// (readFailed, when given, is then set: the record has read the lines before the error, and its caller undoes
// them, since a short file must not pass for the whole one).
bool LoadRecordFile(CRecord& record, const std::string& path, bool* readFailed = nullptr);
