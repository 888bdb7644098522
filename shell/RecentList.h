#pragma once
// The recently used workspaces, newest first, as kept in recent.inf.
#include "foundation/CursorList.h"
#include "foundation/Record.h"
#include "shell/RecentEntry.h"

#include <cstdint>
#include <string>

class CRecentList : public CRecord
{
public:
    CRecentList() : CRecord(RecordKind::RecentList) {}

    void WriteRecord(std::string& out, std::uint8_t indentation) const override;
    void ReadRecord(CLineReader& in) override;
    // True when the file was written completely.
    virtual bool SaveFile(const std::string& path);
    // 0 when read, 1 when the file cannot be opened.
    virtual int LoadFile(const std::string& path);

    void AddFirst(const std::string& title, const std::string& path);
    CRecentEntry* EntryAt(std::uint32_t position) const;
    void MoveToFront(std::uint32_t position);

    CCursorList<CRecentEntry> Entries;
};
