#include "qt/SelectTemplateView.h"

#include "editing/SelectTemplateDlg.h"
#include "qt/ListRows.h"
#include "qt/QtText.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cstdio>

namespace
{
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
    setObjectName(QStringLiteral("SelectTemplate"));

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
    list->setObjectName(QStringLiteral("List"));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setMinimumSize(Px(160), Px(100));
    connect(list, &QListWidget::itemSelectionChanged, this, [this] {
        dlg.Selected = SelectedRow(list);
        dlg.OnTemplateChosen();
    });

    accept = new QPushButton(QStringLiteral("Accept"), this);
    accept->setObjectName(QStringLiteral("Accept"));
    accept->setDefault(true);
    cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Cancel"));
    cancel->setAutoDefault(false);
    connect(accept, &QPushButton::clicked, this, [this] { dlg.OnAccept(); });
    connect(cancel, &QPushButton::clicked, this, [this] { dlg.OnCancel(); });

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Country"), country);
    form->addRow(QStringLiteral("Type"), type);
    form->addRow(QStringLiteral("Cost"), cost);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(accept);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(list, 1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    for (int i = 0; i < form->rowCount(); ++i)
        if (QLayoutItem* label = form->itemAt(i, QFormLayout::LabelRole))
            if (QWidget* w = label->widget())
                w->setObjectName(QStringLiteral("Label") + QString::number(i));
}

void QtSelectTemplateView::ShowFields()
{
    ShowChoices(country, dlg.Countries, dlg.Country);
    ShowChoices(type, dlg.Types, dlg.Type);
    char text[32];
    std::snprintf(text, sizeof text, "%g", dlg.Cost);
    cost->setText(QString::fromLatin1(text));
    ShowRows(list, dlg.Names, dlg.Selected);
}
