#include "shell/Workspace.h"

#include "foundation/BarFields.h"
#include "foundation/FieldParser.h"
#include "foundation/LineReader.h"
#include "foundation/SafeSave.h"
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
    std::string out;
    WriteRecord(out, 0);
    return SaveFileSafely(path, out);
}

bool CWorkspace::LoadFile(const std::string& path)
{
    name = path;
    CLineReader in;
    if (!in.Open(path))
        return false;
    // A file that fails part way is not taken, as if it were missing: the workspace keeps its values.
    CWorkspace read;
    read.ReadRecord(in);
    if (in.ReadFailed())
        return false;
    read.name = name;
    *this = read;
    return true;
}
