/*
 * Lets the user choose one attached order of battle. The selected row is copied into dlg.Selected
 * as it changes, so the logic already has the choice when Accept or a press of Enter calls
 * OnAccept. Cancel goes to the logic as well; neither button closes the window by itself.
 */
#include "qt/AttachedListView.h"

#include "qt/ListRows.h"
#include "tools/AttachedListDlg.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

QtAttachedListView::QtAttachedListView(CAttachedListDlg& d, QWidget* parent) : QtDialogView(d, parent), dlg(d)
{
    setWindowTitle(QString::fromLatin1(CAttachedListDlg::Caption));

    list = new QListWidget(this);
    list->setAccessibleName(QStringLiteral("Attached orders of battle"));
    list->setObjectName(QStringLiteral("List"));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setMinimumSize(Px(160), Px(100));
    connect(list, &QListWidget::itemSelectionChanged, this, [this] { dlg.Selected = SelectedRow(list); });

    auto* accept = new QPushButton(QStringLiteral("Accept"), this);
    accept->setObjectName(QStringLiteral("Accept"));
    accept->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Cancel"));
    // Otherwise Cancel would become the default button on getting the focus, and Enter would press
    // it instead of Accept.
    cancel->setAutoDefault(false);
    connect(accept, &QPushButton::clicked, this, [this] { dlg.OnAccept(); });
    connect(cancel, &QPushButton::clicked, this, [this] { dlg.OnCancel(); });

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(accept);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(list, 1);
    layout->addLayout(buttons);
    // Holds the window at the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void QtAttachedListView::ShowFields()
{
    ShowRows(list, dlg.Rows, dlg.Selected);
}
