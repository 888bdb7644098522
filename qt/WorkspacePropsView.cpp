#include "qt/WorkspacePropsView.h"

#include "qt/QtText.h"
#include "shell/WorkspacePropsDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
QLineEdit* PathBox(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setReadOnly(true);
    edit->setMinimumWidth(QtDialogView::Px(220));
    return edit;
}

void ShowPath(QLineEdit* edit, const std::string& path)
{
    edit->setText(QtText::Shown(path));
    edit->setCursorPosition(0);
}
} // namespace

QtWorkspacePropsView::QtWorkspacePropsView(CWorkspacePropsDlg& d, QWidget* parent) : QtDialogView(d, parent), dlg(d)
{
    setWindowTitle(QString::fromLatin1(CWorkspacePropsDlg::Caption));
    setObjectName(QStringLiteral("WorkspaceProps"));

    auto* grid = new QGridLayout;
    int row = 0;
    grid->addWidget(new QLabel(QStringLiteral("Workspace title"), this), row, 0);
    title = new QLineEdit(this);
    title->setMaxLength(CWorkspacePropsDlg::MaxTitle);
    grid->addWidget(title, row++, 2);
    connect(title, &QLineEdit::textEdited, this,
            [this](const QString& text) { dlg.Title = QtText::Stored(text, shownTitle); });

    auto browseRow = [&](const char* label, QLineEdit*& edit, QPushButton*& button) {
        grid->addWidget(new QLabel(QString::fromLatin1(label), this), row, 0);
        button = new QPushButton(QStringLiteral("..."), this);
        button->setAutoDefault(false);
        button->setFixedWidth(Px(16));
        grid->addWidget(button, row, 1);
        edit = PathBox(this);
        grid->addWidget(edit, row++, 2);
    };
    browseRow("OOB file", oob, oobBrowse);
    browseRow("Backup file", backup, backupBrowse);
    browseRow("Target file", target, targetBrowse);
    connect(oobBrowse, &QPushButton::clicked, this, [this] { dlg.OnBrowseOob(); });
    connect(backupBrowse, &QPushButton::clicked, this, [this] { dlg.OnBrowseBackup(); });
    connect(targetBrowse, &QPushButton::clicked, this, [this] { dlg.OnBrowseTarget(); });

    for (int slot = 0; slot < CWorkspace::BitmapCount; ++slot) {
        grid->addWidget(new QLabel(QString::fromLatin1(CWorkspacePropsDlg::SlotLabel(slot)), this), row, 0);
        auto* box = new QCheckBox(this);
        box->setAccessibleName(QString::fromLatin1(CWorkspacePropsDlg::SlotLabel(slot)));
        grid->addWidget(box, row, 1, Qt::AlignCenter);
        auto* edit = PathBox(this);
        grid->addWidget(edit, row++, 2);
        connect(box, &QCheckBox::clicked, this, [this, slot](bool checked) { dlg.OnBitmapClicked(slot, checked); });
        boxes[static_cast<std::size_t>(slot)] = box;
        slotFiles[static_cast<std::size_t>(slot)] = edit;
    }

    auto* buttons = new QVBoxLayout;
    accept = new QPushButton(QStringLiteral("Accept"), this);
    accept->setDefault(true);
    reset = new QPushButton(QStringLiteral("Reset"), this);
    reset->setAutoDefault(false);
    cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setAutoDefault(false);
    buttons->addWidget(accept);
    buttons->addWidget(reset);
    buttons->addWidget(cancel);
    buttons->addStretch();
    connect(accept, &QPushButton::clicked, this, [this] { dlg.OnAccept(); });
    connect(reset, &QPushButton::clicked, this, [this] { dlg.OnReset(); });
    connect(cancel, &QPushButton::clicked, this, [this] { dlg.OnCancel(); });

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addSpacing(Px(6));
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void QtWorkspacePropsView::ShowFields()
{
    shownTitle = dlg.Title;
    const QString shown = QtText::Shown(dlg.Title);
    // The limit is for typing; a longer title from the file shows whole.
    title->setMaxLength(std::max<int>(CWorkspacePropsDlg::MaxTitle, static_cast<int>(shown.size())));
    title->setText(shown);
    ShowPath(oob, dlg.OobFile);
    ShowPath(backup, dlg.BackupFile);
    ShowPath(target, dlg.TargetFile);
    for (int slot = 0; slot < CWorkspace::BitmapCount; ++slot) {
        boxes[static_cast<std::size_t>(slot)]->setChecked(dlg.BitmapFlags[static_cast<std::size_t>(slot)] != 0);
        ShowPath(slotFiles[static_cast<std::size_t>(slot)], dlg.BitmapFiles[static_cast<std::size_t>(slot)]);
    }
    oobBrowse->setEnabled(dlg.OobBrowseEnabled());
    targetBrowse->setEnabled(dlg.TargetBrowseEnabled());
}
