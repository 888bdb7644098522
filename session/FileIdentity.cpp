#include "session/FileIdentity.h"

#include "foundation/FilePaths.h"
#include "foundation/Platform.h"
#include "foundation/ReadableFile.h"
#include "foundation/SafeSave.h"
#include "foundation/Record.h"
#include "ui/UserPort.h"

#include <algorithm>

CFileIdentity CFileIdentity::Of(const std::string& path)
{
    CFileStatus status;
    if (path.empty() || !StatusOfPath(path, status))
        return {};
    return Of(status);
}

CFileIdentity CFileIdentity::Of(const CFileStatus& status)
{
    CFileIdentity identity;
    if (!status.regular)
        return identity;
    identity.present = true;
    identity.device = status.device;
    identity.number = status.number;
    identity.size = status.size;
    identity.modified = status.modified;
    return identity;
}

void CKnownFiles::Record(const std::string& path, const CFileIdentity& seen)
{
    if (path.empty())
        return;
    for (auto& [name, identity] : kept)
        if (name == path) {
            identity = seen;
            return;
        }
    kept.emplace_back(path, seen);
}

void CKnownFiles::RecordWritten(const std::string& path)
{
    CFileStatus placed;
    if (StatusOfLastSave(path, placed))
        Record(path, CFileIdentity::Of(placed));
    else
        Record(path);
}

const CFileIdentity* CKnownFiles::Find(const std::string& path) const
{
    auto byName = std::find_if(kept.begin(), kept.end(), [&](const auto& k) { return k.first == path; });
    if (byName != kept.end())
        return &byName->second;
    // Another spelling of a kept file (a relative path, a link).
    auto same = std::find_if(kept.begin(), kept.end(), [&](const auto& k) { return SameFile(k.first, path); });
    return same != kept.end() ? &same->second : nullptr;
}

bool CKnownFiles::ChangedOnDisk(const std::string& path) const
{
    const CFileIdentity* seen = Find(path);
    if (!seen)
        return false;
    const CFileIdentity now = CFileIdentity::Of(path);
    return now.present && now != *seen;
}

void CKnownFiles::TakeIfHolds(const std::string& path, std::string_view content)
{
    if (!ChangedOnDisk(path))
        return;
    // Taken before the read, as at every read.
    const CFileIdentity seen = CFileIdentity::Of(path);
    std::string held;
    ReadFailure why;
    if (ReadWholeFile(path, held, why) && held == content)
        Record(path, seen);
}

void CKnownFiles::TakeIfHolds(const std::string& path, const CRecord& record)
{
    std::string content;
    record.WriteRecord(content, 0);
    TakeIfHolds(path, content);
}

bool MayReplaceFiles(const CKnownFiles& known, CUserPort& port, const std::vector<std::string>& paths)
{
    for (const std::string& path : paths) {
        if (!known.ChangedOnDisk(path))
            continue;
        const CMessage question{path + " was changed by another program after Brondel read it.\nDo you want to "
                                       "replace it with this version?",
                                "Changed on disk", MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No};
        if (port.ShowMessage(question) != MessageAnswer::Yes)
            return false;
    }
    return true;
}
