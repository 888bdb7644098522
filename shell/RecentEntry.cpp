#include "shell/RecentEntry.h"

#include "foundation/BarFields.h"
#include "foundation/FieldParser.h"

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
        kind = RecordKind::Record;
        return;
    }
    name = p.NextField();
    Path = p.NextField();
}
