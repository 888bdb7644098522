/*
 * Stores a recent workspace as one line of title and path, each written as a bar field.
 */
#include "shell/RecentEntry.h"

#include "foundation/BarFields.h"
#include "foundation/FieldParser.h"
#include "foundation/LineReader.h"

void CRecentEntry::WriteRecord(std::string& out, std::uint8_t) const
{
    AppendBarField(out, name);
    AppendBarField(out, Path);
    out += '\n';
}

void CRecentEntry::ReadRecord(CLineReader& in)
{
    CFieldParser p('|');
    if (!ReadBarLine(in, p, "</R>")) {
        // IsEndOfList looks at kind, so this change tells the list's loop that no entry was read.
        kind = RecordKind::Record;
        return;
    }
    name = p.NextField();
    Path = p.NextField();
    readWrong = !p.RemainderView().empty();
}

bool CRecentEntry::ReadsBack() const
{
    std::string line;
    WriteRecord(line, 0);
    CLineReader in;
    in.SetText(std::move(line));
    // A scratch entry takes the result, leaving this one untouched.
    CRecentEntry back;
    back.ReadRecord(in);
    return !back.readWrong && back.name == name && back.Path == Path;
}
