// Any bytes as a target file: reading never crashes, and the first save is final, unless it holds a line too long
// to be read back whole (the writer adds indentation and a closing "|" to a line read at the limit), an empty
// text field (which the reader cannot tell from an absent one) or a float too large or too small to be written
// without an exponent (which the reader does not know); then the saves settle within a few rounds.
#include "catalogue/Catalogue.h"
#include "foundation/LineReader.h"
#include "fuzz/FuzzInputs.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

std::string ReadAndWrite(const std::string& text)
{
    CCatalogue catalogue;
    return ReadAndWriteRecord(catalogue, text);
}

bool MayChangeOnce(const std::string& text)
{
    for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
        const std::string_view line(text.data() + at, end - at);
        const std::size_t first = line.find_first_not_of('\t');
        if (line.size() >= CLineReader::MaxLine || line.find("||") != std::string_view::npos ||
            (first != std::string_view::npos && line[first] == '|') || line.find("e-") != std::string_view::npos ||
            line.find("e+") != std::string_view::npos)
            return true;
    }
    return false;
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
    if (!MayChangeOnce(text)) {
        if (ReadAndWrite(text) != text)
            std::abort();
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
