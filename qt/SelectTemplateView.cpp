/*
 * Shows the template choice dialog: two combo boxes narrow the list, and the list picks the
 * template. Each user change is written into the dialog object's field first and then announced
 * through its handler, which therefore sees the new value. ShowFields goes the other way and
 * copies the dialog's state into the widgets.
 */
#include "qt/SelectTemplateView.h"

#include "editing/SelectTemplateDlg.h"
#include "foundation/TextFormat.h"
#include "qt/ListRows.h"
#include "qt/DialogButtons.h"
#include "qt/QtText.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>


namespace
{
// Puts the choices and the current index into a box. Signals are blocked because clearing, filling
// and selecting would each fire currentIndexChanged, and the lambda connected to it would write
// those passing indexes back into the dialog. The items are rebuilt only when their number
// differs; otherwise just the selection moves.
void ShowChoices(QComboBox* box, const std::vector<std::string>& texts, int current)
{
    const QSignalBlocker blocker(box);
    if (box->count() != static_cast<int>(texts.size())) {
        box->clear();
        for (const std::string& text : texts)
            box->addItem(QtText::Shown(text));
    }
    box->setCurrentIndex(current);
}
} // namespace

QtSelectTemplateView::QtSelectTemplateView(CSelectTemplateDlg& d, QWidget* parent) : QtDialogView(d, parent), dlg(d)
{
    setWindowTitle(QString::fromLatin1(CSelectTemplateDlg::Caption));

    country = new QComboBox(this);
    country->setObjectName(QStringLiteral("Country"));
    connect(country, &QComboBox::currentIndexChanged, this, [this](int i) {
        dlg.Country = i;
        dlg.OnCountryChanged();
    });
    type = new QComboBox(this);
    type->setObjectName(QStringLiteral("Type"));
    connect(type, &QComboBox::currentIndexChanged, this, [this](int i) {
        dlg.Type = i;
        dlg.OnTypeChanged();
    });
    cost = new QLineEdit(this);
    cost->setObjectName(QStringLiteral("Cost"));
    cost->setReadOnly(true);
    list = new QListWidget(this);
    list->setAccessibleName(QStringLiteral("Templates"));
    list->setObjectName(QStringLiteral("List"));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setMinimumSize(Px(160), Px(100));
    connect(list, &QListWidget::itemSelectionChanged, this, [this] {
        dlg.Selected = SelectedRow(list);
        dlg.OnTemplateChosen();
    });

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Country"), country);
    form->addRow(QStringLiteral("Type"), type);
    form->addRow(QStringLiteral("Cost"), cost);
    QHBoxLayout* buttons = AcceptCancelRow(this, [this] { dlg.OnAccept(); }, [this] { dlg.OnCancel(); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(list, 1);
    layout->addLayout(buttons);
    // Ties the window to the layout's size hint, so the user can't resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    NameFormLabels(form);
}

void QtSelectTemplateView::ShowFields()
{
    ShowChoices(country, dlg.Countries, dlg.Country);
    ShowChoices(type, dlg.Types, dlg.Type);
    cost->setText(QString::fromStdString(FormatG(dlg.Cost)));
    ShowRows(list, dlg.Names, dlg.Selected);
}
