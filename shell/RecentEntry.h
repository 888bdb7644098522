#pragma once
// One recently used workspace: its title (the record's name) and the path of its file.
#include "foundation/Record.h"

#include <string>

class CRecentEntry : public CRecord
{
public:
    CRecentEntry() : CRecord(RecordKind::RecentEntry) {}
    CRecentEntry(std::string title, std::string path) : CRecord(RecordKind::RecentEntry), Path(std::move(path))
    {
        name = std::move(title);
    }

    void WriteRecord(std::string& out, std::uint8_t indentation) const override;
    void ReadRecord(CLineReader& in) override;
    bool IsEndOfList() const { return static_cast<std::uint8_t>(kind) == EndOfSection; }

    std::string Path;
};
