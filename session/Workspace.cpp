#include "session/Workspace.h"

#include "foundation/BarFields.h"
#include "foundation/FieldParser.h"
#include "foundation/LineReader.h"
#include "foundation/RecordFile.h"
#include "foundation/TextFormat.h"

void CWorkspace::WriteRecord(std::string& out, std::uint8_t) const
{
    for (const std::string* value : {&Title, &OobFile, &BackupFile, &TargetFile}) {
        AppendBarField(out, *value);
        out += '\n';
    }
    for (int s = 0; s < BitmapCount; ++s) {
        AppendBarNumber(out, BitmapFlags[s]);
        AppendBarField(out, BitmapFiles[s]);
        out += '\n';
    }
}

void CWorkspace::ReadRecord(CLineReader& in)
{
    // A file of fewer than ten lines reads its missing lines as empty ones.
    CFieldParser p('|');
    for (std::string* value : {&Title, &OobFile, &BackupFile, &TargetFile}) {
        ReadBarLine(in, p, nullptr);
        *value = p.ReadField();
    }
    for (int s = 0; s < BitmapCount; ++s) {
        ReadBarLine(in, p, nullptr);
        BitmapFlags[s] = ToField<std::uint8_t>(p.NextNumber());
        BitmapFiles[s] = p.ReadField();
    }
}

bool CWorkspace::SaveFile(const std::string& path)
{
    name = path;
    return SaveRecordFile(*this, path);
}

bool CWorkspace::LoadFile(const std::string& path)
{
    name = path;
    // Read into a fresh workspace: one that fails part way is not taken, and this one keeps its values.
    CWorkspace read;
    if (!LoadRecordFile(read, path))
        return false;
    read.name = name;
    *this = read;
    return true;
}
