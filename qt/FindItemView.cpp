#include "qt/FindItemView.h"

#include "qt/Pictures.h"
#include "qt/QtText.h"
#include "tools/FindItemDlg.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

QtFindItemView::QtFindItemView(CFindItemDlg& d, QWidget* parent) : QtDialogView(d, parent), dlg(d)
{
    setWindowTitle(QString::fromLatin1(CFindItemDlg::Caption));
    setObjectName(QStringLiteral("FindItem"));

    // One column of CFindItemDlg::ColumnWidth without a header, each row with its item's tree picture.
    list = new QListWidget(this);
    list->setObjectName(QStringLiteral("PossibleChoices"));
    list->setAccessibleName(QString::fromLatin1(CFindItemDlg::ColumnTitle));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setMinimumWidth(Px(CFindItemDlg::ColumnWidth / 2));
    connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!showing)
            dlg.Selected = row;
    });
    connect(list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) { dlg.OnGoto(); });

    search = new QLineEdit(this);
    search->setObjectName(QStringLiteral("Search"));
    search->setMaxLength(CFindItemDlg::MaxSearch);
    connect(search, &QLineEdit::textEdited, this, [this](const QString& text) { dlg.Search = QtText::Stored(text); });

    cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Cancel"));
    cancel->setAutoDefault(false);
    searchButton = new QPushButton(QStringLiteral("Search"), this);
    searchButton->setObjectName(QStringLiteral("SearchButton"));
    searchButton->setDefault(true);
    gotoButton = new QPushButton(QStringLiteral("Goto"), this);
    gotoButton->setObjectName(QStringLiteral("Goto"));
    gotoButton->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, [this] { dlg.OnClose(); });
    connect(searchButton, &QPushButton::clicked, this, [this] { dlg.OnSearch(); });
    connect(gotoButton, &QPushButton::clicked, this, [this] { dlg.OnGoto(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cancel);
    buttons->addStretch();
    buttons->addWidget(searchButton);
    buttons->addWidget(gotoButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list);
    layout->addWidget(search);
    layout->addLayout(buttons);
    // What the user types on opening goes into the search text, and Enter searches.
    search->setFocus(Qt::OtherFocusReason);
}

void QtFindItemView::ShowFields()
{
    showing = true;
    if (search->text() != QtText::Shown(dlg.Search))
        search->setText(QtText::Shown(dlg.Search));
    list->clear();
    for (const CFindItemDlg::CRow& row : dlg.Rows)
        new QListWidgetItem(QIcon(QPixmap::fromImage(QtPictures::TreePicture(row.image))), QtText::Shown(row.label),
                            list);
    list->setCurrentRow(dlg.Selected);
    gotoButton->setEnabled(dlg.GotoEnabled());
    showing = false;
}
