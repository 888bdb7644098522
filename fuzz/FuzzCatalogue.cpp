// Any bytes as a target file: reading never crashes, a file that reads also reads again once saved, and the first
// save is final, unless it holds a line too long to be read back whole (the writer adds indentation and a closing
// "|" to a line read at the limit), an empty text field (which the reader cannot tell from an absent one) or a
// float too large or too small to be written without an exponent (which the reader does not know); then the saves
// settle within a few rounds.
#include "catalogue/Catalogue.h"
#include "foundation/LineReader.h"
#include "fuzz/FuzzInputs.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

std::string ReadAndWrite(const std::string& text)
{
    CCatalogue catalogue;
    return ReadAndWriteRecord(catalogue, text);
}

// The catalogue's own save read again: a load error there is a file the program wrote and then refuses.
std::string ReadOwnSave(const std::string& text)
{
    try {
        return ReadAndWrite(text);
    } catch (const CCatalogueLoadError& e) {
        std::fprintf(stderr, "the catalogue's own save raised the load error (%u keys)\n", e.entryCount);
        std::abort();
    }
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
    if (!TargetMayChangeOnce(text)) {
        if (ReadOwnSave(text) != text)
            std::abort();
        return 0;
    }
    for (int round = 0; round < 4; ++round) {
        std::string next = ReadOwnSave(text);
        if (next == text)
            return 0;
        text = next;
    }
    std::abort();
}
