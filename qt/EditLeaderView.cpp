/*
 * Builds the leader editor from the row helpers of its base class and links the command list and
 * the "..." button to the dialog. A command choice goes to the dialog, which decides the caption
 * and the state of the third value; ShowFields then displays both.
 */
#include "qt/EditLeaderView.h"

#include "editors/EditLeaderDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QtEditLeaderView::QtEditLeaderView(CEditLeaderDlg& d, QWidget* parent) : QtItemEditorView(d, parent), dlg(d)
{
    AddNameRow();
    command = AddListRow("Command", "Command", CEditLeaderDlg::CommandList);
    AddNumberRow("Leadership", "Leadership", CEditLeaderDlg::LeadershipField, d.Leadership);
    // The "..." button stands beside the third value and "Position" rows.
    const int thirdRow = row;
    third = AddNumberRow("Third value", "ThirdValue", CEditLeaderDlg::ThirdValueField, d.ThirdValue, nullptr,
                         &thirdLabel);
    QLineEdit* position = AddNumberRow("Position", "Position", CEditLeaderDlg::PositionField, d.Position);
    position->setEnabled(false);
    auto* faces = new QPushButton(QStringLiteral("..."), this);
    faces->setObjectName(QStringLiteral("FaceButton"));
    faces->setAutoDefault(false);
    faces->setFixedWidth(Px(16));
    // Starts in the third value's row, column 2, and spans two rows and one column.
    grid->addWidget(faces, thirdRow, 2, 2, 1);
    TrackOther(faces);
    AddCostRows();
    AddButtons();

    // The activated signal comes only from the user, so filling the list in ShowFields does not
    // call back. The index is stored first because OnCommandChanged takes no argument.
    connect(command, &QComboBox::activated, this, [this](int index) {
        dlg.CommandSelected = index;
        dlg.OnCommandChanged();
    });
    connect(faces, &QPushButton::clicked, this, [this] { dlg.OnFaceButton(); });
}

void QtEditLeaderView::ShowFields()
{
    ShowList(command, dlg.CommandRows, dlg.CommandSelected);
    thirdLabel->setText(QString::fromLatin1(dlg.ThirdValueLabel()));
    third->setEnabled(dlg.ThirdValueEnabled());
    ShowCommon();
}
