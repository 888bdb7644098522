#pragma once
// A small catalogue whose numbers make the editors' costs easy to work out by hand, a workspace with the unit
// pictures, leader faces and infantry icons enabled, and a scripted port.
#include "ScriptedPort.h"
#include "catalogue/Catalogue.h"
#include "model/OobTree.h"
#include "session/Workspace.h"
#include "catalogue/CatalogueBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class CItem;

// Class list, in this order (the summary takes base prices by position):
//   1 infantry: base 2, factor 0.1, price 1.5, 100 men a point, maximum 40
//   2 cavalry:  base 3, factor 0.2, price 3, 50 men a point, maximum 20
//   3 artillery (no unit types): base 1, factor 0.5, price 10, 20 men a point, maximum 12
//   4 leader: base 2, factor 0.5, price 8;  5 Indian leader: base 0, factor 0.5, price 100
//   0 irregulars: 0 men a point;  6 supply: price 2, 10 men a point, maximum 50;  7 ship, 8 structure, 9 army,
//   10 supply variant, 11 gunboat.
// Unit types: LINE (0.5; MUSKET 0.25, RIFLE 0.5), LIGHT (0.25; CARBINE 0.1), HUSSAR (0; SABRE 0.1),
// DRAGOON (no weapons), MOB (class 0; CLUB 0). Quality 1 to 5, fanatic bonus 0.5.
class CEditorTest : public ::testing::Test
{
protected:
    CEditorTest();
    void TearDown() override { EXPECT_TRUE(port.Done()); }

    // Items resolved against the catalogue, not in any tree.
    std::unique_ptr<CItem> MakeUnit(const std::string& type, const std::string& weapon, int strength,
                                    int quality, const std::string& name = "1st Foot");
    std::unique_ptr<CItem> MakeLeader(const std::string& type, int leadership, int thirdValue,
                                      const std::string& name = "General Voss", bool indian = false);
    std::unique_ptr<CItem> MakeSupply(int points, int picture, bool variant = false);
    std::unique_ptr<CItem> MakeVessel(bool ship, const std::string& weapon, int strength, int quality);
    std::unique_ptr<CItem> MakeFormation(bool army, const std::string& name);

    CTypeEntry* Type(const std::string& key, int code) const;
    CWeaponEntry* Weapon(const CTypeEntry* type, const std::string& key) const;

    // A strip of w x h pixels whose every pixel tells its position: 0xFF000000 | x << 12 | y.
    static CBitmap Strip(int width, int height);

    CCatalogue catalogue;
    CWorkspace workspace;
    CScriptedPort port;
    COobTree tree;
};
