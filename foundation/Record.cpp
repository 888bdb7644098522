/*
 * Default record behaviour: reading and writing do nothing, and streaming passes WriteRecord's
 * text to the save.
 */
#include "foundation/Record.h"

#include "foundation/SafeSave.h"

void CRecord::WriteRecord(std::string&, std::uint8_t) const {}

void CRecord::StreamRecord(CSafeSave& save) const
{
    WriteRecord(save.Text(), 0);
}

void CRecord::ReadRecord(CLineReader&) {}

void AppendTabs(std::string& out, std::uint8_t count)
{
    out.append(count, '\t');
}
