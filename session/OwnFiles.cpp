/*
 * Collects the paths the open workspace depends on and tells whether a given path leads to one of
 * them. The list is built from the session at each call, so it follows a workspace whose files
 * were named anew. Without a workspace it is empty, and IsOwnFile is then false for every path.
 */
#include "session/OwnFiles.h"

#include "foundation/FilePaths.h"
#include "session/Session.h"
#include "session/TemplateLibrary.h"

#include <algorithm>

std::string TemplateLibraryFile(const CSession& session)
{
    return TemplateLibraryIn(session.DataFolder(), session.Catalogue());
}

std::vector<std::string> OwnFiles(const CSession& session)
{
    const CWorkspace* w = session.Workspace();
    if (!w)
        return {};
    std::vector<std::string> files = {w->name, w->OobFile, w->BackupFile, w->TargetFile};
    files.insert(files.end(), w->BitmapFiles.begin(), w->BitmapFiles.end());
    files.push_back(session.Oob()->name);
    files.push_back(session.Catalogue()->path);
    files.push_back(TemplateLibraryFile(session));
    // The attached library's copies, which New > Attached OOB starts workspaces from.
    const CCatalogue& catalogue = *session.Catalogue();
    // Only bare names are taken, since the data folder is put in front; an entry with a folder in
    // its path is passed over.
    for (std::uint32_t i = 0; i < catalogue.attached.Count(); ++i)
        if (const CAttachedOobEntry* entry = catalogue.attached.At(i); entry && IsBareFileName(entry->path))
            files.push_back(session.DataFolder() + entry->path);
    files.push_back(session.DataFolder() + RecentFileName);
    // Replaced by another file, it would no longer keep other editors out.
    if (const CWorkspaceLock* lock = session.Lock())
        files.push_back(lock->LockPath());
    // "empty" is the placeholder for a file not chosen.
    std::erase_if(files, [](const std::string& f) { return f.empty() || f == "empty"; });
    std::sort(files.begin(), files.end());
    // unique drops only neighbours that are equal, hence the sort before it. Two spellings of one
    // file both stay, which does no harm as SameFile compares them.
    files.erase(std::unique(files.begin(), files.end()), files.end());
    return files;
}

bool IsOwnFile(const CSession& session, const std::string& path)
{
    const std::vector<std::string> files = OwnFiles(session);
    return std::any_of(files.begin(), files.end(), [&](const std::string& f) { return SameFile(f, path); });
}
