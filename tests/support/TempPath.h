#pragma once
// A path in the temporary folder, unique to this process (the tests run as parallel processes), whose file is
// removed with the object.
#include "foundation/Platform.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

struct CTempPath
{
    explicit CTempPath(const std::string& base)
        : path(::testing::TempDir() + "brondel-" + std::to_string(CurrentProcessId()) + "-" + base)
    {
    }
    ~CTempPath() { std::remove(path.c_str()); }
    CTempPath(const CTempPath&) = delete;
    CTempPath& operator=(const CTempPath&) = delete;

    std::string path;
};
