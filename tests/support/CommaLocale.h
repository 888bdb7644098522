#pragma once
// Switches the process to a locale whose decimal separator is a comma, so tests can prove that files are still
// written and read with a point. When the system lacks one, it is compiled once into the build tree and reused by
// every later test and run (compiling takes about two seconds).
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

#include "TestPlatform.h"

class CCommaLocale
{
public:
    CCommaLocale()
    {
        previous = std::setlocale(LC_ALL, nullptr);
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "German_Germany.1252", "de-DE"})
            if (Activate(name))
                return;
#ifndef _WIN32
        if (!BuiltLocale())
            return;
        SetEnvironment("LOCPATH", BRONDEL_TEST_LOCALES);
        Activate("de_DE.UTF-8");
#endif
    }
    ~CCommaLocale() { std::setlocale(LC_ALL, previous.c_str()); }

    bool Active() const { return active; }

private:
    bool Activate(const char* name)
    {
        if (!std::setlocale(LC_ALL, name))
            return false;
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%g", 0.5);
        active = std::string(buffer) == "0,5";
        return active;
    }

    // The compiled locale in the build tree, made once. It is compiled beside its place and renamed into it, so
    // tests running at the same time never read a half-written one.
    static bool BuiltLocale()
    {
        static const bool built = [] {
            namespace fs = std::filesystem;
            const fs::path folder = BRONDEL_TEST_LOCALES;
            const fs::path locale = folder / "de_DE.UTF-8";
            std::error_code error;
            if (fs::exists(locale / "LC_NUMERIC", error))
                return true;
            const fs::path work = folder / ("building-" + std::to_string(getpid()));
            fs::create_directories(work, error);
            const std::string command =
                "localedef -i de_DE -f UTF-8 '" + (work / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
            // localedef may warn and still write the locale: what counts is whether it is there.
            if (std::system(command.c_str()) != -1 && fs::exists(work / "de_DE.UTF-8" / "LC_NUMERIC", error))
                fs::rename(work / "de_DE.UTF-8", locale, error); // fails harmlessly when another run was first
            fs::remove_all(work, error);
            return fs::exists(locale / "LC_NUMERIC", error);
        }();
        return built;
    }

    std::string previous;
    bool active = false;
};
