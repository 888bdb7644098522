#include "session/Workspace.h"

#include "foundation/BarFields.h"
#include "foundation/FieldParser.h"
#include "foundation/FilePaths.h"
#include "foundation/LineReader.h"
#include "foundation/RecordFile.h"
#include "foundation/TextFormat.h"

#include <iterator>

// Files beside the workspace file are written by their bare names and read back from beside it, so a folder that
// is moved or copied whole (an installed program's DATA/) still finds its files.
void CWorkspace::WriteRecord(std::string& out, std::uint8_t) const
{
    const std::string folder = FolderPart(name);
    AppendBarField(out, Title);
    out += '\n';
    for (const std::string* value : {&OobFile, &BackupFile, &TargetFile}) {
        AppendBarField(out, NameFrom(folder, *value));
        out += '\n';
    }
    for (int s = 0; s < BitmapCount; ++s) {
        AppendBarNumber(out, BitmapFlags[s]);
        AppendBarField(out, NameFrom(folder, BitmapFiles[s]));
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
    const std::string folder = FolderPart(name);
    for (std::string* value : {&OobFile, &BackupFile, &TargetFile})
        *value = PathFrom(folder, *value);
    for (std::string& file : BitmapFiles)
        file = PathFrom(folder, file);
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
    read.name = path; // relative names count from its folder
    if (!LoadRecordFile(read, path))
        return false;
    *this = read;
    return true;
}

bool CWorkspace::NamesFile(const std::string& path) const
{
    for (const std::string* file : {&OobFile, &BackupFile, &TargetFile})
        if (SameFile(*file, path))
            return true;
    for (const std::string& file : BitmapFiles)
        if (file != "empty" && SameFile(file, path))
            return true;
    return false;
}

namespace {

std::string RefusalOf(const std::string& path, std::size_t linePrefix)
{
    const char* held = path.find('|') != std::string::npos        ? "\"|\""
                       : path.find('\t') != std::string::npos     ? "a tab"
                       : path.find_first_of("\r\n") != std::string::npos ? "a line end"
                                                                    : nullptr;
    if (held)
        return "The path " + path + " holds " + held + ", which a workspace file cannot hold.";
    return "The path " + path + " is longer than the " + std::to_string(CLineReader::MaxLine - linePrefix) +
           " characters a workspace file can hold.";
}

} // namespace

std::string CWorkspace::PathRefusal() const
{
    // Written and read back as the next load would read it.
    std::string text;
    WriteRecord(text, 0);
    CLineReader in;
    in.SetText(std::move(text));
    CWorkspace back;
    back.name = name;
    back.ReadRecord(in);
    const std::string folder = FolderPart(name);
    const std::string* kept[] = {&OobFile, &BackupFile, &TargetFile};
    const std::string* read[] = {&back.OobFile, &back.BackupFile, &back.TargetFile};
    for (std::size_t i = 0; i < std::size(kept); ++i)
        if (PathFrom(folder, *kept[i]) != *read[i])
            return RefusalOf(*kept[i], 0);
    for (int s = 0; s < BitmapCount; ++s)
        if (PathFrom(folder, BitmapFiles[s]) != back.BitmapFiles[s]) {
            std::string flag;
            AppendBarNumber(flag, BitmapFlags[s]);
            return RefusalOf(BitmapFiles[s], flag.size());
        }
    return {};
}
