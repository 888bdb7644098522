#pragma once
#include "catalogue/CatalogueEntry.h"

#include <cstdint>
#include <string>

class CAttachedOobEntry : public CCatalogueEntry
{
public:
    CAttachedOobEntry() : CCatalogueEntry(RecordKind::AttachedOobEntry) {}

    void WriteRecord(std::string& out, std::uint8_t indentation) const override;
    void ReadRecord(CLineReader& in) override;

    std::uint8_t status = NotReadYet; // never written; marks the end of the library
    std::string path;                 // bare file name inside the program's DATA folder
};
