#pragma once
// brondel-cli diff and merge: orders of battle compared and merged as trees. Their exit status follows diff(1)
// and merge tools: 0 the same (no conflict), 1 different (conflicts), 2 or more for trouble.
#include <cstdio>
#include <string>
#include <vector>

struct CCliArguments;

namespace CompareExit {
constexpr int Same = 0;
constexpr int Different = 1;
constexpr int Trouble = 2;
constexpr int TargetLoadError = 3;
} // namespace CompareExit

// The words after the command (options and files). Empty on success, else what is wrong.
std::string ParseCompareArguments(const std::vector<std::string>& words, CCliArguments& args);

int RunCompare(const CCliArguments& args, std::FILE* out, std::FILE* err);
