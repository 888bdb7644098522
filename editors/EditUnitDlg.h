#pragma once
// "Edit unit": name, base type, type and weapon (each list narrowed by the one before), strength, quality and
// fanatic mark, picture, reserved value and icon, with the cost they give.
#include "editors/TroopEditorDlg.h"

#include <string>
#include <vector>

class CClassEntry;
class CTypeEntry;
class CUnit;

class CEditUnitDlg : public CTroopEditorDlg
{
public:
    static constexpr const char* CaptionText = "Edit unit";

    CEditUnitDlg(CUserPort& port, const CCatalogue& catalogue, const CWorkspace& workspace, const CUnit& unit);
    static constexpr char Id[] = "EditUnit";
    const char* DialogName() const override { return Id; }
    const char* Caption() const override { return CaptionText; }

    // --- Fields --------------------------------------------------------------------------------------------------
    std::vector<std::string> BaseTypeRows;
    int BaseTypeSelected = -1;
    std::vector<std::string> TypeRows;
    int TypeSelected = -1;
    std::string Picture;
    std::string Reserved;
    std::string Icon;

    // The catalogue's unit reserved mode: 0 or 1 hide "Reserved", 2 shows it disabled, 3 and above enable it.
    bool ReservedVisible() const;
    bool ReservedEnabled() const;

    // --- Events --------------------------------------------------------------------------------------------------
    void OnBaseTypeChanged();
    void OnTypeChanged();
    void OnPictureButton();
    void OnIconButton();

protected:
    std::int16_t& WorkStrength() override;
    std::int16_t& WorkQuality() override;
    void FillFields() override;
    bool ReadFields() override;
    void TakeOver(int control) override;
    void CopyOwnFields(CItem& to) const override;

private:
    CUnit& Unit() const;
    void FillBaseTypes();
    void FillTypes();
    // The first type of a class code and the first weapon of a type; none when there is none.
    CTypeEntry* FirstTypeOf(int classCode) const;

    std::vector<CClassEntry*> baseTypeEntries;
    std::vector<CTypeEntry*> typeEntries;
    long pictureValue = 0;
    long reservedValue = 0;
    long iconValue = 0;
};
