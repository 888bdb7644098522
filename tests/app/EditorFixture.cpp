/*
 * Fills the catalogue and workspace the editor tests share, and makes items that are ready to
 * edit. Each maker looks its type up in that catalogue, lets Resolve link the item to its key,
 * type and class, and then sets the remaining values. The links point into the fixture's
 * catalogue, so an item is usable only as long as the fixture lives. A failed lookup is recorded
 * as a test failure and yields null.
 */
#include "EditorFixture.h"

#include "model/Army.h"
#include "model/Gunboat.h"
#include "model/IndianLeader.h"
#include "model/Ship.h"
#include "model/Structure.h"
#include "model/Supply.h"
#include "model/SupplyEx.h"
#include "model/Unit.h"

namespace
{
// Adds the maximum strength to what AddClass takes, and returns the entry so that the caller can
// name it.
CClassEntry* Class(CCatalogue& c, std::uint8_t code, std::int16_t base, double factor, double price,
                   std::int16_t menPerPoint, std::int16_t maximum)
{
    CClassEntry* e = AddClass(c, code, base, factor, price, menPerPoint);
    e->maximumStrength = maximum;
    return e;
}
} // namespace

CEditorTest::CEditorTest()
{
    CCatalogue& c = catalogue;
    AddKey(c, 0, "U", 2);
    AddKey(c, 4, "L ", 3);
    AddKey(c, 5, "H ", 3);
    AddKey(c, 6, "S ", 2);
    AddKey(c, 10, "X ", 2);
    AddKey(c, 7, "V ", 2);
    AddKey(c, 11, "G ", 2);
    AddKey(c, 8, "B ", 5);
    AddKey(c, 9, "A ", 9);

    // The order of these calls matters: base types are listed by position, which puts class 0 in
    // row 3.
    Class(c, 1, 2, 0.1, 1.5, 100, 40)->name = "Infantry";
    Class(c, 2, 3, 0.2, 3, 50, 20)->name = "Cavalry";
    Class(c, 3, 1, 0.5, 10, 20, 12)->name = "Artillery";
    Class(c, 4, 2, 0.5, 8, 1, 1);
    Class(c, 5, 0, 0.5, 100, 1, 1);
    // With 0 men a point, strength cannot be converted to men, so this class covers the case where
    // a division must not happen.
    Class(c, 0, 0, 0.1, 1, 0, 30)->name = "Irregulars";
    Class(c, 6, 0, 0, 2, 10, 50);
    Class(c, 7, 2, 0.1, 4, 25, 30);
    Class(c, 8, 0, 0, 5, 2, 0);
    Class(c, 9, 0, 0, 0, 1, 0);
    Class(c, 10, 0, 0, 1, 5, 50);
    Class(c, 11, 1, 0.3, 6, 8, 10);

    // The first type of a class and the first weapon of a type are what the unit editor picks
    // after a change of base type. Inserting an entry ahead of these changes the results the tests
    // expect.
    CTypeEntry* line = AddType(c, 1, "LINE", 0.5);
    AddWeapon(*line, "MUSKET", 0.25);
    AddWeapon(*line, "RIFLE", 0.5);
    AddWeapon(*AddType(c, 1, "LIGHT", 0.25), "CARBINE", 0.1);
    AddWeapon(*AddType(c, 2, "HUSSAR", 0), "SABRE", 0.1);
    // Left without weapons, so choosing it is refused. It comes after HUSSAR, because a change to
    // cavalry takes the first type and needs a weapon there.
    AddType(c, 2, "DRAGOON", 0);
    AddWeapon(*AddType(c, 0, "MOB", 0), "CLUB", 0);
    AddType(c, 4, "STAFF", 0);
    AddType(c, 4, "FIELD", 0.25);
    AddType(c, 5, "CHIEF", 0.25);
    AddType(c, 6, "S ", 0.5);
    AddType(c, 10, "X ", 0);
    CTypeEntry* ship = AddType(c, 7, "V ", 0.5);
    AddWeapon(*ship, "CANNON", 0.5);
    AddWeapon(*ship, "CARRONADE", 0.25);
    CTypeEntry* gunboat = AddType(c, 11, "G ", 0);
    AddWeapon(*gunboat, "Z", 0);
    AddWeapon(*gunboat, "Y", 0.3);
    AddType(c, 8, "B ", 0.5);
    AddType(c, 9, "A ", 1);
    c.qualityMinimum = 1;
    c.qualityMaximum = 5;
    c.fanaticBonus = 0.5;
    c.leaderThirdValueMode = 1;
    // At 3 the unit's reserved value is both visible and editable; tests of other modes overwrite
    // it before opening the dialog.
    c.unitReservedMode = 3;
    c.shipsAllowed = 1;
    c.pictureRanges = {64, 48, 48, 56, 24, 24, 24, 24, 24, 24, 32, 24};
    c.iconValues = {1, 0, 0, 0, 0, 0};

    // Flags and files are matched by index: entry 0 switches units.bmp, entry 2 infantry.bmp.
    // Cavalry and artillery are off.
    workspace.BitmapFlags = {1, 1, 1, 0, 0, 1};
    workspace.BitmapFiles = {"units.bmp", "faces.bmp", "infantry.bmp", "cavalry.bmp", "artillery.bmp",
                             "ships.bmp"};
}

// Key and class code must both match. If nothing does, the failure is recorded but the test runs
// on with null.
CTypeEntry* CEditorTest::Type(const std::string& key, int code) const
{
    for (auto* e = catalogue.types.First(); e; e = e->next)
        if (e->data->key == key && e->data->classCode == code)
            return e->data.get();
    ADD_FAILURE() << "no type " << key;
    return nullptr;
}

// Searches only the given type's own weapons. The type must not be null, since it is dereferenced
// at once.
CWeaponEntry* CEditorTest::Weapon(const CTypeEntry* type, const std::string& key) const
{
    for (auto* e = type->weapons.First(); e; e = e->next)
        if (e->data->key == key)
            return e->data.get();
    ADD_FAILURE() << "no weapon " << key;
    return nullptr;
}

// The catalogue is set first because FindKey and FindClass are called on the item without being
// given one. The class is derived from the type, so the two cannot disagree.
static void Resolve(CItem& item, CCatalogue& c, const std::string& key, CTypeEntry* type)
{
    item.catalogue = &c;
    item.key = item.FindKey(key);
    item.type = type;
    item.classEntry = item.FindClass(type);
}

std::unique_ptr<CItem> CEditorTest::MakeUnit(const std::string& type, const std::string& weapon, int strength,
                                             int quality, const std::string& name)
{
    auto u = std::make_unique<CUnit>();
    // The class code is worked out from the type's name: 2 for HUSSAR and DRAGOON, 0 for MOB, 1
    // for anything else. A unit type added to another class needs its own case here.
    CTypeEntry* t = Type(type, type == "HUSSAR" || type == "DRAGOON" ? 2 : type == "MOB" ? 0 : 1);
    Resolve(*u, catalogue, "U", t);
    u->weapon = Weapon(t, weapon);
    // Narrowed without a range check or clamping, so tests can start from values the editor would
    // not accept.
    u->strength = static_cast<std::int16_t>(strength);
    u->quality = static_cast<std::int16_t>(quality);
    u->picture = 3;
    u->reserved = 7;
    u->icon = 2;
    u->name = name;
    return u;
}

std::unique_ptr<CItem> CEditorTest::MakeLeader(const std::string& type, int leadership, int thirdValue,
                                               const std::string& name, bool indian)
{
    std::unique_ptr<CLeader> l;
    if (indian)
        l = std::make_unique<CIndianLeader>();
    else
        l = std::make_unique<CLeader>();
    // The flag selects the C++ class, the record key and the class code together. CHIEF therefore
    // works only with it set, STAFF and FIELD only without.
    Resolve(*l, catalogue, indian ? "H " : "L ", Type(type, indian ? 5 : 4));
    l->leadership = static_cast<std::int16_t>(leadership);
    l->thirdValue = static_cast<std::int16_t>(thirdValue);
    l->name = name;
    return l;
}

std::unique_ptr<CItem> CEditorTest::MakeSupply(int points, int picture, bool variant)
{
    std::unique_ptr<CSupplyItem> s;
    if (variant)
        s = std::make_unique<CSupplyEx>();
    else
        s = std::make_unique<CSupply>();
    // For supplies the type has the same text as the record key, so one flag settles both.
    Resolve(*s, catalogue, variant ? "X " : "S ", Type(variant ? "X " : "S ", variant ? 10 : 6));
    s->supplyPoints = static_cast<std::int16_t>(points);
    s->picture = picture;
    s->name = variant ? "Depot" : "Train";
    return s;
}

std::unique_ptr<CItem> CEditorTest::MakeVessel(bool ship, const std::string& weapon, int strength, int quality)
{
    std::unique_ptr<CVessel> v;
    if (ship)
        v = std::make_unique<CShip>();
    else
        v = std::make_unique<CGunboat>();
    CTypeEntry* t = Type(ship ? "V " : "G ", ship ? 7 : 11);
    Resolve(*v, catalogue, ship ? "V " : "G ", t);
    v->weapon = Weapon(t, weapon);
    v->strength = static_cast<std::int16_t>(strength);
    v->quality = static_cast<std::int16_t>(quality);
    v->picture = 5;
    // Only ships have an icon. The downcast is valid under this condition alone, as the vessel is
    // otherwise a CGunboat.
    if (ship)
        static_cast<CShip&>(*v).icon = 1;
    v->name = ship ? "Resolute" : "Wasp";
    return v;
}

std::unique_ptr<CItem> CEditorTest::MakeFormation(bool army, const std::string& name)
{
    std::unique_ptr<CItem> f;
    if (army)
        f = std::make_unique<CArmy>();
    else
        f = std::make_unique<CStructure>();
    // A formation gets no figures of its own and is in no tree, so it has no children until a test
    // inserts it.
    Resolve(*f, catalogue, army ? "A " : "B ", Type(army ? "A " : "B ", army ? 9 : 8));
    f->name = name;
    return f;
}

CBitmap CEditorTest::Strip(int width, int height)
{
    CBitmap b;
    b.width = width;
    b.height = height;
    b.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Pixels are stored row by row, so (x, y) is at y * width + x. Pixel (5, 2) holds 0xFF005002.
    // The positions stay distinct while x and y are below 4096; a larger y would run into the bits
    // of x.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            b.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
                0xFF000000u | static_cast<std::uint32_t>(x) << 12 | static_cast<std::uint32_t>(y);
    return b;
}
