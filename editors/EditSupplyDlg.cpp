/*
 * Carries a supply's points and picture number between the working copy, the accepted numbers and
 * the field texts. Filling goes from the working copy outwards; leaving a field parses both texts
 * first and then stores that one field's number back. The costs are computed from the working
 * copy, so they follow a typed number only once it has been stored there.
 */
#include "editors/EditSupplyDlg.h"

#include "catalogue/ClassEntry.h"
#include "catalogue/TypeEntry.h"
#include "editors/NumberField.h"
#include "editors/PictureButton.h"
#include "model/SupplyItem.h"

CEditSupplyDlg::CEditSupplyDlg(CUserPort& port, const CCatalogue& catalogue, const CWorkspace& workspace,
                               const CSupplyItem& supply, bool widePicture)
    : CItemEditorDlg(port, catalogue, workspace, supply), widePicture(widePicture)
{
}

CSupplyItem& CEditSupplyDlg::Supply() const
{
    return static_cast<CSupplyItem&>(*work);
}

RecordKind CEditSupplyDlg::RulesKind() const
{
    // This choice governs the name length as well as the ranges of both number fields.
    return widePicture ? RecordKind::SupplyEx : RecordKind::Supply;
}

bool CEditSupplyDlg::IsEditField(int control) const
{
    return control == NameField || control == SupplyPointsField || control == PictureField;
}

void CEditSupplyDlg::FillFields()
{
    const CSupplyItem& s = Supply();
    pointsValue = s.supplyPoints;
    SupplyPoints = std::to_string(pointsValue);
    pictureValue = s.picture;
    Picture = std::to_string(pictureValue);
    ShowCosts();
}

void CEditSupplyDlg::ShowCosts()
{
    const CSupplyItem& s = Supply();
    Cost = CostText(s.GetCost());
    // The modifier is shown as a factor: a stored 0 appears as 1, and a supply without a type
    // shows 0.
    CostModifier = CostText(s.type ? s.type->costModifier + 1 : 0);
}

bool CEditSupplyDlg::ReadFields()
{
    return ReadField("Supply points", SupplyPoints, FieldRange(ItemValue::Strength), pointsValue) &&
           ReadField("Picture", Picture, FieldRange(ItemValue::Picture), pictureValue);
}

void CEditSupplyDlg::TakeOver(int control)
{
    CSupplyItem& s = Supply();
    if (control == SupplyPointsField) {
        // Clamped also looks at the item and the catalogue, so its result may differ from the
        // number typed; the text is rewritten from the result.
        pointsValue = Clamped(Rule(ItemValue::Strength), s, catalogue, pointsValue);
        s.supplyPoints = static_cast<std::int16_t>(pointsValue);
        SupplyPoints = std::to_string(pointsValue);
        ShowCosts();
        ShowFields();
    } else if (control == PictureField) {
        s.picture = static_cast<std::int32_t>(pictureValue);
    }
}

void CEditSupplyDlg::OnPictureButton()
{
    ChooseInto("Picture", UnitPictureButton(), Supply().picture, FieldRange(ItemValue::Picture), Supply().picture, pictureValue,
               Picture);
}

void CEditSupplyDlg::CopyOwnFields(CItem& to) const
{
    auto& target = static_cast<CSupplyItem&>(to);
    // The name is absent here because OnAccept sets it on the copy beforehand.
    target.picture = Supply().picture;
    target.supplyPoints = Supply().supplyPoints;
}
