// Any bytes as a target file followed by an order of battle (its lines after the "</F>" line), as a user's
// catalogue and .oob file: loading both never crashes, and once the catalogue's save is final, so is the order of
// battle's, and the entries the load created come back from the saved target file as they were (nothing is
// created again). The catalogue's own save may change a few times first (see TargetMayChangeOnce).
#include "catalogue/Catalogue.h"
#include "foundation/LineReader.h"
#include "fuzz/FuzzInputs.h"
#include "model/OobTree.h"
#include "model/OrderOfBattle.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <cstdio>

namespace {

struct CSaved
{
    std::string target;
    std::string oob;
};

// Throws CCatalogueLoadError as the catalogue's reader does.
CSaved LoadAndSave(const std::string& text)
{
    CLineReader in;
    in.SetText(text);
    CCatalogue catalogue;
    catalogue.ReadRecord(in);
    CSaved saved;
    {
        COrderOfBattle oob;
        oob.catalogue = &catalogue;
        COobTree tree;
        CTreeReadState state(tree, nullptr, CInsertPosition::LastChild());
        while (oob.ReadTreeLine(in, tree, state) != COrderOfBattle::EndOfText) {
        }
        oob.NumberLeaders(tree);
        oob.WriteTree(saved.oob, tree, nullptr);
    }
    catalogue.WriteRecord(saved.target, 0);
    return saved;
}

// The saved pair as one input again; the target file's last line has no line end.
std::string Joined(const CSaved& s)
{
    return s.target + "\n" + s.oob;
}

// The pair as saved, loaded and saved again: a load error there is a target file the program wrote and refuses.
CSaved LoadOwnSave(const CSaved& saved)
{
    try {
        return LoadAndSave(Joined(saved));
    } catch (const CCatalogueLoadError& e) {
        std::fprintf(stderr, "the catalogue's own save raised the load error (%u keys)\n", e.entryCount);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CSaved saved;
    try {
        saved = LoadAndSave(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const CCatalogueLoadError&) {
        return 0;
    }
    const int rounds = TargetMayChangeOnce(saved.target) ? 4 : 1;
    for (int round = 0; round < rounds; ++round) {
        CSaved next = LoadOwnSave(saved);
        if (next.target == saved.target) {
            if (next.oob != saved.oob) {
                std::fprintf(stderr, "=== OOB1\n%s\n=== OOB2\n%s\n", saved.oob.c_str(), next.oob.c_str());
                std::abort();
            }
            return 0;
        }
        saved = std::move(next);
    }
    std::fprintf(stderr, "=== T1\n%s\n=== T2\n%s\n", saved.target.c_str(), LoadOwnSave(saved).target.c_str());
    std::abort();
}
