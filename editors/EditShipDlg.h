/*
 * Turns on the icon part of the vessel editor. HasIcon and IconOf are overridden together: the
 * first makes ReadFields check the icon text, the second says where the number is stored.
 */
#pragma once
// "Edit ship": a vessel editor with an icon.
#include "editors/EditVesselDlg.h"

class CShip;

class CEditShipDlg : public CEditVesselDlg
{
public:
    static constexpr const char* CaptionText = "Edit ship";
    CEditShipDlg(CUserPort& port, const CCatalogue& catalogue, const CWorkspace& workspace, const CShip& ship);
    static constexpr char Id[] = "EditShip";
    const char* DialogName() const override { return Id; }
    const char* Caption() const override { return CaptionText; }
    bool HasIcon() const override { return true; }

protected:
    std::int32_t* IconOf(CItem& item) const override;
};
