#include "foundation/Platform.h"

#include <cstdlib>
#include <string>

#include <climits>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

std::string RunningExecutablePath(const char* argv0)
{
    char buffer[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    if (n > 0 && static_cast<std::size_t>(n) < sizeof buffer)
        return std::string(buffer, static_cast<std::size_t>(n));
    return argv0 ? std::string(argv0) : std::string();
}

bool IsWritableFolder(const std::string& path)
{
    struct stat st{};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
           ::access(path.c_str(), W_OK | X_OK) == 0;
}

std::string UserHomeFolder()
{
    std::string home;
    if (const char* h = std::getenv("HOME"); h && *h)
        home = h;
    else if (const struct passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
        home = pw->pw_dir;
    while (home.size() > 1 && home.back() == '/')
        home.pop_back();
    return home;
}
