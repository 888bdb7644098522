#include "qt/DialogView.h"

#include <QCloseEvent>

#include <cmath>

QtDialogView::QtDialogView(CDialog& l, QWidget* parent) : QDialog(parent), logic(l) {}

int QtDialogView::Px(int dialogUnits)
{
    // The layouts were measured for an 8-point font; today's default fonts are wider and taller.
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
