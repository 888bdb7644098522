// Any bytes as an .oob file against the sample catalogue: loading never crashes, and saving settles: a malformed
// line may be tidied by its first save (an empty weapon text shifts the fields after it), but a second save
// writes exactly what the first one did.
#include "catalogue/Catalogue.h"
#include "foundation/LineReader.h"
#include "fuzz/FuzzInputs.h"
#include "model/OobTree.h"
#include "model/OrderOfBattle.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

std::string LoadAndWrite(CCatalogue& catalogue, const std::string& text)
{
    COrderOfBattle oob;
    oob.catalogue = &catalogue;
    COobTree tree;
    CLineReader in;
    in.SetText(text);
    CTreeReadState state(tree, nullptr, CInsertPosition::LastChild());
    while (oob.ReadTreeLine(in, tree, state) != COrderOfBattle::EndOfText) {
    }
    oob.NumberLeaders(tree);
    std::string out;
    oob.WriteTree(out, tree, nullptr);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Each input gets a fresh copy: reading may add types and weapons to the catalogue.
    std::string target;
    SampleCatalogue().WriteRecord(target, 0);
    CCatalogue catalogue;
    CLineReader in;
    in.SetText(target);
    catalogue.ReadRecord(in);

    std::string once = LoadAndWrite(catalogue, std::string(reinterpret_cast<const char*>(data), size));
    std::string twice = LoadAndWrite(catalogue, once);
    std::string thrice = LoadAndWrite(catalogue, twice);
    if (twice != thrice)
        std::abort();
    return 0;
}
