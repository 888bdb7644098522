#include "qt/FieldForm.h"

#include "qt/QtText.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

QtFieldForm::QtFieldForm(CDialog& logic, QWidget* parent, QtFormHooks h) : QtDialogView(logic, parent), hooks(std::move(h))
{
    plus = new QPushButton(QStringLiteral("+"), this);
    plus->setObjectName(QStringLiteral("PlusButton"));
    plus->setAutoDefault(false);
    plus->hide();
    connect(plus, &QPushButton::clicked, this, [this] { hooks.enter(); });
}

QLineEdit* QtFieldForm::AddEdit(int control, std::string& field, int maxLength, bool digits)
{
    auto* edit = new QLineEdit(this);
    edit->setMaxLength(maxLength);
    if (digits)
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    edits[control] = {edit, &field, {}};
    Track(edit, control);
    connect(edit, &QLineEdit::textEdited, this, [this, control](const QString& text) {
        QtFormEdit& e = edits[control];
        *e.field = QtText::Stored(text, e.shown);
    });
    return edit;
}

void QtFieldForm::Track(QWidget* widget, int control)
{
    controls[widget] = control;
    widget->installEventFilter(this);
}

void QtFieldForm::ShowEdits()
{
    for (auto& [control, e] : edits) {
        e.shown = *e.field;
        // Compared with what the control shows: the logic may set a field back to the value it had.
        const QString text = QtText::Shown(e.shown);
        if (e.edit->text() != text)
            e.edit->setText(text);
    }
    const int target = *hooks.moveFocusTo;
    if (target == hooks.noControl)
        return;
    *hooks.moveFocusTo = hooks.noControl;
    if (leaving) {
        // Asked while the focus is on its way to another control: moved once it has arrived there.
        QMetaObject::invokeMethod(this, [this, target] { MoveFocus(target); }, Qt::QueuedConnection);
        return;
    }
    MoveFocus(target);
}

void QtFieldForm::MoveFocus(int target)
{
    for (auto& [widget, control] : controls)
        if (control == target) {
            // The logic has taken the field over already: leaving it now is not a second take-over.
            moving = true;
            widget->setFocus(Qt::OtherFocusReason);
            moving = false;
            *hooks.focus = target;
            // A field the focus is sent back to holds a refused text: typing replaces it.
            if (auto e = edits.find(target); e != edits.end())
                e->second.edit->selectAll();
            break;
        }
}

bool QtFieldForm::eventFilter(QObject* watched, QEvent* event)
{
    auto it = controls.find(static_cast<QWidget*>(watched));
    if (it != controls.end()) {
        if (event->type() == QEvent::FocusIn) {
            *hooks.focus = it->second;
        } else if (event->type() == QEvent::FocusOut && !moving && edits.count(it->second)) {
            // A message box or a menu taking the focus for a moment is not leaving the field.
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !Logic().IsClosed()) {
                leaving = true;
                hooks.leave(it->second);
                leaving = false;
            }
        }
    }
    return QtDialogView::eventFilter(watched, event);
}

void QtFieldForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* button = qobject_cast<QPushButton*>(focusWidget());
        // Enter on "Cancel", "Reset" or a "..." button presses it; everywhere else it is the hidden "+".
        if (button && button != accept)
            button->click();
        else
            plus->click();
        return;
    }
    QtDialogView::keyPressEvent(event);
}
