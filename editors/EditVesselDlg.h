#pragma once
// What "Edit ship" and "Edit gunboat" share: the unit editor without class and type (a vessel's key fixes its
// type), so only the weapon is chosen among the weapons of that type; a picture, and for a ship an icon.
#include "editors/TroopEditorDlg.h"

class CVessel;

class CEditVesselDlg : public CTroopEditorDlg
{
public:
    std::string Picture;
    std::string Icon; // ships only

    virtual bool HasIcon() const = 0;

    void OnPictureButton();
    void OnIconButton();

protected:
    CEditVesselDlg(CUserPort& port, const CCatalogue& catalogue, const CWorkspace& workspace, const CVessel& vessel);

    std::int16_t& WorkStrength() override;
    std::int16_t& WorkQuality() override;
    void FillFields() override;
    bool ReadFields() override;
    void TakeOver(int control) override;
    void CopyOwnFields(CItem& to) const override;

    // The ship's icon number; the gunboat has none.
    virtual std::int32_t* IconOf(CItem&) const { return nullptr; }

    CVessel& Vessel() const;

private:
    long pictureValue = 0;
    long iconValue = 0;
};
