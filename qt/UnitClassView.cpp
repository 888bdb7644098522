/*
 * Shows a line of text and lets the user answer with one of three unit classes. The constructor
 * builds the prompt, an empty line box and the buttons, each of which calls its own method of the
 * dialog. ShowFields fills in the line, so it has to run before the user can judge it.
 */
#include "qt/UnitClassView.h"

#include "qt/QtText.h"
#include "ui/UnitClassDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QtUnitClassView::QtUnitClassView(CUnitClassDlg& d, QWidget* parent) : QtDialogView(d, parent), dlg(d)
{
    setWindowTitle(QString::fromLatin1(CUnitClassDlg::Caption));

    auto* prompt = new QLabel(QString::fromLatin1(CUnitClassDlg::Prompt), this);
    prompt->setObjectName(QStringLiteral("Prompt"));
    line = new QLabel(this);
    line->setObjectName(QStringLiteral("Line"));
    // By default a label guesses whether its text is rich text; plain format shows a line with
    // something like <b> in it character for character.
    line->setTextFormat(Qt::PlainText);
    line->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // This is a lower bound: a longer line widens the label, and the window with it through
    // SetFixedSize.
    line->setMinimumWidth(Px(CUnitClassDlg::LineWidth * 4));
    auto* infantry = new QPushButton(QStringLiteral("Infantry"), this);
    infantry->setObjectName(QStringLiteral("Infantry"));
    infantry->setDefault(true);
    auto* cavalry = new QPushButton(QStringLiteral("Cavalry"), this);
    cavalry->setObjectName(QStringLiteral("Cavalry"));
    // Without auto default, Enter still means Infantry when the focus is on this button; Space
    // presses the focused one.
    cavalry->setAutoDefault(false);
    auto* artillery = new QPushButton(QStringLiteral("Artillery"), this);
    artillery->setObjectName(QStringLiteral("Artillery"));
    artillery->setAutoDefault(false);
    connect(infantry, &QPushButton::clicked, this, [this] { dlg.OnInfantry(); });
    connect(cavalry, &QPushButton::clicked, this, [this] { dlg.OnCavalry(); });
    connect(artillery, &QPushButton::clicked, this, [this] { dlg.OnArtillery(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(infantry);
    buttons->addWidget(cavalry);
    buttons->addWidget(artillery);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(line);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void QtUnitClassView::ShowFields()
{
    line->setText(QtText::Shown(dlg.Line));
}
