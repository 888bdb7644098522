// Any bytes as a template library (orders of battle each ended by "</T>"): each of the first sections loads
// from the file as the template commands load it, never crashes, and its first save is final.
#include "catalogue/Catalogue.h"
#include "fuzz/FuzzInputs.h"
#include "model/OobTree.h"
#include "model/OrderOfBattle.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// The library is read from a file, so the input goes to one that lives in memory.
struct CMemoryFile
{
    int fd = ::memfd_create("library", MFD_CLOEXEC);
    std::string path = "/proc/self/fd/" + std::to_string(fd);

    void Fill(const std::uint8_t* data, std::size_t size) const
    {
        if (::ftruncate(fd, 0) != 0 || (size > 0 && ::pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)))
            std::abort();
    }
};

constexpr int SectionsTried = 3;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static CSharedCatalogue shared;
    static CMemoryFile file;
    file.Fill(data, size);
    for (int n = 0; n < SectionsTried; ++n) {
        std::string once;
        {
            COrderOfBattle oob;
            oob.catalogue = &shared.Get();
            COobTree tree;
            if (oob.LoadSection(file.path, tree, nullptr, CInsertPosition::LastChild(), n) != COrderOfBattle::Loaded)
                break;
            oob.WriteTree(once, tree, nullptr);
        }
        std::string twice = LoadAndWriteOob(shared.Get(), once);
        if (once != twice)
            std::abort();
    }
    shared.Restore();
    return 0;
}
