#include "qt/EditVesselView.h"

#include "editors/EditVesselDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

QtEditVesselView::QtEditVesselView(CEditVesselDlg& d, QWidget* parent) : QtItemEditorView(d, parent), dlg(d)
{
    AddNameRow();
    weapon = AddListRow("Weapon", "Weapon", CEditVesselDlg::WeaponList);
    AddNumberRow("Strength", "Strength", CEditVesselDlg::StrengthField, d.Strength);
    points = AddCheckRow(CEditVesselDlg::PointsCaption, "ShowPoints", CEditVesselDlg::PointsBox);
    AddNumberRow("Quality", "Quality", CEditVesselDlg::QualityField, d.Quality);
    fanatic = AddCheckRow("Fanatic unit", "Fanatic", CEditVesselDlg::FanaticBox);
    QPushButton* pictureButton = nullptr;
    AddNumberRow("Picture", "Picture", CEditVesselDlg::PictureField, d.Picture, &pictureButton);
    connect(pictureButton, &QPushButton::clicked, this, [this] { dlg.OnPictureButton(); });
    if (d.HasIcon()) {
        QPushButton* iconButton = nullptr;
        AddNumberRow("Icon", "Icon", CEditVesselDlg::IconField, d.Icon, &iconButton);
        connect(iconButton, &QPushButton::clicked, this, [this] { dlg.OnIconButton(); });
    }
    AddCostRows();
    AddButtons();

    connect(weapon, &QComboBox::activated, this, [this](int index) {
        dlg.WeaponSelected = index;
        dlg.OnWeaponChanged();
    });
    connect(points, &QCheckBox::clicked, this, [this](bool checked) {
        dlg.ShowPoints = checked;
        dlg.OnPointsToggled();
    });
    connect(fanatic, &QCheckBox::clicked, this, [this](bool checked) {
        dlg.Fanatic = checked;
        dlg.OnFanaticToggled();
    });
}

void QtEditVesselView::ShowFields()
{
    ShowList(weapon, dlg.WeaponRows, dlg.WeaponSelected);
    points->setChecked(dlg.PointsBoxChecked());
    points->setEnabled(dlg.PointsBoxEnabled());
    fanatic->setChecked(dlg.Fanatic);
    ShowCommon();
}
