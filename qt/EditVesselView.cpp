/*
 * Builds the editor for a vessel from the troop editor's rows and sends its picture and icon
 * buttons to the dialog.
 */
#include "qt/EditVesselView.h"

#include "editors/EditVesselDlg.h"

#include <QPushButton>

QtEditVesselView::QtEditVesselView(CEditVesselDlg& d, QWidget* parent) : QtTroopEditorView(d, parent)
{
    AddNameRow();
    AddWeaponRow();
    AddStrengthAndQualityRows();
    QPushButton* pictureButton = nullptr;
    AddNumberRow("Picture", "Picture", CEditVesselDlg::PictureField, d.Picture, &pictureButton);
    connect(pictureButton, &QPushButton::clicked, this, [&d] { d.OnPictureButton(); });
    // Decided once, at construction: ShowFields neither adds nor removes the row, so HasIcon must
    // already be settled here.
    if (d.HasIcon()) {
        QPushButton* iconButton = nullptr;
        AddNumberRow("Icon", "Icon", CEditVesselDlg::IconField, d.Icon, &iconButton);
        connect(iconButton, &QPushButton::clicked, this, [&d] { d.OnIconButton(); });
    }
    AddCostRows();
    AddButtons();
}

void QtEditVesselView::ShowFields()
{
    ShowTroopFields();
    ShowCommon();
}
