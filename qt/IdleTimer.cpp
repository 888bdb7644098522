#include "qt/IdleTimer.h"

#include <QCoreApplication>
#include <QEvent>

namespace
{
bool IsInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}
} // namespace

QtIdleTimer::QtIdleTimer(std::function<bool()> callback, QObject* parent) : QObject(parent), idle(std::move(callback))
{
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, [this] {
        // The next slice once the events that came in meanwhile are handled; an input among them waits again.
        if (idle())
            timer.start(0);
    });
    QCoreApplication::instance()->installEventFilter(this);
}

QtIdleTimer::~QtIdleTimer()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool QtIdleTimer::eventFilter(QObject* watched, QEvent* event)
{
    if (IsInput(event->type()))
        Restart();
    return QObject::eventFilter(watched, event);
}
