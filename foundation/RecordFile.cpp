/*
 * Connects a record's own text form to a safe save and a line reader.
 */
#include "foundation/RecordFile.h"

#include "foundation/LineReader.h"
#include "foundation/Record.h"
#include "foundation/SafeSave.h"

bool SaveRecordFile(const CRecord& record, const std::string& path)
{
    CSafeSave save(path);
    record.StreamRecord(save);
    return save.Finish();
}

bool LoadRecordFile(CRecord& record, const std::string& path, bool* readFailed)
{
    CLineReader in;
    // A failed open leaves readFailed untouched, so the caller must set it beforehand.
    if (!in.Open(path))
        return false;
    record.ReadRecord(in);
    if (readFailed)
        *readFailed = in.ReadFailed();
    return !in.ReadFailed();
}
