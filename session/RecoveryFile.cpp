/*
 * Builds, seals and reads back the header line in front of a saved text, and works out the paths
 * of the files in the recovery folder. A copy is made in two steps: RecoveryHeader writes the line
 * with placeholders, and SealRecoveryText overwrites them once the text has been appended.
 * ReadRecoveryFile takes the line apart by position, so the field order in the writing and the
 * reading code has to match. The remaining functions derive paths under RecoveryFolder and tell an
 * editor's state from the lock on its file and from what that file says.
 */
#include "session/RecoveryFile.h"

#include "foundation/FilePaths.h"
#include "foundation/Platform.h"
#include "foundation/ReadableFile.h"
#include "model/TextHash.h"

#include <cinttypes>
#include <cstdio>
#include <ctime>

namespace {

const char* const Mark = "Brondel recovery";
const char* const Extension = ".recovery";
const char* const EditorExtension = ".editor";
constexpr std::size_t SealDigits = 16;
// The mark, the five strings, the base, the two skipped fields, the length and the check; a field
// added to the header changes this count and the indexes in ReadRecoveryFile.
constexpr std::size_t FieldCount = 11;

std::string Hex(std::uint64_t value)
{
    char text[SealDigits + 1];
    std::snprintf(text, sizeof text, "%016" PRIx64, value);
    return text;
}

std::uint64_t TextCheck(std::string_view text)
{
    // The result is stored in files, so with a different hash the copies already on disk would no
    // longer match their check.
    return static_cast<std::uint64_t>(HashKeyText(text));
}

std::string BaseText(const CFileIdentity& base)
{
    if (!base.present)
        return "-";
    return std::to_string(base.device) + "," + std::to_string(base.number) + "," + std::to_string(base.size) + "," +
           std::to_string(base.modified);
}

bool ReadBase(const std::string& text, CFileIdentity& base)
{
    base = CFileIdentity();
    if (text == "-")
        return true;
    unsigned long long device = 0, number = 0, size = 0;
    long long modified = 0;
    char end = 0;
    // The trailing %c catches anything after the fourth number: "1,2,3,4" converts four values and
    // passes, "1,2,3,4x" converts five and is refused.
    if (std::sscanf(text.c_str(), "%llu,%llu,%llu,%lld%c", &device, &number, &size, &modified, &end) != 4)
        return false;
    base.present = true;
    base.device = device;
    base.number = number;
    base.size = size;
    base.modified = modified;
    return true;
}

bool ReadCount(const std::string& text, std::size_t& count)
{
    // Signs and spaces, which stoull would accept, are refused here, and at most 18 digits always
    // fit in 64 bits, so stoull cannot throw.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 18)
        return false;
    count = static_cast<std::size_t>(std::stoull(text));
    return true;
}

bool ReadHex(const std::string& text, std::uint64_t& value)
{
    if (text.size() != SealDigits || text.find_first_not_of("0123456789abcdef") != std::string::npos)
        return false;
    value = std::stoull(text, nullptr, 16);
    return true;
}

} // namespace

bool FitsRecoveryHeader(const std::string& field)
{
    // A "|" would shift the fields behind it, and a line break would end the header early.
    return field.find_first_of("|\r\n") == std::string::npos;
}

std::string RecoveryHeader(const CRecoveryFile& file)
{
    std::string line = Mark;
    for (const std::string* field : {&file.workspacePath, &file.oobPath, &file.targetPath, &file.time, &file.editor})
        line.append("|").append(*field);
    line.append("|").append(BaseText(file.base));
    line.append("|").append(std::to_string(file.skippedLines)).append("|").append(file.skippedFrom);
    // Question marks are not hex digits, so ReadHex refuses a copy that was never sealed.
    line.append("|").append(SealDigits, '?').append("|").append(SealDigits, '?').append("|\n");
    return line;
}

void SealRecoveryText(std::string& text)
{
    const std::size_t end = text.find('\n');
    // Both placeholders with the "|" after each: 2 * 17 = 34 characters just before the line
    // break. With the break at 120, the length starts at 86 and the check at 103.
    const std::size_t room = 2 * (SealDigits + 1);
    if (end == std::string::npos || end < room)
        return;
    const std::string_view body = std::string_view(text).substr(end + 1);
    // Sixteen characters replace sixteen, so the line break and the text behind it keep their
    // positions; a text of 300 bytes gives 000000000000012c.
    text.replace(end - room, SealDigits, Hex(body.size()));
    text.replace(end - SealDigits - 1, SealDigits, Hex(TextCheck(body)));
}

bool ReadRecoveryFile(const std::string& path, CRecoveryFile& file)
{
    std::string content;
    ReadFailure why;
    if (!ReadWholeFile(path, content, why))
        return false;
    const std::size_t end = content.find('\n');
    if (end == std::string::npos)
        return false;
    const std::string first = content.substr(0, end);
    std::vector<std::string> fields;
    // The bar that closes the last field leaves start at the end of the line, so "a|b|" gives two
    // fields and no empty third; an empty field between two bars is kept.
    for (std::size_t start = 0; start < first.size();) {
        const std::size_t bar = first.find('|', start);
        if (bar == std::string::npos)
            return false; // every field ends with "|"
        fields.push_back(first.substr(start, bar - start));
        start = bar + 1;
    }
    if (fields.size() != FieldCount || fields[0] != Mark || fields[1].empty() || fields[2].empty())
        return false;
    // Filled in aside, so the caller's file stays untouched on every failure.
    CRecoveryFile read;
    std::uint64_t length = 0, check = 0;
    if (!ReadBase(fields[6], read.base) || !ReadCount(fields[7], read.skippedLines) || !ReadHex(fields[9], length) ||
        !ReadHex(fields[10], check))
        return false;
    const std::string_view body = std::string_view(content).substr(end + 1);
    if (body.size() != length || TextCheck(body) != check)
        return false;
    read.path = path;
    read.workspacePath = fields[1];
    read.oobPath = fields[2];
    read.targetPath = fields[3];
    read.time = fields[4];
    read.editor = fields[5];
    read.skippedFrom = fields[8];
    read.text = content.substr(end + 1);
    file = std::move(read);
    return true;
}

bool SameBase(const CFileIdentity& base, const CFileIdentity& now)
{
    // Two absent files count as the same base; one that appeared or vanished since does not.
    if (!base.present || !now.present)
        return base.present == now.present;
    return base.device == now.device && base.number == now.number && base.size == now.size &&
           base.modified == now.modified;
}

std::string RecoveryFolder(const std::string& dataFolder)
{
    return dataFolder + "recovery/";
}

std::string RecoveryPathFor(const std::string& dataFolder, const std::string& workspacePath,
                            const std::string& editor)
{
    // What the file is, not how it is spelt; a workspace not yet on disk has only its path.
    const CFileIdentity identity = CFileIdentity::Of(workspacePath);
    // The name depends on the disk at the time of the call: the path is hashed while the workspace
    // has no file, device and number once it has.
    const std::string what = identity.present
                                 ? std::to_string(identity.device) + ":" + std::to_string(identity.number)
                                 : workspacePath;
    char hash[16];
    std::snprintf(hash, sizeof hash, ".%08x", static_cast<unsigned>(HashKeyText(what) & 0xffffffffu));
    // Room for the hash, the editor, the extension and a save's temporary tag within the longest file name.
    const std::string name = FileNamePart(workspacePath).substr(0, 150);
    return RecoveryFolder(dataFolder) + name + hash + "." + editor + Extension;
}

std::vector<std::string> RecoveryFilesIn(const std::string& dataFolder)
{
    const std::string folder = RecoveryFolder(dataFolder);
    const std::string extension = Extension;
    std::vector<std::string> paths;
    // The editors' own files lie in the same folder and are passed over by their extension, as is
    // a name that is nothing but the extension.
    for (const std::string& name : FileNamesIn(folder))
        if (name.size() > extension.size() &&
            name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
            paths.push_back(folder + name);
    return paths;
}

std::string EditorFilePath(const std::string& dataFolder, const std::string& editor)
{
    return RecoveryFolder(dataFolder) + editor + EditorExtension;
}

bool EditorRuns(const std::string& dataFolder, const std::string& editor)
{
    return !editor.empty() && IsFileLockHeld(EditorFilePath(dataFolder, editor));
}

std::int64_t EditorEnded(const std::string& dataFolder, const std::string& editor)
{
    std::string content;
    ReadFailure why;
    long long seconds = 0;
    // The file is read before sscanf looks at content; an unreadable file and one without an end
    // time both give 0.
    if (editor.empty() || !ReadWholeFile(EditorFilePath(dataFolder, editor), content, why) ||
        std::sscanf(content.c_str(), "ended %lld", &seconds) != 1)
        return 0;
    return seconds;
}

std::string RecoveryTimeText(std::int64_t seconds)
{
    const std::time_t at = static_cast<std::time_t>(seconds);
    // Stays empty when localtime cannot convert the time.
    char text[32] = "";
    // Called on the window's thread only.
    if (const std::tm* local = std::localtime(&at))
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", local);
    return text;
}
