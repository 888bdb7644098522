#pragma once
#include "catalogue/CatalogueEntry.h"

#include <cstdint>
#include <string>

class CKeyEntry : public CCatalogueEntry
{
public:
    CKeyEntry() : CCatalogueEntry(RecordKind::KeyEntry) {}

    void WriteRecord(std::string& out, std::uint8_t indentation) const override;
    void ReadRecord(CLineReader& in) override;

    std::uint8_t itemKind = NotReadYet; // the kind of item an OOB line with this key creates
    std::uint8_t group = 0;
    std::string key; // compared character for character, blanks included
};
