/*
 * Lets the user step through the pictures of a strip or type a number, and paints the chosen one
 * directly on the window. Buttons call the dialog object, which holds the state. ShowFields copies
 * the bitmap into a QImage, fits the free area to the current picture and asks for a repaint;
 * paintEvent then draws the part that SourceRect names.
 */
#include "qt/SelectPictureView.h"

#include "editors/SelectPictureDlg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

// The base form is given the addresses of the dialog's focus fields and callbacks that capture the
// dialog by reference, so the dialog must live at least as long as the view. The field number
// passed to the first callback is ignored because the form has a single edit field.
QtSelectPictureView::QtSelectPictureView(CSelectPictureDlg& d, QWidget* parent)
    : QtFieldForm(d, parent,
                  {&d.Focus, &d.MoveFocusTo, CSelectPictureDlg::NoControl,
                   [&d](int) { return d.OnNumberLeft(); }, [&d] { d.OnDefaultButton(); }}),
      dlg(d)
{
    setWindowTitle(QString::fromLatin1(CSelectPictureDlg::Caption));

    // Kept free for the picture, which the dialog itself paints.
    pictureArea = new QWidget(this);
    pictureArea->setObjectName(QStringLiteral("PictureArea"));

    auto* group = new QGroupBox(QStringLiteral("Picture number"), this);
    group->setObjectName(QStringLiteral("PictureNumberGroup"));
    previous = new QPushButton(QStringLiteral("<-"), group);
    previous->setObjectName(QStringLiteral("Previous"));
    QLineEdit* number = AddEdit(CSelectPictureDlg::NumberField, d.NumberText, 9, true);
    // AddEdit is given no parent, so the field is moved into the group whose row it joins.
    number->setParent(group);
    number->setObjectName(QStringLiteral("Number"));
    number->setAlignment(Qt::AlignCenter);
    next = new QPushButton(QStringLiteral("->"), group);
    next->setObjectName(QStringLiteral("Next"));
    auto* numberRow = new QHBoxLayout(group);
    numberRow->addWidget(previous);
    numberRow->addWidget(number);
    numberRow->addWidget(next);

    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Cancel"));
    auto* reset = new QPushButton(QStringLiteral("Reset"), this);
    reset->setObjectName(QStringLiteral("Reset"));
    accept = new QPushButton(QStringLiteral("Accept"), this);
    accept->setObjectName(QStringLiteral("Accept"));
    for (QPushButton* b : {previous, next, cancel, reset, accept}) {
        // Otherwise a focused button would become the one Enter presses, bypassing the form's own
        // choice of default button.
        b->setAutoDefault(false);
        if (b != accept)
            TrackOther(b);
    }
    Track(accept, CSelectPictureDlg::AcceptButton);
    SetAcceptButton(accept);
    connect(previous, &QPushButton::clicked, this, [this] { dlg.OnPrevious(); });
    connect(next, &QPushButton::clicked, this, [this] { dlg.OnNext(); });
    connect(cancel, &QPushButton::clicked, this, [this] { dlg.OnCancel(); });
    connect(reset, &QPushButton::clicked, this, [this] { dlg.OnReset(); });
    connect(accept, &QPushButton::clicked, this, [this] { dlg.OnAccept(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(reset);
    buttons->addWidget(accept);
    auto* layout = new QVBoxLayout(this);
    // No margin at the left and top: the picture area then starts at the window's (0, 0), and
    // paintEvent can use PictureX and PictureY as window coordinates. The lower part gets its left
    // margin back from its own layout.
    layout->setContentsMargins(0, 0, 10, 10);
    layout->addWidget(pictureArea);
    auto* lower = new QVBoxLayout;
    lower->setContentsMargins(10, 0, 0, 0);
    lower->addWidget(group);
    lower->addLayout(buttons);
    layout->addLayout(lower);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void QtSelectPictureView::ShowFields()
{
    // Copied once. While the dialog has no bitmap the strip stays null, so a later call can still
    // pick one up.
    if (strip.isNull() && dlg.Bitmap()) {
        const CBitmap& b = *dlg.Bitmap();
        strip = QImage(b.width, b.height, QImage::Format_ARGB32);
        // Row y starts at y * width in the flat array: with a width of 100, row 2 starts at 200.
        // Copying by scan line leaves the image's own row layout to Qt.
        for (int y = 0; y < b.height; ++y)
            std::copy_n(b.pixels.begin() + static_cast<std::ptrdiff_t>(y) * b.width, b.width,
                        reinterpret_cast<QRgb*>(strip.scanLine(y)));
    }
    const auto rect = dlg.SourceRect();
    // With no picture the area keeps room for one of 32 x 32.
    const int w = rect ? rect->width : 32;
    const int h = rect ? rect->height : 32;
    pictureArea->setFixedSize(std::max(w + 2 * CSelectPictureDlg::PictureX, Px(120)),
                              h + 2 * CSelectPictureDlg::PictureY);
    accept->setEnabled(dlg.AcceptButtonEnabled());
    previous->setEnabled(dlg.HasPictures());
    next->setEnabled(dlg.HasPictures());
    ShowEdits();
    // The picture belongs to the window and not to a child widget, so a new source rectangle needs
    // this request to become visible.
    update();
}

void QtSelectPictureView::paintEvent(QPaintEvent* event)
{
    // The base paints first so that the picture lies on top.
    QtFieldForm::paintEvent(event);
    const auto rect = dlg.SourceRect();
    if (!rect || strip.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(CSelectPictureDlg::PictureX, CSelectPictureDlg::PictureY), strip,
                      QRect(rect->x, rect->y, rect->width, rect->height));
}
