/*
 * Takes paths apart and joins them as plain text, and goes to the disk only to compare two files,
 * to test a folder for writing and to copy. Folders are expected to end in a separator, because
 * joining is mere appending; FolderPart returns that same form, which lets NameFrom compare its
 * result with a folder directly.
 */
#include "foundation/FilePaths.h"

#include "foundation/ReadableFile.h"
#include "foundation/SafeSave.h"

#include <filesystem>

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
    // "C:x" has no separator after the colon and so counts as relative.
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
    // With folder "a/", "a/b.txt" becomes "b.txt" but "a/c/b.txt" stays whole. A file called
    // "empty" keeps its folder, since PathFrom would take the bare name for the placeholder.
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
    // Reached when the disk gave no answer, as for a file not yet made; relative paths count from
    // the current directory, and links are not followed.
    return fs::absolute(a, ec).lexically_normal() == fs::absolute(b, ec).lexically_normal();
}

std::string UserWorkingFolder(const char* xdgDataHome, const std::string& home)
{
    // A relative XDG_DATA_HOME is to be ignored.
    std::string base = xdgDataHome && IsAbsolutePath(xdgDataHome) ? std::string(xdgDataHome) : std::string();
    if (base.empty()) {
        if (home.empty())
            return {};
        base = home + (home.back() == '/' ? "" : "/") + ".local/share";
    }
    return base + (base.back() == '/' ? "" : "/") + "brondel/";
}

std::string ChosenWorkingFolder(const std::string& programFolder, const char* xdgDataHome, const std::string& home)
{
    if (IsWritableFolder(programFolder + "DATA"))
        return programFolder;
    const std::string user = UserWorkingFolder(xdgDataHome, home);
    return user.empty() ? programFolder : user;
}

CopyResult CopyWholeFile(const std::string& source, const std::string& destination)
{
    // In blocks, so that a large order of battle is never held whole; a source that cannot be read to its end
    // drops the save unfinished, and the destination stays as it was.
    CSafeSave save(destination);
    ReadFailure why;
    // Finish is called only once the whole source has been read. A read that fails partway is
    // reported as SourceMissing too, so WriteFailed always means the saving side.
    if (!ReadFileInBlocks(source, [&save](std::string_view block) { save.Write(block); }, why))
        return CopyResult::SourceMissing;
    return save.Finish() ? CopyResult::Copied : CopyResult::WriteFailed;
}
