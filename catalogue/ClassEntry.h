/*
 * Holds one class line of the target file, with the numbers kept in the types ReadRecord converts
 * them to; the name comes from a base class.
 */
#pragma once
#include "catalogue/CatalogueEntry.h"

#include <cstdint>
#include <string>

class CClassEntry : public CCatalogueEntry
{
public:
    CClassEntry() : CCatalogueEntry(RecordKind::ClassEntry) {}

    void WriteRecord(std::string& out, std::uint8_t indentation) const override;
    void ReadRecord(CLineReader& in) override;

    /* Replaced by ReadRecord with the line's code, or with EndOfSection at the terminator. */
    std::uint8_t classCode = NotReadYet;
    std::int16_t baseQuality = 0;
    double qualityFactor = 0;
    double pricePerMan = 0;
    std::int16_t menPerPoint = 0;
    std::int16_t maximumStrength = 0;
};
