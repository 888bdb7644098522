#include "qt/DialogView.h"

#include "qt/UsableWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>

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

namespace
{
// A field that only shows a value has the window's background, as read-only boxes do; it still takes the focus,
// so that its value can be read out, selected and copied.
void ShowAsReadOnly(QLineEdit* field)
{
    if (field->isReadOnly()) {
        QPalette palette = field->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        field->setPalette(palette);
    } else {
        field->setPalette(QPalette());
    }
    field->setFocusPolicy(Qt::StrongFocus);
}
} // namespace

void QtDialogView::showEvent(QShowEvent* event)
{
    // A wheel turned to scroll past a drop-down list must not change its choice: it reaches only a list that has
    // the focus, and a list takes the focus only from a click or the keyboard.
    for (QComboBox* list : findChildren<QComboBox*>()) {
        list->setFocusPolicy(Qt::StrongFocus);
        list->installEventFilter(this);
    }
    for (QLineEdit* field : findChildren<QLineEdit*>()) {
        // A drop-down list's own line edit is part of the list.
        if (qobject_cast<QComboBox*>(field->parentWidget()))
            continue;
        ShowAsReadOnly(field);
        field->installEventFilter(this);
    }
    if (!madeUsable) {
        madeUsable = true;
        NameControls(*this);
        if (!isMainWindow)
            AssignAccessKeys(*this);
        FitToScreen(*this, !isMainWindow);
    }
    QDialog::showEvent(event);
}

bool QtDialogView::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Wheel:
        if (auto* list = qobject_cast<QComboBox*>(watched); list && !list->hasFocus()) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::ReadOnlyChange:
        if (auto* field = qobject_cast<QLineEdit*>(watched))
            ShowAsReadOnly(field);
        break;
    case QEvent::MouseButtonPress:
        // A click on a value that cannot be typed into leaves no field waiting for the keys that follow.
        if (auto* field = qobject_cast<QLineEdit*>(watched); field && field->isReadOnly())
            if (QWidget* focused = focusWidget(); focused && focused != field)
                focused->clearFocus();
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}
