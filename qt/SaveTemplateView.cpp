/*
 * Shows the template about to be saved and writes the chosen country and the typed name into the
 * dialog object at once. Type and cost can be read but not edited. ShowFields goes the other way
 * and refills the widgets from the dialog.
 */
#include "qt/SaveTemplateView.h"

#include "editing/SaveTemplateDlg.h"
#include "foundation/TextFormat.h"
#include "qt/DialogButtons.h"
#include "qt/QtText.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>


QtSaveTemplateView::QtSaveTemplateView(CSaveTemplateDlg& d, QWidget* parent) : QtDialogView(d, parent), dlg(d)
{
    setWindowTitle(QString::fromLatin1(CSaveTemplateDlg::Caption));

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
    // textEdited reports typing but not setText, so ShowFields can set the name without a blocker.
    connect(name, &QLineEdit::textEdited, this, [this](const QString& text) { dlg.Name = QtText::Stored(text, dlg.Name); });

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Country"), country);
    form->addRow(QStringLiteral("Type"), type);
    form->addRow(QStringLiteral("Cost"), cost);
    form->addRow(QStringLiteral("Name"), name);
    QHBoxLayout* buttons = AcceptCancelRow(this, [this] { dlg.OnAccept(); }, [this] { dlg.OnCancel(); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    NameFormLabels(form);
}

void QtSaveTemplateView::ShowFields()
{
    // Without this, clear() and the first addItem would signal the indexes -1 and 0, and the
    // handler would overwrite dlg.Country before setCurrentIndex reads it.
    const QSignalBlocker blocker(country);
    country->clear();
    for (const std::string& side : dlg.Countries)
        country->addItem(QtText::Shown(side));
    country->setCurrentIndex(dlg.Country);
    type->setText(QtText::Shown(dlg.Type));
    cost->setText(QString::fromStdString(FormatG(dlg.Cost)));
    name->setText(QtText::Shown(dlg.Name));
}
