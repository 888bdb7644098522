#include "ui/DialogFolders.h"

#include "foundation/FilePaths.h"

std::string CDialogFolders::StartIn(const CFileDialogRequest& request) const
{
    // A path of a file (the one a field holds now) starts beside that file.
    const bool namesFile = !FolderPart(request.startIn).empty() && !FileNamePart(request.startIn).empty();
    if (namesFile)
        return request.startIn;
    auto found = lastFolder.find(request.filter);
    return found != lastFolder.end() ? found->second : request.startIn;
}

void CDialogFolders::Chose(const CFileDialogRequest& request, const std::string& path)
{
    std::string folder = FolderPart(path);
    if (!folder.empty())
        lastFolder[request.filter] = std::move(folder);
}
