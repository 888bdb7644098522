#include "qt/IdleTimer.h"

#include <QCoreApplication>
#include <QEvent>

namespace
{
// A user at work: pointer moves are left out, so a hand resting on the mouse postpones nothing.
bool IsInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}
} // namespace

QtIdleTimer::QtIdleTimer(std::function<bool()> callback, std::function<void()> onInput, QObject* parent)
    : QObject(parent), idle(std::move(callback)), input(std::move(onInput))
{
    connect(&timer, &QTimer::timeout, this, [this] {
        // The next slice once the events that came in meanwhile are handled.
        timer.start(idle() ? 0 : TickMilliseconds);
    });
    timer.start(TickMilliseconds);
    QCoreApplication::instance()->installEventFilter(this);
}

QtIdleTimer::~QtIdleTimer()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool QtIdleTimer::eventFilter(QObject* watched, QEvent* event)
{
    // One event reaches the filter once for each object it passes on its way up; a widget's own event counts.
    if (IsInput(event->type()) && watched->isWidgetType())
        input();
    return QObject::eventFilter(watched, event);
}
