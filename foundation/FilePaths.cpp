#include "foundation/FilePaths.h"

#include "foundation/ReadableFile.h"
#include "foundation/SafeSave.h"


std::string FileNamePart(const std::string& path)
{
    std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string FolderPart(const std::string& path)
{
    std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

bool IsBareFileName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

CopyResult CopyWholeFile(const std::string& source, const std::string& destination)
{
    std::string content;
    ReadFailure why;
    if (!ReadWholeFile(source, content, why))
        return CopyResult::SourceMissing;
    return SaveFileSafely(destination, content) ? CopyResult::Copied : CopyResult::WriteFailed;
}
