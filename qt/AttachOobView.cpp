/*
 * Shows the attached orders of battle with a name and path for editing, and leaves every action to
 * the logic. Selecting a row and typing a name write straight into dlg, while the buttons and a
 * double click call its handlers. ShowFields copies the logic's state back into the controls. The
 * path is read-only here, and its "..." button calls OnBrowse.
 */
#include "qt/AttachOobView.h"

#include "qt/ListRows.h"
#include "qt/PathField.h"
#include "qt/QtText.h"
#include "tools/AttachOobDlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

QtAttachOobView::QtAttachOobView(CAttachOobDlg& d, QWidget* parent) : QtDialogView(d, parent), dlg(d)
{
    setWindowTitle(QString::fromLatin1(CAttachOobDlg::Caption));

    list = new QListWidget(this);
    list->setAccessibleName(QStringLiteral("Attached orders of battle"));
    list->setObjectName(QStringLiteral("List"));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The row number is handed to the logic as it is, so the list must keep the order of dlg.Rows.
    list->setSortingEnabled(false);
    list->setMinimumSize(Px(180), Px(90));
    connect(list, &QListWidget::itemSelectionChanged, this, [this] { dlg.Selected = SelectedRow(list); });
    connect(list, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { dlg.OnDoubleClick(list->row(item)); });

    auto* fields = new QGridLayout;
    auto* nameLabel = new QLabel(QStringLiteral("Name"), this);
    nameLabel->setObjectName(QStringLiteral("NameLabel"));
    fields->addWidget(nameLabel, 0, 0);
    name = new QLineEdit(this);
    name->setObjectName(QStringLiteral("Name"));
    name->setMaxLength(CAttachOobDlg::MaxName);
    fields->addWidget(name, 0, 1, 1, 2);
    // Qt sends textEdited for the user's typing but not for setText, so ShowFields does not write
    // the name back through here.
    connect(name, &QLineEdit::textEdited, this,
            [this](const QString& text) { dlg.Name = QtText::Stored(text, shownName); });
    auto* pathLabel = new QLabel(QStringLiteral("Path"), this);
    pathLabel->setObjectName(QStringLiteral("PathLabel"));
    fields->addWidget(pathLabel, 1, 0);
    path = new QLineEdit(this);
    path->setObjectName(QStringLiteral("Path"));
    path->setReadOnly(true);
    fields->addWidget(path, 1, 1);
    browse = new QPushButton(QStringLiteral("..."), this);
    browse->setObjectName(QStringLiteral("Browse"));
    // A push button in a QDialog is auto-default unless told otherwise, and would take Enter from
    // "Return" while it has the focus.
    browse->setAutoDefault(false);
    browse->setFixedWidth(Px(16));
    fields->addWidget(browse, 1, 2);
    connect(browse, &QPushButton::clicked, this, [this] { dlg.OnBrowse(); });

    auto* buttons = new QVBoxLayout;
    ret = new QPushButton(QStringLiteral("Return"), this);
    ret->setObjectName(QStringLiteral("Return"));
    ret->setDefault(true);
    del = new QPushButton(QStringLiteral("Delete"), this);
    del->setObjectName(QStringLiteral("Delete"));
    del->setAutoDefault(false);
    update = new QPushButton(QStringLiteral("Update"), this);
    update->setObjectName(QStringLiteral("Update"));
    update->setAutoDefault(false);
    buttons->addWidget(ret);
    buttons->addWidget(del);
    buttons->addWidget(update);
    buttons->addStretch();
    connect(ret, &QPushButton::clicked, this, [this] { dlg.OnReturn(); });
    connect(del, &QPushButton::clicked, this, [this] { dlg.OnDelete(); });
    connect(update, &QPushButton::clicked, this, [this] { dlg.OnUpdate(); });

    auto* left = new QVBoxLayout;
    left->addWidget(list, 1);
    left->addLayout(fields);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void QtAttachOobView::ShowFields()
{
    ShowRows(list, dlg.Rows, dlg.Selected);
    // Kept as the text behind what the field shows; the edit handler passes it to QtText::Stored
    // with each typed text.
    shownName = dlg.Name;
    const QString shown = QtText::Shown(dlg.Name);
    // QLineEdit cuts a text longer than its limit, so the limit is raised before setText: with a
    // limit of 30, a shown name of 45 characters gets 45. A later shorter name brings it back to
    // 30.
    name->setMaxLength(std::max<int>(CAttachOobDlg::MaxName, static_cast<int>(shown.size())));
    name->setText(shown);
    ShowPathField(path, QtText::Shown(dlg.Path));
}
