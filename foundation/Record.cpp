/*
 * A plain record writes and reads nothing; derived records override both.
 */
#include "foundation/Record.h"

void CRecord::WriteRecord(std::string&, std::uint8_t) const {}

void CRecord::ReadRecord(CLineReader&) {}

void AppendTabs(std::string& out, std::uint8_t count)
{
    out.append(count, '\t');
}
