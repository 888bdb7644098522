/*
 * Presents the result of a planned update for the user to accept or cancel. The constructor hands
 * the dialog's three text vectors to list views that read them in place, and decides there whether
 * the notes are shown, so the vectors have to be filled before the view is built. ShowFields
 * refreshes only the summary and the state of the two buttons, not the lists.
 */
#include "qt/UpdateSpreadsheetView.h"

#include "qt/DialogButtons.h"
#include "reports/UpdateSpreadsheetDlg.h"

#include <QAbstractListModel>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>
#include <vector>

namespace {

// Rows read from the dialog's list as the view draws them: an update of a whole large order of battle lists a
// row for each of its items.
class QtTextRowsModel : public QAbstractListModel
{
public:
    // The vector is referenced, not copied, and the model sends no change signals: it has to
    // outlive the model and keep its rows while the list is shown.
    QtTextRowsModel(const std::vector<std::string>& r, QObject* parent) : QAbstractListModel(parent), rows(r) {}

    int rowCount(const QModelIndex& parent) const override
    {
        // A valid parent is itself a row of this flat list and so has no children.
        return parent.isValid() ? 0 : static_cast<int>(rows.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // For roles other than the text, such as icon or font, the empty value makes the view use
        // its defaults.
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= static_cast<int>(rows.size()))
            return {};
        // The texts are UTF-8 already: names were converted as the editor shows them.
        return QString::fromStdString(rows[static_cast<std::size_t>(index.row())]);
    }

private:
    const std::vector<std::string>& rows;
};

QListView* MakeList(QWidget* parent, const char* name, const std::vector<std::string>& rows)
{
    auto* list = new QListView(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setAccessibleName(QString::fromLatin1(name));
    // The view may then take one row's size for all of them instead of measuring each, which
    // matters for long lists.
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setMinimumWidth(QtDialogView::Px(300));
    // setModel does not take ownership, so the list is made the model's parent and deletes it.
    list->setModel(new QtTextRowsModel(rows, list));
    return list;
}

} // namespace

QtUpdateSpreadsheetView::QtUpdateSpreadsheetView(CUpdateSpreadsheetDlg& d, QWidget* parent)
    : QtDialogView(d, parent), dlg(d)
{
    setWindowTitle(QString::fromLatin1(CUpdateSpreadsheetDlg::Caption));
    summary = new QLabel(this);
    summary->setObjectName(QStringLiteral("Summary"));
    changes = MakeList(this, "Changes", dlg.Changes);
    skipped = MakeList(this, "Skipped", dlg.Skipped);
    auto* skippedLabel = new QLabel(QStringLiteral("Skipped rows"), this);
    skippedLabel->setObjectName(QStringLiteral("SkippedLabel"));
    notes = MakeList(this, "Notes", dlg.Notes);
    auto* notesLabel = new QLabel(QStringLiteral("Notes"), this);
    notesLabel->setObjectName(QStringLiteral("NotesLabel"));
    notes->setVisible(!dlg.Notes.empty());
    notesLabel->setVisible(!dlg.Notes.empty());

    QHBoxLayout* buttons = AcceptCancelRow(this, [this] { dlg.OnAccept(); }, [this] { dlg.OnCancel(); });
    // The buttons are found by object name among this window's children, so this must follow
    // AcceptCancelRow and use the names set there; findChild gives null for an unknown name, and
    // ShowFields uses both pointers untested.
    accept = findChild<QPushButton*>(QStringLiteral("Accept"));
    cancel = findChild<QPushButton*>(QStringLiteral("Cancel"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    // The stretch factors give the changes twice the weight of the skipped rows or the notes when
    // height is shared out.
    layout->addWidget(changes, 2);
    layout->addWidget(skippedLabel);
    layout->addWidget(skipped, 1);
    layout->addWidget(notesLabel);
    layout->addWidget(notes, 1);
    layout->addLayout(buttons);
}

void QtUpdateSpreadsheetView::ShowFields()
{
    summary->setText(QString::fromStdString(dlg.Summary));
    accept->setEnabled(dlg.AcceptEnabled());
    // Enter never applies a file with refused rows.
    accept->setDefault(dlg.AcceptIsDefault());
    // Auto default has to go off too, or Accept would become the default button again as soon as
    // it got the focus.
    accept->setAutoDefault(dlg.AcceptIsDefault());
    cancel->setDefault(!dlg.AcceptIsDefault());
}
