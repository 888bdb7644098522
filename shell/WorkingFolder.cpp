/*
 * Settles which folder the editor works in and, when that is not the program folder, fills its
 * DATA/ from the installed sample. A missing recent.inf in DATA/ is what sets off the filling, so
 * a later start without that file copies again whatever DATA/ then lacks.
 */
#include "shell/WorkingFolder.h"

#include "foundation/FilePaths.h"
#include "foundation/Platform.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string InstalledSampleFolder(const std::string& programFolder)
{
    return programFolder + "../share/brondel/";
}

namespace {

void FillFromSample(const std::string& sample, const std::string& data)
{
    std::error_code ec;
    // With the error code passed, a sample folder that cannot be opened gives an empty loop
    // instead of an exception, and DATA/ gets no files.
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(sample), ec)) {
        if (!entry.is_regular_file(ec))
            continue;
        const std::string name = entry.path().filename().string();
        if (!fs::exists(fs::path(data + name), ec))
            CopyWholeFile(entry.path().string(), data + name);
    }
}

} // namespace

std::string PrepareWorkingFolder(const std::string& programFolder, const char* xdgDataHome, const std::string& home)
{
    const std::string user = ChosenWorkingFolder(programFolder, xdgDataHome, home);
    if (user == programFolder)
        return programFolder;
    const std::string data = user + "DATA/";
    std::error_code ec;
    if (!fs::exists(fs::path(data + "recent.inf"), ec)) {
        fs::create_directories(fs::path(data), ec);
        FillFromSample(InstalledSampleFolder(programFolder), data);
    }
    return user;
}

std::string PrepareWorkingFolder(const std::string& programFolder)
{
    return PrepareWorkingFolder(programFolder, std::getenv("XDG_DATA_HOME"), UserHomeFolder());
}
