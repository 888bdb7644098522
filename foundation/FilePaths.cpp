#include "foundation/FilePaths.h"

#include "foundation/BlockRead.h"
#include "foundation/Platform.h"
#include "foundation/ReadableFile.h"
#include "foundation/SafeSave.h"

#include <filesystem>
#include <string_view>
#include <vector>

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

bool IsAbsolutePath(const std::string& path)
{
    if (!path.empty() && (path[0] == '/' || path[0] == '\\'))
        return true;
    return path.size() >= 3 && path[1] == ':' && (path[2] == '/' || path[2] == '\\');
}

std::string PathFrom(const std::string& folder, const std::string& path)
{
    if (folder.empty() || path.empty() || path == "empty" || IsAbsolutePath(path))
        return path;
    return folder + path;
}

std::string NameFrom(const std::string& folder, const std::string& path)
{
    if (folder.empty() || FolderPart(path) != folder || FileNamePart(path).empty() || FileNamePart(path) == "empty")
        return path;
    return FileNamePart(path);
}

bool IsBareFileName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

bool SameFile(const std::string& a, const std::string& b)
{
    namespace fs = std::filesystem;
    if (a.empty() || b.empty())
        return false;
    std::error_code ec;
    const bool same = fs::equivalent(a, b, ec);
    if (!ec)
        return same;
    return fs::absolute(a, ec).lexically_normal() == fs::absolute(b, ec).lexically_normal();
}

CopyResult CopyWholeFile(const std::string& source, const std::string& destination)
{
    ReadFailure why;
    const int in = OpenRegularFile(source, why);
    if (in < 0)
        return CopyResult::SourceMissing;
    // In blocks, so that a large order of battle is never held whole; a read that fails part way drops the save
    // unfinished, and the destination stays as it was.
    CSafeSave save(destination);
    std::vector<char> block(std::size_t(1) << 18);
    bool readFailed = false;
    for (;;) {
        const long n = ReadBlock(in, block.data(), block.size());
        if (n <= 0) {
            readFailed = n < 0;
            break;
        }
        save.Write(std::string_view(block.data(), static_cast<std::size_t>(n)));
    }
    CloseDescriptor(in);
    if (readFailed)
        return CopyResult::SourceMissing;
    return save.Finish() ? CopyResult::Copied : CopyResult::WriteFailed;
}
