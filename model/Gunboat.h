#pragma once
// A gunboat: a vessel without an icon.
#include "model/Vessel.h"

class CGunboat : public CVessel
{
public:
    CGunboat() : CVessel(RecordKind::Gunboat) {}
    std::unique_ptr<CItem> Clone() const override { return std::make_unique<CGunboat>(*this); }
};
