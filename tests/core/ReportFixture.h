#pragma once
// A small catalogue and trees built from OOB text for the report and Get data tests, and golden report files.
#include "ItemFixture.h"

#include "model/OobTree.h"
#include "model/OrderOfBattle.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

class ReportFixture : public ::testing::Test
{
protected:
    ReportFixture()
    {
        FillCatalogue(catalogue);
        oob.catalogue = &catalogue;
        oob.prompts = &prompts;
    }

    // Lines as an .oob file holds them, without the header line; indentation is optional.
    void Load(const std::vector<std::string>& lines)
    {
        oob.LoadFromList(tree, nullptr, CInsertPosition::LastChild(), lines);
    }

    // The node of the item named so; fails the test when there is none.
    COobNode* Node(const std::string& name)
    {
        for (COobNode* n = tree.FirstRoot(); n;) {
            if (n->Item() && n->Item()->name == name)
                return n;
            if (WalkNext(tree, n) == 2)
                break;
        }
        ADD_FAILURE() << "no node " << name;
        return nullptr;
    }

    // Compares with tests/fixtures/reports/<name>; BRONDEL_WRITE_GOLDEN=1 writes the file instead, for a new case
    // (whose file must then be read through before it is committed).
    static void ExpectGolden(const std::string& actual, const std::string& name)
    {
        const std::string path = std::string(BRONDEL_FIXTURES) + "/reports/" + name;
        if (const char* write = std::getenv("BRONDEL_WRITE_GOLDEN"); write && std::string(write) == "1") {
            std::ofstream(path, std::ios::binary) << actual;
            return;
        }
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in) << "missing golden file " << path;
        std::stringstream expected;
        expected << in.rdbuf();
        EXPECT_EQ(actual, expected.str()) << "report differs from " << path;
    }

    CCatalogue catalogue;
    CScriptedPrompts prompts;
    COrderOfBattle oob;
    COobTree tree;
};

// An army with a leader, a corps of every troop kind, a supply variant; a second army with an empty corps.
inline const std::vector<std::string> MixedOob = {
    "ARMY First Army",
    "Begin",
    "L 4 5 0 General",
    "CORPS I Corps",
    "Begin",
    "U10 3 LINE MUSKET 7 12 Line",
    "U2 1 GUN 6LB 0 5 Battery",
    "S 20 5 Wagons",
    "SH 4 3 CANNON 1 2 Swift",
    "G 3 4 Z 0 Heron",
    "End",
    "X 6 0 Depot",
    "End",
    "ARMY Second Army",
    "Begin",
    "CORPS Empty Corps",
    "Begin",
    "End",
    "End",
};
