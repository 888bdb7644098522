#pragma once
// A small hand-built catalogue and a scripted prompt port shared by the item tests.
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueBuilder.h"
#include "model/Item.h"
#include "model/OobTree.h"
#include "model/OrderOfBattle.h"
#include "model/ParsePrompts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Records every warning and class question; answers class questions from a script (1 once it runs out).
class CScriptedPrompts : public CParsePrompts
{
public:
    void Warning(const std::string& text) override { warnings.push_back(text); }
    std::uint8_t SelectUnitClass(const std::string& line) override
    {
        questions.push_back(line);
        if (answers.empty())
            return 1;
        std::uint8_t a = answers.front();
        answers.erase(answers.begin());
        return a;
    }

    std::vector<std::string> warnings;
    std::vector<std::string> questions;
    std::vector<std::uint8_t> answers;
};

// Keys: "ARMY " army, "CORPS " structure, "U" unit, "L " leader, "I " Indian leader, "S " supply,
// "X " supply variant, "SH " ship, "G " gunboat, and keys without types: "NOARMY " army, "NOSHIP " ship,
// "NOBOAT " gunboat, "NOSUP " supply.
inline void FillCatalogue(CCatalogue& c)
{
    AddKey(c, 9, "ARMY ", 9);
    AddKey(c, 8, "CORPS ", 8);
    AddKey(c, 0, "U", 2);
    AddKey(c, 4, "L ", 3);
    AddKey(c, 5, "I ", 3);
    AddKey(c, 6, "S ", 2);
    AddKey(c, 10, "X ", 2);
    AddKey(c, 7, "SH ", 2);
    AddKey(c, 11, "G ", 2);
    AddKey(c, 9, "NOARMY ", 9);
    AddKey(c, 7, "NOSHIP ", 2);
    AddKey(c, 11, "NOBOAT ", 2);
    AddKey(c, 6, "NOSUP ", 2);

    AddClass(c, 1, 2, 0.1, 1.5, 100);
    AddClass(c, 2, 3, 0.2, 3, 50);
    AddClass(c, 3, 1, 0.5, 10, 20);
    AddClass(c, 4, 1, 0.25, 200, 1);
    AddClass(c, 5, 0, 0.5, 100, 1);
    AddClass(c, 6, 0, 0, 2, 10);
    AddClass(c, 7, 2, 0.1, 4, 25);
    AddClass(c, 8, 0, 0, 5, 2);
    AddClass(c, 9, 0, 0, 10, 3);
    AddClass(c, 10, 0, 0, 1, 5);
    AddClass(c, 11, 1, 0.3, 6, 8);

    CTypeEntry* line = AddType(c, 1, "LINE", 0.5, 3);
    AddWeapon(*line, "MUSKET", 0.25);
    AddWeapon(*line, "RIFLE", 0.5);
    AddWeapon(*AddType(c, 2, "HUSSAR", 0, 4), "SABRE", 0.1);
    AddWeapon(*AddType(c, 3, "GUN", 0.2, 5), "6LB", 0.3);
    AddType(c, 4, "STAFF", 0, 1);
    AddType(c, 4, "4", 0.5, 1);
    AddType(c, 5, "4", 0.25, 2);
    AddType(c, 9, "ARMY ", 1, 6);
    AddType(c, 8, "CORPS ", 0.5, 7);
    AddType(c, 6, "S ", 0.5, 8);
    AddType(c, 10, "X ", 0, 8);
    AddWeapon(*AddType(c, 7, "SH ", 0.5, 9), "CANNON", 0.5);
    AddWeapon(*AddType(c, 11, "G ", 0, 10), "Z", 0);
    c.fanaticBonus = 0.5;
}

// An item of the line's key, parsed against the catalogue.
inline std::unique_ptr<CItem> ParseItem(CCatalogue& c, const std::string& line, CParsePrompts& prompts)
{
    CItem probe;
    probe.catalogue = &c;
    CKeyEntry* k = probe.MatchKey(line);
    if (!k)
        return nullptr;
    auto item = CreateItem(k->itemKind);
    if (!item)
        return nullptr;
    item->catalogue = &c;
    item->ParseLine(line, prompts);
    return item;
}

// The lines loaded into the tree, as the order of battle reads them, with the prompts answering.
inline void LoadLines(CCatalogue& c, const std::vector<std::string>& lines, COobTree& tree, CParsePrompts& prompts)
{
    COrderOfBattle oob;
    oob.catalogue = &c;
    oob.prompts = &prompts;
    oob.LoadFromList(tree, nullptr, CInsertPosition::LastChild(), lines);
}

inline std::string Formatted(const CItem& item)
{
    std::string out;
    item.FormatLine(out);
    return out;
}

inline ::testing::AssertionResult Near(double actual, double expected)
{
    if (std::fabs(actual - expected) <= 1e-9 * std::fmax(1.0, std::fabs(expected)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << expected;
}
