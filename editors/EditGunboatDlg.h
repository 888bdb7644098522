/*
 * Adapts the shared vessel editor to gunboats by overriding only its dialog name, its caption and
 * whether it has an icon; the rest is inherited.
 */
#pragma once
// "Edit gunboat": a vessel editor without an icon.
#include "editors/EditVesselDlg.h"

class CGunboat;

class CEditGunboatDlg : public CEditVesselDlg
{
public:
    static constexpr const char* CaptionText = "Edit gunboat";
    CEditGunboatDlg(CUserPort& port, const CCatalogue& catalogue, const CWorkspace& workspace,
                    const CGunboat& gunboat);
    static constexpr char Id[] = "EditGunboat";
    const char* DialogName() const override { return Id; }
    const char* Caption() const override { return CaptionText; }
    bool HasIcon() const override { return false; }
};
