#include "qt/DialogView.h"

#include <QCloseEvent>
#include <QComboBox>

#include <cmath>

QtDialogView::QtDialogView(CDialog& l, QWidget* parent) : QDialog(parent), logic(l) {}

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

void QtDialogView::showEvent(QShowEvent* event)
{
    // A wheel turned to scroll past a drop-down list must not change its choice: it reaches only a list that has
    // the focus, and a list takes the focus only from a click or the keyboard.
    for (QComboBox* list : findChildren<QComboBox*>()) {
        list->setFocusPolicy(Qt::StrongFocus);
        list->installEventFilter(this);
    }
    QDialog::showEvent(event);
}

bool QtDialogView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel) {
        auto* list = qobject_cast<QComboBox*>(watched);
        if (list && !list->hasFocus()) {
            event->ignore();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
