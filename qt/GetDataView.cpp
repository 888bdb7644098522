/*
 * Lays out two read-only file paths with browse buttons and three drop-down lists, and ties them
 * to a CGetDataDlg. Clicks and choices go to the dialog object through the connected handlers,
 * while ShowFields brings its values back and enables the controls as it says. The `showing` flag
 * keeps the lists from reporting that refill as the user's choice.
 */
#include "qt/GetDataView.h"

#include "qt/DialogButtons.h"
#include "qt/QtText.h"
#include "reports/GetDataDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A row's position in the array is the number the dialog stores: choosing the third row gives 2.
// Reordering an array therefore changes what a stored number selects.
template <std::size_t N>
QComboBox* MakeList(QWidget* parent, const char* name, const char* const (&rows)[N])
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    for (const char* row : rows)
        list->addItem(QString::fromLatin1(row));
    return list;
}

QPushButton* MakeBrowse(QWidget* parent, const char* name)
{
    auto* b = new QPushButton(QStringLiteral("..."), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    b->setFixedWidth(QtDialogView::Px(16));
    return b;
}

QLineEdit* MakePath(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    // The path changes only through the dialog object, so no handler has to read the field back.
    e->setReadOnly(true);
    e->setMinimumWidth(QtDialogView::Px(160));
    return e;
}

} // namespace

QtGetDataView::QtGetDataView(CGetDataDlg& d, QWidget* parent) : QtDialogView(d, parent), dlg(d)
{
    setWindowTitle(QString::fromLatin1(CGetDataDlg::Caption));

    data = MakePath(this, "DataFile");
    auto* dataBrowse = MakeBrowse(this, "DataFileBrowse");
    notFound = MakeList(this, "NotExistingEntries", CGetDataDlg::NotFoundRows);
    empty = MakeList(this, "EmptyStructures", CGetDataDlg::EmptyRows);
    output = MakeList(this, "OutputTo", CGetDataDlg::OutputRows);
    other = MakePath(this, "OtherFile");
    otherBrowse = MakeBrowse(this, "OtherFileBrowse");
    connect(dataBrowse, &QPushButton::clicked, this, [this] { dlg.OnBrowseData(); });
    connect(otherBrowse, &QPushButton::clicked, this, [this] { dlg.OnBrowseOther(); });
    // The lists are connected after MakeList has filled them: the first item added moves the
    // current index from -1 to 0, which would otherwise overwrite the dialog's value.
    connect(notFound, &QComboBox::currentIndexChanged, this, [this](int row) {
        if (!showing)
            dlg.NotFound = row;
    });
    connect(empty, &QComboBox::currentIndexChanged, this, [this](int row) {
        if (!showing)
            dlg.EmptyStructures = row;
    });
    connect(output, &QComboBox::currentIndexChanged, this, [this](int row) {
        if (!showing)
            dlg.OnOutputChanged(row);
    });

    auto* grid = new QGridLayout;
    const char* const labels[] = {"Data file", "Not existing entries", "Empty structures", "Output to", "Data file"};
    for (int r = 0; r < 5; ++r) {
        auto* label = new QLabel(QString::fromLatin1(labels[r]), this);
        // Two captions read "Data file"; the numbered object names, Label1 and Label5, tell them
        // apart.
        label->setObjectName(QStringLiteral("Label%1").arg(r + 1));
        grid->addWidget(label, r, 0);
    }
    grid->addWidget(data, 0, 1);
    grid->addWidget(dataBrowse, 0, 2);
    grid->addWidget(notFound, 1, 1, 1, 2);
    grid->addWidget(empty, 2, 1, 1, 2);
    grid->addWidget(output, 3, 1, 1, 2);
    grid->addWidget(other, 4, 1);
    grid->addWidget(otherBrowse, 4, 2);

    QHBoxLayout* buttons = AcceptCancelRow(this, [this] { dlg.OnAccept(); }, [this] { dlg.OnClose(); });
    // AcceptCancelRow hands back only the layout, so the button is looked up by its object name.
    // ShowFields uses the pointer unchecked, so the name has to stay the same on both sides.
    accept = findChild<QPushButton*>(QStringLiteral("Accept"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

void QtGetDataView::ShowFields()
{
    showing = true;
    data->setText(QtText::FromPath(dlg.DataFile));
    notFound->setCurrentIndex(dlg.NotFound);
    empty->setCurrentIndex(dlg.EmptyStructures);
    output->setCurrentIndex(dlg.Output);
    other->setText(QtText::FromPath(dlg.OtherFile));
    other->setEnabled(dlg.OtherFileEnabled());
    otherBrowse->setEnabled(dlg.OtherFileEnabled());
    accept->setEnabled(dlg.AcceptEnabled());
    showing = false;
}
