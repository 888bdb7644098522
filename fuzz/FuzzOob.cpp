// Any bytes as an .oob file against the sample catalogue: loading never crashes, and saving settles: a malformed
// line may be tidied by its first save (an empty type or weapon text is written as nothing, so the fields after
// it shift when it is read back), but a second save writes exactly what the one before it did.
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
    if (twice != thrice)
        std::abort();
    return 0;
}
