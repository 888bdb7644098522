/*
 * Builds the supply editor from the base class's rows and links its picture button to the dialog.
 */
#include "qt/EditSupplyView.h"

#include "editors/EditSupplyDlg.h"

#include <QPushButton>

QtEditSupplyView::QtEditSupplyView(CEditSupplyDlg& d, QWidget* parent) : QtItemEditorView(d, parent)
{
    AddNameRow();
    AddNumberRow("Supply points", "SupplyPoints", CEditSupplyDlg::SupplyPointsField, d.SupplyPoints);
    QPushButton* pictureButton = nullptr;
    AddNumberRow("Picture", "Picture", CEditSupplyDlg::PictureField, d.Picture, &pictureButton);
    AddCostRows();
    AddButtons();
    // Captures the dialog itself, not the constructor's parameter, so it must outlive the view.
    connect(pictureButton, &QPushButton::clicked, this, [&d] { d.OnPictureButton(); });
}
