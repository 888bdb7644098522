#include "qt/DialogView.h"

#include <QCloseEvent>

#include <cmath>

// Named by its dialog, so that tests and style sheets find a view by the dialog class it shows.
QtDialogView::QtDialogView(CDialog& l, QWidget* parent) : QDialog(parent), logic(l)
{
    setObjectName(QString::fromLatin1(l.DialogName()));
}

int QtDialogView::Px(int dialogUnits)
{
    // Dialog layouts are given in dialog units; 1.8 pixels each leaves room for today's default fonts.
    return static_cast<int>(std::lround(dialogUnits * 1.8));
}

void QtDialogView::EndDialog(int result)
{
    done(result);
}

void QtDialogView::reject()
{
    if (!logic.IsClosed())
        logic.OnClose();
}

void QtDialogView::closeEvent(QCloseEvent* event)
{
    if (logic.IsClosed()) {
        event->accept();
        return;
    }
    event->ignore();
    logic.OnClose();
}
