/*
 * Adds a picture number and an optional icon number to the troop editor for vessels. IconOf
 * returns a pointer into the item it is given, or null for a vessel without an icon, and HasIcon
 * decides whether the icon text is read. A derived editor must keep the two in agreement.
 */
#include "editors/EditVesselDlg.h"

#include "editors/PictureButton.h"
#include "model/Vessel.h"

CEditVesselDlg::CEditVesselDlg(CUserPort& port, const CCatalogue& catalogue, const CWorkspace& workspace,
                               const CVessel& vessel)
    : CTroopEditorDlg(port, catalogue, workspace, vessel)
{
}

CVessel& CEditVesselDlg::Vessel() const
{
    return static_cast<CVessel&>(*work);
}

std::int16_t& CEditVesselDlg::WorkStrength()
{
    return Vessel().strength;
}

std::int16_t& CEditVesselDlg::WorkQuality()
{
    return Vessel().quality;
}

void CEditVesselDlg::FillFields()
{
    pictureValue = Vessel().picture;
    Picture = std::to_string(pictureValue);
    // Without an icon the text stays empty and iconValue stays 0.
    if (std::int32_t* icon = IconOf(*work)) {
        iconValue = *icon;
        Icon = std::to_string(iconValue);
    }
    CTroopEditorDlg::FillFields();
}

bool CEditVesselDlg::ReadFields()
{
    if (!CTroopEditorDlg::ReadFields() || !ReadField("Picture", Picture, FieldRange(ItemValue::Picture), pictureValue))
        return false;
    // ParseNumber refuses an empty text, so reading the icon of a vessel that has none would block
    // leaving any field and accepting.
    return !HasIcon() || ReadField("Icon", Icon, FieldRange(ItemValue::Icon), iconValue);
}

void CEditVesselDlg::TakeOver(int control)
{
    // The picture is stored in 16 bits, so the number survives only while the field's range ends
    // at 32767 or below.
    if (control == PictureField)
        Vessel().picture = static_cast<std::int16_t>(pictureValue);
    else if (control == IconField) {
        if (std::int32_t* icon = IconOf(*work))
            *icon = static_cast<std::int32_t>(iconValue);
    } else
        CTroopEditorDlg::TakeOver(control);
}

void CEditVesselDlg::OnPictureButton()
{
    ChooseInto("Picture", UnitPictureButton(), Vessel().picture, FieldRange(ItemValue::Picture), Vessel().picture, pictureValue,
               Picture);
}

void CEditVesselDlg::OnIconButton()
{
    std::int32_t* icon = IconOf(*work);
    if (!icon)
        return;
    ChooseInto("Icon", ShipIconButton(), *icon, FieldRange(ItemValue::Icon), *icon, iconValue, Icon);
}

void CEditVesselDlg::CopyOwnFields(CItem& to) const
{
    auto& target = static_cast<CVessel&>(to);
    const CVessel& v = Vessel();
    target.key = v.key;
    target.classEntry = v.classEntry;
    target.type = v.type;
    target.weapon = v.weapon;
    target.catalogue = v.catalogue;
    target.strength = v.strength;
    target.quality = v.quality;
    target.picture = v.picture;
    // The target and the working copy are clones of the same item, so an icon in one implies an
    // icon in the other.
    if (std::int32_t* icon = IconOf(to))
        *icon = *IconOf(*work);
}
