/*
 * Shows a search dialog: a list of results above a text field, a check box and three buttons. What
 * the user types or chooses is written straight into the dialog object, and ShowFields copies its
 * state back into the widgets, with `showing` set so that the refill is not taken for a choice.
 * The list model keeps no rows of its own but reads dlg.Rows, so it has to be reset when they
 * change. Typing restarts a one-shot timer whose end runs the search; the Search button, or Down
 * during the wait, searches at once.
 */
#include "qt/FindItemView.h"

#include "qt/Pictures.h"
#include "qt/QtText.h"
#include "tools/FindItemDlg.h"

#include <QAbstractListModel>
#include <QCheckBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <map>

// The found rows as the list shows them, read from the dialog when drawn: a search that finds most of a large
// order of battle makes no widget item per row.
class QtFoundRowsModel : public QAbstractListModel
{
public:
    QtFoundRowsModel(const CFindItemDlg& d, QObject* parent) : QAbstractListModel(parent), dlg(d) {}

    int rowCount(const QModelIndex& parent) const override
    {
        // A flat list has rows only under the invalid root index; a valid parent is itself a row
        // and has no children.
        if (parent.isValid())
            return 0;
        // The note counts as one row without an entry in dlg.Rows, so data() has to deal with it
        // before it indexes the vector.
        return dlg.ShowsNothingFound() ? 1 : static_cast<int>(dlg.Rows.size());
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        // "Nothing found" is a note, not a choice.
        return dlg.ShowsNothingFound() ? Qt::NoItemFlags : QAbstractListModel::flags(index);
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (dlg.ShowsNothingFound())
            return role == Qt::DisplayRole ? QVariant(QString::fromLatin1(CFindItemDlg::NothingFound)) : QVariant();
        // Rows is read live, so an index from before a shorter search may lie past the end: with 3
        // rows left, row 5 gives an empty value.
        if (!index.isValid() || index.row() >= static_cast<int>(dlg.Rows.size()))
            return {};
        const CFindItemDlg::CRow& row = dlg.Rows[static_cast<std::size_t>(index.row())];
        if (role == Qt::DisplayRole)
            return QtText::Shown(CFindItemDlg::RowText(row));
        if (role == Qt::DecorationRole)
            return Icon(row.image);
        return {};
    }
    void Reset()
    {
        // Nothing is copied between the two calls; they only make the view ask again. A reset also
        // drops the view's current row, which ShowFields then sets anew.
        beginResetModel();
        endResetModel();
    }

private:
    const QIcon& Icon(int image) const
    {
        // Each picture is made at its first drawing and kept by image number. Later insertions
        // into a std::map leave the returned reference valid.
        auto found = icons.find(image);
        if (found == icons.end())
            found = icons.emplace(image, QtPictures::CrispIcon(QtPictures::TreePicture(image))).first;
        return found->second;
    }

    const CFindItemDlg& dlg;
    mutable std::map<int, QIcon> icons;
};

namespace
{
constexpr int TypingPause = 150; // milliseconds
} // namespace

QtFindItemView::QtFindItemView(CFindItemDlg& d, QWidget* parent) : QtDialogView(d, parent), dlg(d)
{
    setWindowTitle(QString::fromLatin1(CFindItemDlg::Caption));

    // One column of CFindItemDlg::ColumnWidth without a header, each row with its item's tree picture.
    rows = new QtFoundRowsModel(dlg, this);
    list = new QListView(this);
    list->setObjectName(QStringLiteral("PossibleChoices"));
    list->setAccessibleName(QString::fromLatin1(CFindItemDlg::ColumnTitle));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    list->setMinimumWidth(Px(CFindItemDlg::ColumnWidth / 2));
    list->setModel(rows);
    // Comes after setModel, which gives the list a new selection model; a connection made earlier
    // would be to the old one.
    connect(list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (!showing)
                    dlg.Selected = current.isValid() ? current.row() : -1;
            });
    connect(list, &QListView::doubleClicked, this, [this](const QModelIndex&) { dlg.OnGoto(); });
    // Enter on a result is Goto; in the search field it searches.
    list->installEventFilter(this);

    matchCase = new QCheckBox(QStringLiteral("Match case"), this);
    matchCase->setObjectName(QStringLiteral("MatchCase"));
    // Needs no `showing` check: ShowFields sets the box from dlg.MatchCase, so the handler only
    // writes the same value back.
    connect(matchCase, &QCheckBox::toggled, this, [this](bool on) { dlg.MatchCase = on; });

    search = new QLineEdit(this);
    search->setObjectName(QStringLiteral("Search"));
    search->setAccessibleName(QStringLiteral("Search"));
    search->setMaxLength(CFindItemDlg::MaxSearch);
    typing = new QTimer(this);
    typing->setSingleShot(true);
    typing->setInterval(TypingPause);
    connect(typing, &QTimer::timeout, this, [this] {
        // The pause may end after the dialog was closed but while this view still exists.
        if (!dlg.IsClosed())
            dlg.OnSearch();
    });
    // textEdited reports the user's edits only, so setText in ShowFields starts no search. Each
    // edit restarts the pause: keys at 0, 100 and 200 ms lead to one search, at 350 ms.
    connect(search, &QLineEdit::textEdited, this, [this](const QString& text) {
        dlg.Search = QtText::Stored(text);
        typing->start();
    });
    // Down goes from the text into the results.
    search->installEventFilter(this);

    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Cancel"));
    cancel->setAutoDefault(false);
    auto* searchButton = new QPushButton(QStringLiteral("Search"), this);
    searchButton->setObjectName(QStringLiteral("SearchButton"));
    searchButton->setDefault(true);
    gotoButton = new QPushButton(QStringLiteral("Goto"), this);
    gotoButton->setObjectName(QStringLiteral("Goto"));
    gotoButton->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, [this] { dlg.OnClose(); });
    connect(searchButton, &QPushButton::clicked, this, [this] {
        // Drops the pending search, which would otherwise run a second time for the same text.
        typing->stop();
        dlg.OnSearch();
    });
    connect(gotoButton, &QPushButton::clicked, this, [this] { dlg.OnGoto(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cancel);
    buttons->addStretch();
    buttons->addWidget(searchButton);
    buttons->addWidget(gotoButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list);
    layout->addWidget(search);
    layout->addWidget(matchCase);
    layout->addLayout(buttons);
    // What the user types on opening goes into the search text, and Enter searches.
    search->setFocus(Qt::OtherFocusReason);
}

void QtFindItemView::ShowFields()
{
    showing = true;
    // setText moves the cursor to the end and clears the undo history, so the text is left alone
    // when it already matches, as after a search in the middle of typing.
    if (search->text() != QtText::Shown(dlg.Search))
        search->setText(QtText::Shown(dlg.Search));
    matchCase->setChecked(dlg.MatchCase);
    rows->Reset();
    // Follows the reset, so the row is checked against the new row count. With -1 the invalid
    // index leaves no row current.
    list->setCurrentIndex(dlg.Selected >= 0 ? rows->index(dlg.Selected, 0) : QModelIndex());
    gotoButton->setEnabled(dlg.GotoEnabled());
    showing = false;
}

bool QtFindItemView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == search && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down && dlg.GotoEnabled()) {
        // Within the pause the list still shows the results of the older text, so the search is
        // brought forward before the focus goes there.
        if (typing->isActive()) {
            typing->stop();
            dlg.OnSearch();
        }
        list->setFocus(Qt::TabFocusReason);
        // A row that is already current is kept. Otherwise the first one is taken and, as
        // `showing` is false here, also written to dlg.Selected.
        if (!list->currentIndex().isValid())
            list->setCurrentIndex(rows->index(0, 0));
        return true;
    }
    if (watched == list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && dlg.GotoEnabled()) {
            dlg.OnGoto();
            return true;
        }
    }
    return QtDialogView::eventFilter(watched, event);
}
