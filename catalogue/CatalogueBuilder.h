/*
 * Each helper makes one entry, fills in its fields, appends it to the end of its list and returns
 * a plain pointer to it while the list keeps the ownership. The entries go straight into the
 * lists, without the catalogue's InsertCreatedType or InsertCreatedWeapon. A type must exist
 * before AddWeapon can give it weapons.
 */
#pragma once
// Builds catalogue entries in code, for the tools that make their own catalogues (tests, benchmarks, fuzzers).
#include "catalogue/Catalogue.h"

#include <cstdint>
#include <memory>
#include <string>

inline CKeyEntry* AddKey(CCatalogue& c, std::uint8_t itemKind, const std::string& text, std::uint8_t group = 1)
{
    auto k = std::make_unique<CKeyEntry>();
    k->itemKind = itemKind;
    k->group = group;
    k->key = text;
    k->name = "Key " + text;
    return c.keys.Append(std::move(k))->data.get();
}

inline CClassEntry* AddClass(CCatalogue& c, std::uint8_t code, std::int16_t base, double factor, double price,
                             std::int16_t menPerPoint)
{
    auto e = std::make_unique<CClassEntry>();
    e->classCode = code;
    e->baseQuality = base;
    e->qualityFactor = factor;
    e->pricePerMan = price;
    e->menPerPoint = menPerPoint;
    e->maximumStrength = 40;
    // to_string takes the byte as an integer, so code 2 gives "Class 2" and not a character.
    e->name = "Class " + std::to_string(code);
    return c.classes.Append(std::move(e))->data.get();
}

inline CTypeEntry* AddType(CCatalogue& c, std::uint8_t code, const std::string& text, double costModifier,
                           std::int32_t icon = 0)
{
    auto t = std::make_unique<CTypeEntry>();
    t->classCode = code;
    t->icon = icon;
    t->key = text;
    t->costModifier = costModifier;
    t->name = "Type " + text;
    return c.types.Append(std::move(t))->data.get();
}

inline CWeaponEntry* AddWeapon(CTypeEntry& t, const std::string& text, double costModifier)
{
    auto w = std::make_unique<CWeaponEntry>();
    // Replaces the NotReadYet default with the value ReadRecord gives a weapon read from a file.
    w->status = 0;
    w->key = text;
    w->costModifier = costModifier;
    w->name = "Weapon " + text;
    return t.weapons.Append(std::move(w))->data.get();
}
