#include "foundation/FilePaths.h"

#include "foundation/SafeSave.h"

#include <cstdio>
#include <memory>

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
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(source.c_str(), "rb"), &std::fclose);
    if (!in)
        return CopyResult::SourceMissing;
    std::string content;
    char buffer[1 << 16];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in.get())) > 0)
        content.append(buffer, n);
    if (std::ferror(in.get()))
        return CopyResult::SourceMissing;
    in.reset();
    return SaveFileSafely(destination, content) ? CopyResult::Copied : CopyResult::WriteFailed;
}
