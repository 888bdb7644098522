#include "qt/SaveTemplateView.h"

#include "editing/SaveTemplateDlg.h"
#include "qt/QtText.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cstdio>

namespace
{
QString Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return QString::fromLatin1(text);
}
} // namespace

QtSaveTemplateView::QtSaveTemplateView(CSaveTemplateDlg& d, QWidget* parent) : QtDialogView(d, parent), dlg(d)
{
    setWindowTitle(QString::fromLatin1(CSaveTemplateDlg::Caption));
    setObjectName(QStringLiteral("SaveTemplate"));

    country = new QComboBox(this);
    country->setObjectName(QStringLiteral("Country"));
    connect(country, &QComboBox::currentIndexChanged, this, [this](int i) { dlg.Country = i; });
    type = new QLineEdit(this);
    type->setObjectName(QStringLiteral("Type"));
    type->setReadOnly(true);
    cost = new QLineEdit(this);
    cost->setObjectName(QStringLiteral("Cost"));
    cost->setReadOnly(true);
    name = new QLineEdit(this);
    name->setObjectName(QStringLiteral("Name"));
    name->setMaxLength(static_cast<int>(CSaveTemplateDlg::NameLength));
    name->setMinimumWidth(Px(160));
    connect(name, &QLineEdit::textEdited, this, [this](const QString& text) { dlg.Name = QtText::Stored(text, dlg.Name); });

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
    form->addRow(QStringLiteral("Name"), name);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(accept);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    for (int i = 0; i < form->rowCount(); ++i)
        if (QLayoutItem* label = form->itemAt(i, QFormLayout::LabelRole))
            if (QWidget* w = label->widget())
                w->setObjectName(QStringLiteral("Label") + QString::number(i));
}

void QtSaveTemplateView::ShowFields()
{
    const QSignalBlocker blocker(country);
    country->clear();
    for (const std::string& side : dlg.Countries)
        country->addItem(QtText::Shown(side));
    country->setCurrentIndex(dlg.Country);
    type->setText(QtText::Shown(dlg.Type));
    cost->setText(Number(dlg.Cost));
    name->setText(QtText::Shown(dlg.Name));
}
