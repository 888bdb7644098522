/*
 * Saves and loads one record, building its whole text in memory before the save begins.
 */
#include "foundation/RecordFile.h"

#include "foundation/LineReader.h"
#include "foundation/Record.h"
#include "foundation/SafeSave.h"

bool SaveRecordFile(const CRecord& record, const std::string& path)
{
    std::string out;
    record.WriteRecord(out, 0);
    return SaveFileSafely(path, out);
}

bool LoadRecordFile(CRecord& record, const std::string& path, bool* readFailed)
{
    CLineReader in;
    if (!in.Open(path))
        return false;
    record.ReadRecord(in);
    // Left untouched when Open fails, so a caller initialises it to tell the two failures apart.
    if (readFailed)
        *readFailed = in.ReadFailed();
    return !in.ReadFailed();
}
