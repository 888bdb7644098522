#pragma once
// Data the order-of-battle benchmarks make for themselves: catalogues whose matching keys come last, and .oob
// files of a given number of lines nested army > corps > division > brigade.
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueBuilder.h"

#include <cstdio>
#include <memory>
#include <string>

namespace bench {

// A figure against its target, as every benchmark prints them; allMet turns false on a miss.
inline void Verdict(const char* what, double value, double target, bool& allMet)
{
    bool met = value <= target;
    allMet = allMet && met;
    std::printf("  %-44s %8.2f   (target <= %.2f)  %s\n", what, value, target, met ? "met" : "MISSED");
}

// keyCount keys in all; the ones the generated lines use are the last eleven. The keys before them share first
// letters with the real ones but never match a generated line.
// fillerTypes types come before the ones in use, as a real game might list them; a catalogue as small as the
// sample's has none.
inline std::unique_ptr<CCatalogue> MakeCatalogue(unsigned keyCount, int fillerTypes = 30)
{
    auto c = std::make_unique<CCatalogue>();
    c->name = "Benchmark game";
    c->oobHeaderValue = 7;
    c->unitReservedMode = 1;
    c->fanaticBonus = 0.5;
    const std::string realKeys = "ULHSVBDCAXG";
    const unsigned realCount = static_cast<unsigned>(realKeys.size());
    const char alphabet[] = "ULHSVBDCAXGQRTWZ";
    for (unsigned i = 0; i + realCount < keyCount; ++i) {
        std::string key(1, alphabet[i % 16]);
        key += static_cast<char>('a' + i / 16 % 26);
        key += static_cast<char>('0' + i / (16 * 26) % 10);
        key += ' ';
        AddKey(*c, static_cast<std::uint8_t>(i % 2 ? 0 : 8), key, static_cast<std::uint8_t>(20 + i % 200));
    }
    const std::uint8_t kinds[] = {0, 4, 5, 6, 7, 8, 8, 8, 9, 10, 11};
    for (unsigned i = 0; i < realCount; ++i)
        AddKey(*c, kinds[i], std::string(1, realKeys[i]) + " ", static_cast<std::uint8_t>(i));

    for (std::uint8_t code = 1; code <= 11; ++code)
        AddClass(*c, code, 3, 0.25, code == 4 ? 100 : 2, code == 4 || code == 5 ? 1 : 10);

    for (int i = 0; i < fillerTypes; ++i) {
        std::string key = std::to_string(i);
        key.insert(key.begin(), 'F');
        AddWeapon(*AddType(*c, 1, key, 0.1, 5), "MK", 0);
    }
    CTypeEntry* line = AddType(*c, 1, "LI", 0, 7);
    AddWeapon(*line, "RF", 0.5);
    AddWeapon(*line, "MK", 0);
    AddWeapon(*AddType(*c, 2, "DR", 0, 10), "CB", 0);
    AddWeapon(*AddType(*c, 3, "FA", 0, 12), "6P", 0);
    for (const char* leader : {"1", "2", "3", "4"})
        AddType(*c, 4, leader, 0.5, 6);
    AddType(*c, 5, "R", 0, 8);
    AddType(*c, 8, "B ", 0, 4);
    AddType(*c, 8, "D ", 0.5, 3);
    AddType(*c, 8, "C ", 1, 2);
    AddType(*c, 9, "A ", 1, 0);
    AddType(*c, 6, "S ", 0, 11);
    AddType(*c, 10, "X ", 0, 11);
    AddWeapon(*AddType(*c, 7, "V ", 0, 9), "CN", 0);
    AddWeapon(*AddType(*c, 11, "G ", 0, 9), "HW", 0.5);
    return c;
}

// Borrows the open file and has no destructor, so the caller must call Flush before closing it or
// the buffered tail is lost.
class COobWriter
{
public:
    explicit COobWriter(std::FILE* f) : file(f) {}

    void Line(int tabs, const std::string& text)
    {
        buffer.append(static_cast<std::size_t>(tabs), '\t');
        buffer += text;
        buffer += '\n';
        ++lines;
        // Writes in blocks of a little over 1 MiB instead of once per line.
        if (buffer.size() > (1 << 20))
            Flush();
    }
    void Flush()
    {
        std::fwrite(buffer.data(), 1, buffer.size(), file);
        buffer.clear();
    }

    std::size_t lines = 0;

private:
    std::FILE* file;
    std::string buffer;
};

// Short names (most under 16 characters), or names as the sample and real files have them: longer than 15
// characters, past what a string holds without the general allocator, each with a suffix of its own.
enum class NameStyle { Short, SampleLike };

// Writes about `lineCount` lines (whole armies, at least one) and returns how many it wrote.
inline std::size_t WriteOobFile(const std::string& path, std::size_t lineCount, NameStyle style = NameStyle::Short)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return 0;
    COobWriter w(f);
    w.Line(0, "7");
    unsigned n = 0;
    auto num = [&n] { return std::to_string(++n); };
    const bool sample = style == NameStyle::SampleLike;
    // The name's stem in the style asked for.
    auto stem = [sample](const char* shortStem, const char* sampleStem) {
        return std::string(sample ? sampleStem : shortStem);
    };
    const char* shortRegiments[] = {"Foot", "Fusiliers of the Line", "Rifles", "Grenadier Guards", "Militia"};
    const char* sampleRegiments[] = {"Foot of Aldmark", "Fusiliers of the Line", "Rifles of Thessary",
                                     "County Militia"};
    const char* const* regiments = sample ? sampleRegiments : shortRegiments;
    for (int army = 1; w.lines < lineCount; ++army) {
        w.Line(0, "A Army of the Province " + std::to_string(army));
        w.Line(1, "Begin");
        w.Line(1, "L 4 5 0 " + stem("Marshal Number ", "Marshal Oren Vask ") + num());
        for (int corps = 1; corps <= 4 && w.lines < lineCount; ++corps) {
            w.Line(1, "C " + stem("Corps ", "Corps of the Border ") + num());
            w.Line(2, "Begin");
            w.Line(2, "L 3 4 0 " + stem("General ", "General Ilse Marrow ") + num());
            for (int div = 1; div <= 4; ++div) {
                w.Line(2, "D " + stem("Division ", "Division of the March ") + num());
                w.Line(3, "Begin");
                w.Line(3, "L 2 3 0 " + stem("Brigadier Holt ", "Brigadier Pell Anhorn ") + num());
                for (int bde = 1; bde <= 8; ++bde) {
                    w.Line(3, "B " + stem("Brigade ", "Red Brigade of Aldmark ") + num());
                    w.Line(4, "Begin");
                    w.Line(4, "L 1 3 0 " + stem("Colonel ", "Colonel Tam Reddick ") + num());
                    for (int u = 0; u < 6; ++u) {
                        const std::string id = num();
                        w.Line(4, "U 10 " + std::to_string(u % 5) + " LI " + (u % 2 ? "RF " : "MK ") + id +
                                      " 0 1 " + id + " " + regiments[u % 5]);
                    }
                    w.Line(4, "U 8 3 DR CB 1 0 2 " + stem("Dragoons ", "Blue Dragoons Regiment ") + num());
                    w.Line(4, "U 4 3 FA 6P 2 0 1 " + stem("Battery ", "Red Battery of Foot ") + num());
                    w.Line(4, "S 5 0 " + stem("Brigade train ", "Grey brigade train ") + num());
                    w.Line(4, "End");
                }
                w.Line(3, "End");
            }
            w.Line(2, "H R 4 0 " + stem("Hill chief ", "Hill chief of Varnet ") + num());
            w.Line(2, "End");
        }
        w.Line(1, "X 10 0 " + stem("Depot ", "Aldmark Supply Depot ") + num());
        w.Line(1, "V 4 3 CN 0 1 " + stem("Frigate ", "Frigate Swift of Aldmark ") + num());
        w.Line(1, "G 3 4 HW 0 " + stem("Gunboat ", "Gunboat Heron of Varnet ") + num());
        w.Line(1, "End");
    }
    w.Flush();
    bool ok = std::fclose(f) == 0;
    return ok ? w.lines : 0;
}

} // namespace bench
