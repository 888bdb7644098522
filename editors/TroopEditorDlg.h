#pragma once
// What the unit, ship and gunboat editors share: strength typed in strength points or in men, quality with its
// clamps and the fanatic mark as its sign, a weapon list, and the troop cost fields.
#include "editors/ItemEditorDlg.h"
#include "editors/NumberField.h"

#include <cstdint>
#include <string>
#include <vector>

class CClassEntry;
class CWeaponEntry;

class CTroopEditorDlg : public CItemEditorDlg
{
public:
    enum Control : int
    {
        BaseTypeList = 1,
        TypeList = 2,
        WeaponList = 3,
        StrengthField = 4,
        PointsBox = 5,
        QualityField = 6,
        FanaticBox = 7,
        PictureField = 8,
        PictureButton = 9,
        ReservedField = 10,
        IconField = 11,
        IconButton = 12,
    };

    static constexpr const char* PointsCaption = "Show \"Stregth Points\"";

    // --- Fields --------------------------------------------------------------------------------------------------
    std::string Strength;
    // The points check box: "Strength" in strength points instead of men. Off whenever the editor opens.
    bool ShowPoints = false;
    std::string Quality;
    bool Fanatic = false;
    std::vector<std::string> WeaponRows;
    int WeaponSelected = -1;

    // A class whose men per point is 0 has strengths in points only: the check box is then on and disabled.
    bool PointsBoxEnabled() const;
    bool PointsBoxChecked() const { return ShowPoints || !PointsBoxEnabled(); }
    // The range the "Strength" field accepts as it shows strength now (men or points).
    CNumberRange StrengthRange() const;

    // --- Events --------------------------------------------------------------------------------------------------
    void OnPointsToggled();
    void OnFanaticToggled();
    void OnWeaponChanged();

protected:
    using CItemEditorDlg::CItemEditorDlg;

    // The working copy's strength and quality (units and vessels keep them in different classes).
    virtual std::int16_t& WorkStrength() = 0;
    virtual std::int16_t& WorkQuality() = 0;

    void FillFields() override;
    bool ReadFields() override;
    void TakeOver(int control) override;
    bool IsEditField(int control) const override;

    const CClassEntry* WorkClass() const;
    void FillWeapons();
    void ShowStrength();
    void ShowCosts();
    // The men per point of the working copy's class, 0 without a class.
    long MenPerPoint() const;

    std::vector<CWeaponEntry*> weaponEntries;
    long strengthValue = 0;
    long qualityValue = 0;
};
