#pragma once
// Runs the built brondel-cli with arguments and collects its exit status and both outputs.
#include "../support/TempPath.h"
#include "../support/TestPlatform.h"
#include "foundation/Platform.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct CCliResult
{
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteWholeFile(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// stdoutPath: where standard output goes instead of a file read back into out (such as /dev/full).
inline CCliResult RunCli(const std::vector<std::string>& args, const std::string& stdoutPath = {})
{
    CTempPath out("stdout"), err("stderr");
    CCliResult result;
    result.status = RunProgram(BRONDEL_CLI, args, stdoutPath.empty() ? out.path : stdoutPath, err.path);
    result.out = ReadWholeFile(out.path);
    result.err = ReadWholeFile(err.path);
    return result;
}

inline const std::string& Samples()
{
    static const std::string s = BRONDEL_SAMPLES;
    return s;
}
