/*
 * Builds the rows that item editors have in common and fills them from the logic object. Each
 * Add...Row function fills the grid line `row` and steps it on, so the order of the calls is the
 * order on the screen. Controls that take the focus are also registered with the form base, which
 * reports it to the logic. ShowCommon refills the shared fields and ends with ShowEdits, while
 * ShowList serves the combo boxes.
 */
#include "qt/ItemEditorView.h"

#include "editors/ItemEditorDlg.h"
#include "model/Item.h"
#include "qt/QtText.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace
{
// Long enough for any number the fields accept.
constexpr int DigitsLength = 9;
} // namespace

// The hooks hold addresses inside the dialog and references to it, so it must outlive the view.
// They use the parameter d because the member dlg is not yet bound while the base is constructed.
QtItemEditorView::QtItemEditorView(CItemEditorDlg& d, QWidget* parent)
    : QtFieldForm(d, parent,
                  {&d.Focus, &d.MoveFocusTo, CItemEditorDlg::NoControl,
                   [&d](int control) { return d.OnLeave(control); }, [&d] { d.OnDefaultButton(); }}),
      dlg(d)
{
    setWindowTitle(QString::fromLatin1(d.Caption()));
    grid = new QGridLayout;
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    // The window takes the size its contents ask for and follows them; the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QLabel* QtItemEditorView::Caption(const char* caption, const char* objectName)
{
    auto* label = new QLabel(QString::fromLatin1(caption), this);
    label->setObjectName(QString::fromLatin1(objectName) + QStringLiteral("Label"));
    return label;
}

QLineEdit* QtItemEditorView::AddNameRow()
{
    grid->addWidget(Caption("Name", "Name"), row, 0);
    // The limit is for typing: a longer stored name shows whole (and a field cut to the limit would cut it).
    const int limit =
        std::max(static_cast<int>(dlg.NameLimit()), static_cast<int>(QtText::Shown(dlg.Item().name).size()));
    // The larger length wins: with a limit of 20 and a stored name of 25 characters, the field
    // accepts 25.
    QLineEdit* name = AddEdit(CItemEditorDlg::NameField, dlg.Name, limit, false);
    name->setObjectName(QStringLiteral("Name"));
    name->setMinimumWidth(Px(150));
    grid->addWidget(name, row++, 1, 1, 2);
    return name;
}

// `dots` and `label` are optional outputs: the button is made only when `dots` is given. Typed
// digits go straight into `field`, so that string must live as long as the view.
QLineEdit* QtItemEditorView::AddNumberRow(const char* caption, const char* objectName, int control,
                                          std::string& field, QPushButton** dots, QLabel** label)
{
    QLabel* text = Caption(caption, objectName);
    grid->addWidget(text, row, 0);
    if (label)
        *label = text;
    QLineEdit* edit = AddEdit(control, field, DigitsLength, true);
    edit->setObjectName(QString::fromLatin1(objectName));
    grid->addWidget(edit, row, 1);
    if (dots) {
        *dots = new QPushButton(QStringLiteral("..."), this);
        (*dots)->setObjectName(QString::fromLatin1(objectName) + QStringLiteral("Button"));
        (*dots)->setAutoDefault(false);
        (*dots)->setFixedWidth(Px(16));
        TrackOther(*dots);
        grid->addWidget(*dots, row, 2);
    }
    ++row;
    return edit;
}

QComboBox* QtItemEditorView::AddListRow(const char* caption, const char* objectName, int control)
{
    grid->addWidget(Caption(caption, objectName), row, 0);
    auto* list = new QComboBox(this);
    list->setObjectName(QString::fromLatin1(objectName));
    list->setMinimumWidth(Px(150));
    Track(list, control);
    grid->addWidget(list, row++, 1, 1, 2);
    return list;
}

// The box carries its caption itself, so the first column stays empty in this row.
QCheckBox* QtItemEditorView::AddCheckRow(const char* caption, const char* objectName, int control)
{
    auto* box = new QCheckBox(QString::fromLatin1(caption), this);
    box->setObjectName(QString::fromLatin1(objectName));
    Track(box, control);
    grid->addWidget(box, row++, 1, 1, 2);
    return box;
}

QLineEdit* QtItemEditorView::AddDisplayRow(const char* caption, const char* objectName)
{
    grid->addWidget(Caption(caption, objectName), row, 0);
    auto* display = new QLineEdit(this);
    display->setObjectName(QString::fromLatin1(objectName));
    display->setReadOnly(true);
    // Keeps the field out of the Tab order, so it has no focus to report and is not tracked.
    display->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(display, row++, 1, 1, 2);
    return display;
}

// Sets both pointers together; ShowCommon tests only `cost` to learn whether an editor has these
// rows.
void QtItemEditorView::AddCostRows()
{
    costModifier = AddDisplayRow("Cost modifier", "CostModifier");
    cost = AddDisplayRow("Cost", "Cost");
}

void QtItemEditorView::AddButtons(const std::vector<QPushButton*>& extra)
{
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : extra)
        buttons->addWidget(b);
    buttons->addStretch();
    auto make = [&](const char* caption) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(caption));
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    QPushButton* cancel = make("Cancel");
    QPushButton* reset = make("Reset");
    QPushButton* accept = make("Accept");
    TrackOther(cancel);
    TrackOther(reset);
    // Accept has a number of its own, so the logic can tell the focus on it from that on Cancel or
    // Reset.
    Track(accept, CItemEditorDlg::AcceptButton);
    SetAcceptButton(accept);
    connect(cancel, &QPushButton::clicked, this, [this] { dlg.OnCancel(); });
    connect(reset, &QPushButton::clicked, this, [this] { dlg.OnReset(); });
    connect(accept, &QPushButton::clicked, this, [this] { dlg.OnAccept(); });
    // The cast relies on the constructor having installed a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->addLayout(buttons);
}

void QtItemEditorView::ShowCommon()
{
    if (cost) {
        // The number alone: the blank the cost texts end in would be read out and copied with it.
        cost->setText(QtText::Shown(dlg.Cost).trimmed());
        costModifier->setText(QtText::Shown(dlg.CostModifier).trimmed());
    }
    // Done at the first call only, so later refreshes leave the focus where the user put it. It
    // has to precede ShowEdits, which carries out the move.
    if (!opened) {
        // "Name" has the focus when the editor opens.
        opened = true;
        dlg.MoveFocusTo = CItemEditorDlg::NameField;
    }
    ShowEdits();
}

void QtItemEditorView::ShowList(QComboBox* list, const std::vector<std::string>& rows, int selected)
{
    // Clearing, filling and selecting would each be signalled as a change of the current row.
    QSignalBlocker block(list);
    // Compares the counts, then the texts up to the first difference. Equal rows are left in place
    // and only the selection is set.
    bool same = list->count() == static_cast<int>(rows.size());
    for (int i = 0; same && i < list->count(); ++i)
        same = list->itemText(i) == QtText::Shown(rows[static_cast<std::size_t>(i)]);
    if (!same) {
        list->clear();
        for (const std::string& r : rows)
            list->addItem(QtText::Shown(r));
    }
    // Needed after a refill too, since adding the first item makes row 0 current; -1 shows no
    // choice.
    list->setCurrentIndex(selected);
}
