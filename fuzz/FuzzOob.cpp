// Any bytes as an .oob file against the sample catalogue: loading never crashes, and the first save is final,
// with one exception: an empty type or weapon text of a malformed line is written as nothing between two blanks,
// so the fields after it shift when it is read back; then the second save is final.
#include "catalogue/Catalogue.h"
#include "fuzz/FuzzInputs.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static CSharedCatalogue shared;
    // The items of both loads are gone before the entries they read are taken away again.
    std::string once = LoadAndWriteOob(shared.Get(), std::string(reinterpret_cast<const char*>(data), size));
    std::string twice = LoadAndWriteOob(shared.Get(), once);
    std::string thrice = LoadAndWriteOob(shared.Get(), twice);
    shared.Restore();
    // Only an empty text field (written as two blanks in a row) may make the first save differ from the second.
    if (twice != thrice || (once != twice && once.find("  ") == std::string::npos))
        std::abort();
    return 0;
}
