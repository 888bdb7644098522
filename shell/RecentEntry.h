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
    // The line read held more than a title and a path: a "|" in one of them moved the path, which is then wrong.
    bool ReadWrong() const { return readWrong; }
    // Written and read back, the entry gives its own title and path (neither cut nor split).
    bool ReadsBack() const;

    std::string Path;

private:
    bool readWrong = false;
};
