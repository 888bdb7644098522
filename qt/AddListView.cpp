/*
 * Shows the possible choices as a list with pictures and passes the user's pick to the logic. A
 * selection change writes the row into dlg.Selected, and a double click or Accept then calls
 * OnAccept. ShowFields goes the other way, filling the list from dlg.Rows.
 */
#include "qt/AddListView.h"

#include "editors/AddListDlg.h"
#include "qt/ListRows.h"
#include "qt/Pictures.h"
#include "qt/DialogButtons.h"
#include "qt/QtText.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPixmap>
#include <QVBoxLayout>

QtAddListView::QtAddListView(CAddListDlg& d, QWidget* parent) : QtDialogView(d, parent), dlg(d)
{
    setWindowTitle(QString::fromLatin1(CAddListDlg::Caption));

    // One column of "Possible choices", without a header.
    list = new QListWidget(this);
    list->setObjectName(QStringLiteral("List"));
    list->setAccessibleName(QString::fromLatin1(CAddListDlg::ColumnTitle));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setIconSize(QSize(15, 12));
    list->setMinimumSize(CAddListDlg::ColumnWidth, Px(120));
    connect(list, &QListWidget::itemSelectionChanged, this, [this] { dlg.Selected = SelectedRow(list); });
    connect(list, &QListWidget::itemDoubleClicked, this, [this] { dlg.OnAccept(); });

    QHBoxLayout* buttons = AcceptCancelRow(this, [this] { dlg.OnAccept(); }, [this] { dlg.OnCancel(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list, 1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void QtAddListView::ShowFields()
{
    std::vector<std::string> names;
    for (const auto& row : dlg.Rows)
        names.push_back(row.name);
    // The rows must be filled before the loop below, which sets icons on items that already exist.
    ShowRows(list, names, dlg.Selected);
    for (int i = 0; i < list->count() && i < static_cast<int>(dlg.Rows.size()); ++i) {
        const int icon = dlg.Rows[static_cast<std::size_t>(i)].icon;
        // A picture number outside the table falls back to picture 0: -1 shows 0, as does
        // TreePictureCount itself.
        const int shown = icon >= 0 && icon < QtPictures::TreePictureCount ? icon : 0;
        list->item(i)->setIcon(QtPictures::CrispIcon(QtPictures::TreePicture(shown)));
    }
}
