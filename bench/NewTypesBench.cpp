// Loading orders of battle that name many unit and leader types the catalogue lacks: every such line warns, asks
// for the new type's class (answered as the command line answers it: each warning formatted on one line and
// written out) and creates the type and its weapon; and orders of battle whose units give one known type many
// weapons it lacks. Prints the load time per new entry and its ratio to the smallest size; creating the entries
// must keep the load linear. Run a Release build.
// Usage: NewTypesBench [COUNT...]   (default 1000 10000 100000)
#include "OobBenchData.h"

#include "model/OobTree.h"
#include "model/OrderOfBattle.h"
#include "model/ParsePrompts.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// What the command line's prompts do: each warning on one line, written to a stream; the class is given.
class CWrittenPrompts : public CParsePrompts
{
public:
    explicit CWrittenPrompts(std::FILE* f) : out(f) {}
    void Warning(const std::string& text) override
    {
        std::string line;
        for (char c : text) {
            if (c == '\n')
                line += " / ";
            else
                line += c;
        }
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), out);
        ++warnings;
    }
    std::uint8_t SelectUnitClass(const std::string&) override
    {
        ++questions;
        return 2;
    }

    std::size_t warnings = 0;
    std::size_t questions = 0;

private:
    std::FILE* out;
};

// One army of `types` lines, each naming a type of its own (three units for every leader), or with
// `weaponsOnly` units of one known type, each naming a weapon of its own.
void WriteOob(const std::string& path, unsigned types, bool weaponsOnly)
{
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        std::perror(path.c_str());
        std::exit(1);
    }
    bench::COobWriter w(f);
    w.Line(0, "7");
    w.Line(0, "A Army of many types");
    w.Line(1, "Begin");
    for (unsigned i = 0; i < types; ++i) {
        const std::string n = std::to_string(i);
        if (weaponsOnly)
            w.Line(1, "U 10 3 LI W" + n + " 0 0 0 Unit " + n);
        else if (i % 4 == 3)
            w.Line(1, "L N" + n + " 4 0 Leader " + n);
        else
            w.Line(1, "U 10 3 N" + n + " W" + n + " 0 0 0 Unit " + n);
    }
    w.Flush();
    std::fclose(f);
}

struct CResult
{
    double seconds = 1e300;
    std::size_t items = 0;
    std::size_t questions = 0;
};

CResult Measure(const std::string& path, int runs, std::FILE* warningsTo)
{
    CResult r;
    for (int i = 0; i < runs; ++i) {
        auto catalogue = bench::MakeCatalogue(50);
        auto tree = std::make_unique<COobTree>();
        CWrittenPrompts prompts(warningsTo);
        COrderOfBattle oob;
        oob.catalogue = catalogue.get();
        oob.prompts = &prompts;
        // The trees and catalogues of earlier runs leave many small free blocks, which the allocator would sort
        // inside the clock at the next large allocation (see OobBench).
        void* volatile block = std::malloc(1 << 16);
        std::free(block);
        const auto start = std::chrono::steady_clock::now();
        oob.LoadFile(path, *tree);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        r.seconds = std::min(r.seconds, s);
        r.items = tree->NodeCount();
        r.questions = prompts.questions;
    }
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<unsigned> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(static_cast<unsigned>(std::strtoul(argv[i], nullptr, 10)));
    if (sizes.empty())
        sizes = {1000, 10000, 100000};

    char folderTemplate[] = "/tmp/brondel-newtypes-XXXXXX";
    if (!::mkdtemp(folderTemplate)) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string folder = folderTemplate;
    std::FILE* sink = std::fopen("/dev/null", "w");
    if (!sink)
        return 1;

    for (bool weaponsOnly : {false, true}) {
        std::printf("%s\n%10s %12s %16s %10s\n", weaponsOnly ? "weapons of one type" : "types and their weapons",
                    "count", "load (s)", "per entry (us)", "ratio");
        double first = 0;
        for (unsigned n : sizes) {
            const std::string path = folder + "/new-" + std::to_string(n) + ".oob";
            WriteOob(path, n, weaponsOnly);
            const CResult r = Measure(path, n >= 100000 ? 2 : 5, sink);
            const double perEntry = r.seconds / n * 1e6;
            if (first == 0)
                first = perEntry;
            std::printf("%10u %12.4f %16.3f %10.2f   (%zu items, %zu class questions)\n", n, r.seconds, perEntry,
                        perEntry / first, r.items, r.questions);
            std::fflush(stdout);
            std::remove(path.c_str());
        }
    }
    std::fclose(sink);
    ::rmdir(folder.c_str());
    return 0;
}
