// The least a loader of a text file must do: read it in 1 MB blocks and count its lines. The load benchmarks
// compare the programs against it. Usage: ReadFloor FILE (prints the number of lines).
#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char* argv[])
{
    if (argc != 2)
        return 2;
    std::FILE* f = std::fopen(argv[1], "rb");
    if (!f)
        return 1;
    std::vector<char> block(1 << 20);
    unsigned long long lines = 0;
    std::size_t got;
    while ((got = std::fread(block.data(), 1, block.size(), f)) > 0) {
        const char* at = block.data();
        const char* end = at + got;
        while ((at = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at))))) {
            ++lines;
            ++at;
        }
    }
    std::fclose(f);
    std::printf("%llu\n", lines);
    return 0;
}
