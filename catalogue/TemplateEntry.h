#pragma once
#include "catalogue/CatalogueEntry.h"

#include <cstdint>
#include <string>

class CTemplateEntry : public CCatalogueEntry
{
public:
    CTemplateEntry() : CCatalogueEntry(RecordKind::TemplateEntry) {}

    void WriteRecord(std::string& out, std::uint8_t indentation) const override;
    void ReadRecord(CLineReader& in) override;

    std::uint8_t itemKind = NotReadYet;
    std::uint8_t group = 0;
    std::uint8_t side = 0;
    // Position in the template library file; not stored in the target file. Wider than a byte, so that the
    // templates after the 256th still find their own section.
    std::uint32_t index = 0;
    double cost = 0;
};
