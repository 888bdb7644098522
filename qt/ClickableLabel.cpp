/*
 * Emits clicked when the left button is released inside the label; releasing outside it does
 * nothing.
 */
#include "qt/ClickableLabel.h"

#include <QMouseEvent>

void QtClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
