#pragma once
// "Edit supply": name, supply points and picture number of a supply, with its cost. A supply variant is edited
// through a temporary supply that carries its wider picture number (see SupplyTemporary.h).
#include "editors/ItemEditorDlg.h"

#include <string>

class CSupplyItem;

class CEditSupplyDlg : public CItemEditorDlg
{
public:
    static constexpr const char* CaptionText = "Edit supply";
    enum Control : int
    {
        SupplyPointsField = 1,
        PictureField = 2,
        PictureButton = 3,
    };

    // widePicture: the supply stands for a supply variant.
    CEditSupplyDlg(CUserPort& port, const CCatalogue& catalogue, const CWorkspace& workspace,
                   const CSupplyItem& supply, bool widePicture = false);
    static constexpr char Id[] = "EditSupply";
    const char* DialogName() const override { return Id; }
    const char* Caption() const override { return CaptionText; }

    std::string SupplyPoints;
    std::string Picture;

    void OnPictureButton();

protected:
    void FillFields() override;
    bool ReadFields() override;
    void TakeOver(int control) override;
    bool IsEditField(int control) const override;
    void CopyOwnFields(CItem& to) const override;
    // A supply variant's own rules, when the supply stands for one.
    RecordKind RulesKind() const override;

private:
    CSupplyItem& Supply() const;
    void ShowCosts();

    bool widePicture;
    long pointsValue = 0;
    long pictureValue = 0;
};
