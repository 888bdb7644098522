/*
 * Edits the properties of a workspace through its dialog object: a title that is typed, three file
 * paths chosen with browse buttons, and a check box with a path for each bitmap slot. Typing
 * writes the title to the dialog at once, and clicks call its methods. ShowFields goes the other
 * way and copies the dialog's values into the widgets, so it has to run after the dialog changes
 * them. It also records the title it showed, which the typing handler needs.
 */
#include "qt/WorkspacePropsView.h"

#include "qt/PathField.h"
#include "qt/QtText.h"
#include "shell/WorkspacePropsDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
// Makes a box that cannot be typed in: the path changes in the dialog, and ShowPath brings it
// here.
QLineEdit* PathBox(QWidget* parent, const QString& name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    // Room for a long path, but no more than a third of a small screen.
    int width = QtDialogView::Px(220);
    // There may be no screen, and then the plain width stands. On a screen 600 pixels wide the box
    // gets at most 200.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        width = std::min(width, screen->availableGeometry().width() / 3);
    edit->setMinimumWidth(width);
    return edit;
}

void ShowPath(QLineEdit* edit, const std::string& path)
{
    ShowPathField(edit, QtText::Shown(path));
}
} // namespace

QtWorkspacePropsView::QtWorkspacePropsView(CWorkspacePropsDlg& d, QWidget* parent) : QtDialogView(d, parent), dlg(d)
{
    setWindowTitle(QString::fromLatin1(CWorkspacePropsDlg::Caption));

    auto* grid = new QGridLayout;
    // The next free grid row. Each row raises it with row++ while adding its last widget, in
    // column 2, so the caption and button must be added before that.
    int row = 0;
    auto* titleLabel = new QLabel(QStringLiteral("Workspace title"), this);
    titleLabel->setObjectName(QStringLiteral("TitleLabel"));
    grid->addWidget(titleLabel, row, 0);
    title = new QLineEdit(this);
    title->setObjectName(QStringLiteral("Title"));
    title->setMaxLength(CWorkspacePropsDlg::MaxTitle);
    grid->addWidget(title, row++, 2);
    // textEdited is sent for typing but not for setText, so showing a title in ShowFields does not
    // write it back. Stored is also given shownTitle, the title as the dialog held it when last
    // shown.
    connect(title, &QLineEdit::textEdited, this,
            [this](const QString& text) { dlg.Title = QtText::Stored(text, shownTitle); });

    // edit and button are references to the member pointers, so each call sets two members. The
    // calls have to come before the connect lines, which use these buttons.
    auto browseRow = [&](const char* label, const QString& name, QLineEdit*& edit, QPushButton*& button) {
        auto* caption = new QLabel(QString::fromLatin1(label), this);
        caption->setObjectName(name + QStringLiteral("Label"));
        grid->addWidget(caption, row, 0);
        button = new QPushButton(QStringLiteral("..."), this);
        button->setObjectName(name + QStringLiteral("Browse"));
        button->setAutoDefault(false);
        button->setFixedWidth(Px(16));
        grid->addWidget(button, row, 1);
        edit = PathBox(this, name);
        grid->addWidget(edit, row++, 2);
    };
    browseRow("OOB file", QStringLiteral("Oob"), oob, oobBrowse);
    browseRow("Backup file", QStringLiteral("Backup"), backup, backupBrowse);
    browseRow("Target file", QStringLiteral("Target"), target, targetBrowse);
    connect(oobBrowse, &QPushButton::clicked, this, [this] { dlg.OnBrowseOob(); });
    connect(backupBrowse, &QPushButton::clicked, this, [this] { dlg.OnBrowseBackup(); });
    connect(targetBrowse, &QPushButton::clicked, this, [this] { dlg.OnBrowseTarget(); });

    // The slot number is the index into boxes, slotFiles and the dialog's own arrays, so both
    // member arrays need at least BitmapCount entries.
    for (int slot = 0; slot < CWorkspace::BitmapCount; ++slot) {
        auto* caption = new QLabel(QString::fromLatin1(CWorkspacePropsDlg::SlotLabel(slot)), this);
        caption->setObjectName(QStringLiteral("BitmapLabel%1").arg(slot));
        grid->addWidget(caption, row, 0);
        auto* box = new QCheckBox(this);
        box->setObjectName(QStringLiteral("Bitmap%1").arg(slot));
        // The box has no text of its own, so it needs the slot's label as its name.
        box->setAccessibleName(QString::fromLatin1(CWorkspacePropsDlg::SlotLabel(slot)));
        grid->addWidget(box, row, 1, Qt::AlignCenter);
        auto* edit = PathBox(this, QStringLiteral("BitmapFile%1").arg(slot));
        grid->addWidget(edit, row++, 2);
        // clicked is sent for the user's clicks and not for setChecked, so ShowFields can set the
        // boxes without calling OnBitmapClicked. slot is captured by value because the loop goes
        // on.
        connect(box, &QCheckBox::clicked, this, [this, slot](bool checked) { dlg.OnBitmapClicked(slot, checked); });
        boxes[static_cast<std::size_t>(slot)] = box;
        slotFiles[static_cast<std::size_t>(slot)] = edit;
    }

    auto* buttons = new QVBoxLayout;
    accept = new QPushButton(QStringLiteral("Accept"), this);
    accept->setObjectName(QStringLiteral("Accept"));
    accept->setDefault(true);
    reset = new QPushButton(QStringLiteral("Reset"), this);
    reset->setObjectName(QStringLiteral("Reset"));
    // With auto default off for Reset and Cancel, Enter means Accept even when one of them has the
    // focus.
    reset->setAutoDefault(false);
    cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Cancel"));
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
    // Kept in the dialog's form, not the shown one, and renewed with each showing so that it
    // matches the text the user starts from.
    shownTitle = dlg.Title;
    const QString shown = QtText::Shown(dlg.Title);
    // The limit is for typing; a longer title from the file shows whole.
    title->setMaxLength(std::max<int>(CWorkspacePropsDlg::MaxTitle, static_cast<int>(shown.size())));
    // The limit has to be set first, since QLineEdit cuts a text to its maximum length. If
    // MaxTitle were 30, a title of 45 characters would raise the limit to 45, and a later one of
    // 10 would bring it back to 30.
    title->setText(shown);
    ShowPath(oob, dlg.OobFile);
    ShowPath(backup, dlg.BackupFile);
    ShowPath(target, dlg.TargetFile);
    for (int slot = 0; slot < CWorkspace::BitmapCount; ++slot) {
        // The dialog's flag decides, not the click: if the dialog left the flag at 0, the box is
        // cleared again here.
        boxes[static_cast<std::size_t>(slot)]->setChecked(dlg.BitmapFlags[static_cast<std::size_t>(slot)] != 0);
        ShowPath(slotFiles[static_cast<std::size_t>(slot)], dlg.BitmapFiles[static_cast<std::size_t>(slot)]);
    }
    // Two of the browse buttons depend on the dialog's state; the backup one stays as it was made.
    oobBrowse->setEnabled(dlg.OobBrowseEnabled());
    targetBrowse->setEnabled(dlg.TargetBrowseEnabled());
}
