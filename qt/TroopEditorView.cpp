/*
 * Adds the weapon, strength and quality rows to an item editor and ties them to the dialog object.
 * A derived view has to add the rows before it calls ShowTroopFields, which fills the widgets they
 * create.
 */
#include "qt/TroopEditorView.h"

#include "editors/TroopEditorDlg.h"

#include <QCheckBox>
#include <QComboBox>

QtTroopEditorView::QtTroopEditorView(CTroopEditorDlg& d, QWidget* parent) : QtItemEditorView(d, parent), dlg(d) {}

void QtTroopEditorView::AddWeaponRow()
{
    weapon = AddListRow("Weapon", "Weapon", CTroopEditorDlg::WeaponList);
    // `activated` reports the user's choices but not indexes set by code, so refilling the list
    // does not come back as a change.
    connect(weapon, &QComboBox::activated, this, [this](int index) {
        dlg.WeaponSelected = index;
        dlg.OnWeaponChanged();
    });
}

void QtTroopEditorView::AddStrengthAndQualityRows()
{
    AddNumberRow("Strength", "Strength", CTroopEditorDlg::StrengthField, dlg.Strength);
    points = AddCheckRow(CTroopEditorDlg::PointsCaption, "ShowPoints", CTroopEditorDlg::PointsBox);
    AddNumberRow("Quality", "Quality", CTroopEditorDlg::QualityField, dlg.Quality);
    fanatic = AddCheckRow("Fanatic unit", "Fanatic", CTroopEditorDlg::FanaticBox);
    // `clicked` stays silent when ShowTroopFields calls setChecked.
    connect(points, &QCheckBox::clicked, this, [this](bool checked) {
        dlg.ShowPoints = checked;
        dlg.OnPointsToggled();
    });
    connect(fanatic, &QCheckBox::clicked, this, [this](bool checked) {
        dlg.Fanatic = checked;
        dlg.OnFanaticToggled();
    });
}

void QtTroopEditorView::ShowTroopFields()
{
    ShowList(weapon, dlg.WeaponRows, dlg.WeaponSelected);
    // The dialog decides what the box shows, which need not equal the stored ShowPoints.
    points->setChecked(dlg.PointsBoxChecked());
    points->setEnabled(dlg.PointsBoxEnabled());
    fanatic->setChecked(dlg.Fanatic);
}
