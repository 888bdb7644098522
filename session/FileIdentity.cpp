/*
 * Decides whether a file the session read or wrote has since got other content, comparing
 * identities first and digests only when the identities differ. Record and RecordWritten store
 * what was seen; ChangedOnDisk looks a path up in that store and, when only the identity differs,
 * takes the new one over, so even this const query may update kept. TakeIfHolds and
 * MayReplaceFiles both go by its answer: the first settles a difference without the user, the
 * second asks.
 */
#include "session/FileIdentity.h"

#include "foundation/ContentDigest.h"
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
    // Everything else stays zero for a missing file or a folder, so two identities that are not
    // present compare equal.
    if (!status.regular)
        return identity;
    identity.present = true;
    identity.device = status.device;
    identity.number = status.number;
    identity.size = status.size;
    identity.modified = status.modified;
    identity.changed = status.changed;
    return identity;
}

namespace {

// Files up to this size are read once more to learn their digest when no read or save of them went through them
// whole; a larger one (an order of battle) is known only from the load or save that moved its bytes.
constexpr std::uint64_t SmallFile = std::uint64_t(4) << 20;

// The way back from Of, since the digest functions take a status: present becomes regular again,
// and the other fields go over unchanged.
CFileStatus StatusOf(const CFileIdentity& identity)
{
    CFileStatus status;
    status.regular = identity.present;
    status.device = identity.device;
    status.number = identity.number;
    status.size = identity.size;
    status.modified = identity.modified;
    status.changed = identity.changed;
    return status;
}

} // namespace

bool DigestOf(const std::string& path, const CFileIdentity& identity, std::uint64_t& digest)
{
    return identity.present && DigestOfFile(path, StatusOf(identity), digest);
}

void CKnownFiles::Record(const std::string& path, const CFileIdentity& seen)
{
    if (path.empty())
        return;
    auto known = std::find_if(kept.begin(), kept.end(), [&](const CKnown& k) { return k.path == path; });
    if (known == kept.end()) {
        kept.push_back({path, seen});
        // Adding to the vector may move its elements, so the iterator from before the push cannot
        // be used.
        known = kept.end() - 1;
    }
    known->identity = seen;
    // Set anew at each recording, so that a digest learned for an earlier identity is never
    // compared on behalf of this one.
    known->digested = seen.present && RememberedContent(StatusOf(seen), known->digest);
    if (!known->digested && seen.present && seen.size <= SmallFile)
        known->digested = DigestOfFile(path, StatusOf(seen), known->digest);
}

void CKnownFiles::RecordWritten(const std::string& path)
{
    // The status the save itself left is preferred; only without one is the path looked up as it
    // is now.
    CFileStatus placed;
    if (StatusOfLastSave(path, placed))
        Record(path, CFileIdentity::Of(placed));
    else
        Record(path);
}

// The exact name is tried over the whole list before SameFile is asked about any entry. The
// pointer leads into kept, so it holds only until a Record adds an entry or Clear empties the
// list.
CKnownFiles::CKnown* CKnownFiles::FindKnown(const std::string& path) const
{
    auto byName = std::find_if(kept.begin(), kept.end(), [&](const CKnown& k) { return k.path == path; });
    if (byName != kept.end())
        return &*byName;
    // Another spelling of a kept file (a relative path, a link).
    auto same = std::find_if(kept.begin(), kept.end(), [&](const CKnown& k) { return SameFile(k.path, path); });
    return same != kept.end() ? &*same : nullptr;
}

const CFileIdentity* CKnownFiles::Find(const std::string& path) const
{
    const CKnown* known = FindKnown(path);
    return known ? &known->identity : nullptr;
}

bool CKnownFiles::ChangedOnDisk(const std::string& path) const
{
    CKnown* seen = FindKnown(path);
    if (!seen)
        return false;
    // From here on the entry exists. A file that is gone, or whose identity is still the kept one,
    // is settled without reading a byte.
    const CFileIdentity now = CFileIdentity::Of(path);
    if (!now.present || now == seen->identity)
        return false;
    // A large file's digest comes from the load or save that moved its bytes, whenever it is first needed.
    if (!seen->digested && seen->identity.present)
        seen->digested = RememberedContent(StatusOf(seen->identity), seen->digest);
    std::uint64_t digest = 0;
    // The order matters: without a kept digest there is nothing to compare, and a different size
    // already proves other content, so the file is read last. Kept at 1200 bytes and now 1201, it
    // counts as changed unread; still 1200, its digest decides. A digest that cannot be had counts
    // as changed too.
    if (!seen->digested || now.size != seen->identity.size || !DigestOfFile(path, StatusOf(now), digest) ||
        digest != seen->digest)
        return true;
    // Same bytes under a new identity: keeping it lets the next call end at the identity
    // comparison above.
    seen->identity = now;
    return false;
}

void CKnownFiles::TakeIfHolds(const std::string& path, std::string_view content)
{
    // A path never recorded ends here as well, so this call never adds an entry to kept.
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
    // Made into text first, because the comparison is with the file's bytes.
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
        // Any answer but Yes refuses the whole save. A Yes records nothing, so the file still
        // counts as changed until it is recorded again.
        if (port.ShowMessage(question) != MessageAnswer::Yes)
            return false;
    }
    return true;
}
