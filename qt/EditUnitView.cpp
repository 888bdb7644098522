#include "qt/EditUnitView.h"

#include "editors/EditUnitDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QtEditUnitView::QtEditUnitView(CEditUnitDlg& d, QWidget* parent) : QtItemEditorView(d, parent), dlg(d)
{
    AddNameRow();
    baseType = AddListRow("Base type", "BaseType", CEditUnitDlg::BaseTypeList);
    type = AddListRow("Type", "Type", CEditUnitDlg::TypeList);
    weapon = AddListRow("Weapon", "Weapon", CEditUnitDlg::WeaponList);
    AddNumberRow("Strength", "Strength", CEditUnitDlg::StrengthField, d.Strength);
    points = AddCheckRow(CEditUnitDlg::PointsCaption, "ShowPoints", CEditUnitDlg::PointsBox);
    AddNumberRow("Quality", "Quality", CEditUnitDlg::QualityField, d.Quality);
    fanatic = AddCheckRow("Fanatic unit", "Fanatic", CEditUnitDlg::FanaticBox);
    QPushButton* pictureButton = nullptr;
    AddNumberRow("Picture", "Picture", CEditUnitDlg::PictureField, d.Picture, &pictureButton);
    reserved = AddNumberRow("Reserved", "Reserved", CEditUnitDlg::ReservedField, d.Reserved, nullptr, &reservedLabel);
    QPushButton* iconButton = nullptr;
    AddNumberRow("Icon", "Icon", CEditUnitDlg::IconField, d.Icon, &iconButton);
    AddCostRows();
    AddButtons();

    connect(baseType, &QComboBox::activated, this, [this](int index) {
        dlg.BaseTypeSelected = index;
        dlg.OnBaseTypeChanged();
    });
    connect(type, &QComboBox::activated, this, [this](int index) {
        dlg.TypeSelected = index;
        dlg.OnTypeChanged();
    });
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
    connect(pictureButton, &QPushButton::clicked, this, [this] { dlg.OnPictureButton(); });
    connect(iconButton, &QPushButton::clicked, this, [this] { dlg.OnIconButton(); });
}

void QtEditUnitView::ShowFields()
{
    ShowList(baseType, dlg.BaseTypeRows, dlg.BaseTypeSelected);
    ShowList(type, dlg.TypeRows, dlg.TypeSelected);
    ShowList(weapon, dlg.WeaponRows, dlg.WeaponSelected);
    points->setChecked(dlg.PointsBoxChecked());
    points->setEnabled(dlg.PointsBoxEnabled());
    fanatic->setChecked(dlg.Fanatic);
    reservedLabel->setVisible(dlg.ReservedVisible());
    reserved->setVisible(dlg.ReservedVisible());
    reserved->setEnabled(dlg.ReservedEnabled());
    ShowCommon();
}
