// Any bytes as an .oob file against the sample catalogue: loading never crashes, and the first save is final:
// loading it and saving again gives the same bytes.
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
    shared.Restore();
    if (once != twice)
        std::abort();
    return 0;
}
