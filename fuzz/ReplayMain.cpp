// Without libFuzzer: runs a target over seed files (a folder stands for the files in it) and over seeded random
// mutations of them, so the sanitizer build of the test suite exercises the targets on every run.
#include "foundation/ReadableFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// A seed that cannot be read whole fails the run: replaying part of it, or nothing, would pass for a run over it.
bool ReadSeed(const char* program, const char* path, std::vector<std::string>& seeds)
{
    std::string content;
    ReadFailure why;
    if (!ReadWholeFile(path, content, why)) {
        std::fprintf(stderr, "%s: the seed file %s %s\n", program, path, ReadFailureText(why));
        return false;
    }
    seeds.push_back(std::move(content));
    return true;
}

// The input being run is kept in a file named by BRONDEL_FUZZ_LAST, to reproduce a failure.
void Run(const std::string& input)
{
    if (const char* last = std::getenv("BRONDEL_FUZZ_LAST"))
        std::ofstream(last, std::ios::binary) << input;
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

std::string Mutate(std::string s, std::mt19937& random)
{
    static const char alphabet[] = "\t\n\r |.-0123456789ABegindEn</>T%";
    int edits = 1 + static_cast<int>(random() % 16);
    for (int i = 0; i < edits; ++i) {
        std::size_t at = s.empty() ? 0 : random() % s.size();
        switch (random() % 4) {
        case 0:
            if (!s.empty())
                s.erase(at, 1 + random() % 8);
            break;
        case 1:
            s.insert(at, 1, alphabet[random() % (sizeof alphabet - 1)]);
            break;
        case 2:
            if (!s.empty())
                s[at] = static_cast<char>(random() % 256);
            break;
        default:
            if (!s.empty())
                s.insert(at, s.substr(random() % s.size(), 1 + random() % 40));
            break;
        }
    }
    return s;
}

} // namespace

// Usage: replay ITERATIONS SEED_FILE...
int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s ITERATIONS SEED_FILE...\n", argv[0]);
        return 2;
    }
    long iterations = std::strtol(argv[1], nullptr, 10);
    std::vector<std::string> seeds;
    for (int i = 2; i < argc; ++i) {
        if (!std::filesystem::is_directory(argv[i])) {
            if (!ReadSeed(argv[0], argv[i], seeds))
                return 2;
            continue;
        }
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(argv[i]))
            if (entry.is_regular_file())
                files.push_back(entry.path());
        if (files.empty()) {
            std::fprintf(stderr, "%s: no files in %s\n", argv[0], argv[i]);
            return 2;
        }
        std::sort(files.begin(), files.end());
        for (const auto& f : files)
            if (!ReadSeed(argv[0], f.c_str(), seeds))
                return 2;
    }
    seeds.push_back(std::string());
    std::mt19937 random(12345);
    for (const std::string& seed : seeds)
        Run(seed);
    for (long i = 0; i < iterations; ++i)
        Run(Mutate(seeds[static_cast<std::size_t>(i) % seeds.size()], random));
    std::printf("%ld inputs ran\n", iterations + static_cast<long>(seeds.size()));
    return 0;
}
