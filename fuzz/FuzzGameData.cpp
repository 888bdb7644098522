// Any bytes as a game's data file applied to the sample order of battle with every option: Get data never crashes,
// reads outside nothing, and leaves a tree that saves and reads back the same.
#include "catalogue/Catalogue.h"
#include "foundation/LineReader.h"
#include "fuzz/FuzzInputs.h"
#include "model/GameData.h"
#include "model/OobTree.h"
#include "model/OrderOfBattle.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::string Text(COrderOfBattle& oob, const COobTree& tree)
{
    std::string out;
    oob.WriteTree(out, tree, nullptr);
    return out;
}

// A file of this process's scratch folder; each input removes it once read.
const std::string& DataPath()
{
    static const std::string path = ScratchFile("game.scn");
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::ofstream(DataPath(), std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                       static_cast<std::streamsize>(size));
    std::string target;
    SampleCatalogue().WriteRecord(target, 0);
    CCatalogue catalogue;
    CLineReader in;
    in.SetText(target);
    catalogue.ReadRecord(in);
    COrderOfBattle oob;
    oob.catalogue = &catalogue;
    COobTree tree;
    if (oob.LoadFile(SamplesFolder() + "/varnet.oob", tree) != COrderOfBattle::Loaded)
        std::abort();
    // The options come from the input too, so every combination is reached.
    const unsigned options = size > 0 ? data[size / 2] & 7u : 7u;
    const bool read = oob.GetData(DataPath(), tree, options);
    // Gone at once: a run that libFuzzer ends, or that fails, leaves no file behind.
    std::remove(DataPath().c_str());
    if (!read)
        std::abort();
    const std::string once = Text(oob, tree);
    COobTree again;
    oob.LoadFromList(again, nullptr, CInsertPosition::LastChild(), [&] {
        std::vector<std::string> lines;
        oob.ListTree(tree, nullptr, lines);
        return lines;
    }());
    if (Text(oob, again) != once)
        std::abort();
    return 0;
}
