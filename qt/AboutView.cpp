/*
 * Builds the About window once, from fixed texts of the dialog class. Nothing in it changes later,
 * so ShowFields has no work, and the OK button hands over to the logic's OnOk instead of closing
 * the window itself.
 */
#include "qt/AboutView.h"

#include "qt/Pictures.h"
#include "shell/AboutDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QtAboutView::QtAboutView(CAboutDlg& dlg, QWidget* parent) : QtDialogView(dlg, parent)
{
    setWindowTitle(QString::fromLatin1(CAboutDlg::Caption));

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Icon"));
    icon->setPixmap(QtPictures::ProgramIcon().pixmap(32, 32));
    auto* text = new QLabel(QString::fromLatin1(CAboutDlg::Text), this);
    text->setObjectName(QStringLiteral("Text"));
    auto* package = new QLabel(QString::fromLatin1(CAboutDlg::PackageText), this);
    package->setObjectName(QStringLiteral("PackageText"));
    package->setWordWrap(true);
    package->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Ok"));
    ok->setDefault(true);
    // The capture refers to the dialog object itself, not to the constructor's parameter, so it
    // stays usable after the constructor returns as long as that object lives.
    connect(ok, &QPushButton::clicked, this, [&dlg] { dlg.OnOk(); });

    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addSpacing(Px(8));
    top->addWidget(text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(package);
    layout->addWidget(ok, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
