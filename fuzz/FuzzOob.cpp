// Any bytes as an .oob file against the sample catalogue: loading never crashes, and the first save is final,
// except where FirstSaveMayTidy says it may not be; then the second save is.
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
    if (twice != thrice || (once != twice && !FirstSaveMayTidy(once)))
        std::abort();
    return 0;
}
