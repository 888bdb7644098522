#pragma once
// Switches the process to a locale whose decimal separator is a comma, so tests can prove that files are still
// written and read with a point. The locale is compiled into a temporary folder when the system lacks one.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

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
        const std::string folder = "/tmp/brondel-test-locales";
        std::string command = "mkdir -p " + folder + " && localedef -i de_DE -f UTF-8 " + folder +
                              "/de_DE.UTF-8 >/dev/null 2>&1";
        if (std::system(command.c_str()) == 0) {
            SetEnvironment("LOCPATH", folder);
            Activate("de_DE.UTF-8");
        }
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

    std::string previous;
    bool active = false;
};
