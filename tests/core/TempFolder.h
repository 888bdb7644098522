/*
 * Gives a test a private folder and small helpers that list, read and write files in it.
 */
#pragma once
// A fresh folder in the temporary folder for one test, removed with everything in it.
#include "../support/TestPlatform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct CTempFolder
{
    std::string path;
    CTempFolder()
    {
        path = MakeTemporaryFolder("brondel-");
        EXPECT_FALSE(path.empty());
    }
    ~CTempFolder()
    {
        std::error_code ignored;
        // The error_code form reports failure without throwing, as a destructor must.
        std::filesystem::remove_all(path, ignored);
    }
    // Joins without a separator, so path has to end in one.
    std::string operator/(const std::string& name) const { return path + name; }

    std::vector<std::string> Names() const { return NamesIn(path); }

    static std::vector<std::string> NamesIn(const std::string& folder)
    {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(folder))
            names.push_back(e.path().filename().string());
        // Directory iteration has no fixed order; sorting lets tests compare whole lists.
        std::sort(names.begin(), names.end());
        return names;
    }
};

inline std::string ReadFileText(const std::string& path)
{
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteFileText(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}
