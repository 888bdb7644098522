#include "ui/DialogFolders.h"

#include "foundation/FilePaths.h"
#include "ui/FileFilters.h"

namespace {

// Where a filter's folder is remembered. Get data's result is an order-of-battle file like the others, though its
// filter offers no text alternative.
std::string KindOf(const std::string& filter)
{
    return filter == FileFilters::OobOnly ? FileFilters::Oob : filter;
}

} // namespace

std::string CDialogFolders::StartIn(const CFileDialogRequest& request) const
{
    // A path of a file (the one a field holds now) starts beside that file.
    const bool namesFile = !FolderPart(request.startIn).empty() && !FileNamePart(request.startIn).empty();
    if (namesFile)
        return request.startIn;
    auto found = lastFolder.find(KindOf(request.filter));
    return found != lastFolder.end() ? found->second : request.startIn;
}

void CDialogFolders::Chose(const CFileDialogRequest& request, const std::string& path)
{
    std::string folder = FolderPart(path);
    if (!folder.empty())
        lastFolder[KindOf(request.filter)] = std::move(folder);
}
