#pragma once
// A ship: a vessel whose line also carries an icon number.
#include "model/Vessel.h"

class CShip : public CVessel
{
public:
    CShip() : CVessel(RecordKind::Ship) {}
    std::unique_ptr<CItem> Clone() const override { return std::make_unique<CShip>(*this); }

    std::int32_t icon = 0;

protected:
    void ReadMoreFields(CFieldParser& line) override;
    void WriteMoreFields(std::string& out) const override;
    bool MoreFieldsUnset() const override { return icon == 0; }
};
