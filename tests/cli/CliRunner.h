#pragma once
// Runs the built brondel-cli with arguments and collects its exit status and both outputs.
#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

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

// A path in the temporary folder, unique to this process, removed with the object.
struct CTempPath
{
    std::string path;
    explicit CTempPath(const std::string& base)
        : path(::testing::TempDir() + "cli-" + std::to_string(::getpid()) + "-" + base)
    {
    }
    ~CTempPath() { std::remove(path.c_str()); }
};

// stdoutPath: where standard output goes instead of a file read back into out (such as /dev/full).
inline CCliResult RunCli(const std::vector<std::string>& args, const std::string& stdoutPath = {})
{
    CTempPath out("stdout"), err("stderr");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, stdoutPath.empty() ? out.path.c_str() : stdoutPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> words = {BRONDEL_CLI};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    CCliResult result;
    pid_t pid = 0;
    if (posix_spawn(&pid, BRONDEL_CLI, &actions, nullptr, argv.data(), environ) == 0) {
        int wstatus = 0;
        ::waitpid(pid, &wstatus, 0);
        result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    }
    posix_spawn_file_actions_destroy(&actions);
    result.out = ReadWholeFile(out.path);
    result.err = ReadWholeFile(err.path);
    return result;
}

inline const std::string& Samples()
{
    static const std::string s = BRONDEL_SAMPLES;
    return s;
}
