/*
 * Keeps the recent workspaces in order, newest first when added through AddFirst, and stores them
 * one line each up to a closing "</R>".
 */
#include "shell/RecentList.h"

#include "foundation/LineReader.h"
#include "foundation/RecordFile.h"

#include <memory>

void CRecentList::WriteRecord(std::string& out, std::uint8_t) const
{
    // An entry that would read back cut or split would open another file (or none) next time.
    for (auto* e = Entries.First(); e; e = e->next)
        if (e->data->ReadsBack())
            e->data->WriteRecord(out, 0);
    out += "</R>\n";
}

// Appends to what is already held, so a caller wanting only the file's entries clears the list
// first.
void CRecentList::ReadRecord(CLineReader& in)
{
    for (;;) {
        auto entry = std::make_unique<CRecentEntry>();
        entry->ReadRecord(in);
        if (entry->IsEndOfList())
            return;
        if (!entry->ReadWrong())
            Entries.Append(std::move(entry));
    }
}

bool CRecentList::SaveFile(const std::string& path)
{
    name = path;
    return SaveRecordFile(*this, path);
}

// Returns 0 for success and 1 for failure, the reverse sense of SaveFile.
int CRecentList::LoadFile(const std::string& path)
{
    name = path;
    const std::uint32_t before = Entries.Count();
    if (LoadRecordFile(*this, path))
        return 0;
    // A file that fails part way adds nothing, as if it were missing.
    while (Entries.Count() > before)
        Entries.Remove(Entries.Last());
    return 1;
}

// Does not look for the same path or limit the length.
void CRecentList::AddFirst(const std::string& title, const std::string& path)
{
    Entries.InsertFirst(std::make_unique<CRecentEntry>(title, path));
}

CRecentEntry* CRecentList::EntryAt(std::uint32_t position) const
{
    return Entries.At(position);
}

void CRecentList::MoveToFront(std::uint32_t position)
{
    if (position >= Entries.Count())
        return;
    auto* element = Entries.GoTo(position);
    // The entry is moved out before its element is removed, so it outlives the element.
    std::unique_ptr<CRecentEntry> entry = std::move(element->data);
    Entries.Remove(element);
    Entries.InsertFirst(std::move(entry));
}
