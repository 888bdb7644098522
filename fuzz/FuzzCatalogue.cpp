// Any bytes as a target file: reading never crashes, and writing settles within a few rounds (a float of more
// than six digits or a line the writer makes too long may change once or twice, then stays).
#include "catalogue/Catalogue.h"
#include "fuzz/FuzzInputs.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

std::string ReadAndWrite(const std::string& text)
{
    CCatalogue catalogue;
    return ReadAndWriteRecord(catalogue, text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    try {
        text = ReadAndWrite(text);
    } catch (const CCatalogueLoadError&) {
        return 0;
    }
    for (int round = 0; round < 4; ++round) {
        std::string next = ReadAndWrite(text);
        if (next == text)
            return 0;
        text = next;
    }
    std::abort();
}
