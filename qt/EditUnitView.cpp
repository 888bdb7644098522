/*
 * Builds the unit editor row by row and links its two lists and two picture buttons to the dialog.
 * A choice in either list is stored in the dialog before its change handler runs. ShowFields
 * brings the rows, the selections and the state of the "Reserved" row back into the widgets.
 */
#include "qt/EditUnitView.h"

#include "editors/EditUnitDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QtEditUnitView::QtEditUnitView(CEditUnitDlg& d, QWidget* parent) : QtTroopEditorView(d, parent), dlg(d)
{
    AddNameRow();
    baseType = AddListRow("Base type", "BaseType", CEditUnitDlg::BaseTypeList);
    type = AddListRow("Type", "Type", CEditUnitDlg::TypeList);
    AddWeaponRow();
    AddStrengthAndQualityRows();
    QPushButton* pictureButton = nullptr;
    AddNumberRow("Picture", "Picture", CEditUnitDlg::PictureField, d.Picture, &pictureButton);
    reserved = AddNumberRow("Reserved", "Reserved", CEditUnitDlg::ReservedField, d.Reserved, nullptr, &reservedLabel);
    QPushButton* iconButton = nullptr;
    AddNumberRow("Icon", "Icon", CEditUnitDlg::IconField, d.Icon, &iconButton);
    AddCostRows();
    AddButtons();

    // Only a choice by the user raises activated, so ShowList can set the index without starting
    // the handler again.
    connect(baseType, &QComboBox::activated, this, [this](int index) {
        dlg.BaseTypeSelected = index;
        dlg.OnBaseTypeChanged();
    });
    connect(type, &QComboBox::activated, this, [this](int index) {
        dlg.TypeSelected = index;
        dlg.OnTypeChanged();
    });
    connect(pictureButton, &QPushButton::clicked, this, [this] { dlg.OnPictureButton(); });
    connect(iconButton, &QPushButton::clicked, this, [this] { dlg.OnIconButton(); });
}

void QtEditUnitView::ShowFields()
{
    ShowList(baseType, dlg.BaseTypeRows, dlg.BaseTypeSelected);
    ShowList(type, dlg.TypeRows, dlg.TypeSelected);
    ShowTroopFields();
    // Caption and field are hidden together, or a caption would stand without its field.
    reservedLabel->setVisible(dlg.ReservedVisible());
    reserved->setVisible(dlg.ReservedVisible());
    reserved->setEnabled(dlg.ReservedEnabled());
    ShowCommon();
}
