#pragma once
// Calls back once the program has had no input for a while: a single-shot timer that every input event of the
// application (keys, mouse, wheel, touch) starts again, and that the window starts again after each change. While
// the callback says more is to be done, it is called again as soon as the events waiting have been handled.
#include <QObject>
#include <QTimer>

#include <functional>

class QtIdleTimer : public QObject
{
    Q_OBJECT

public:
    static constexpr int IdleMilliseconds = 2000;

    QtIdleTimer(std::function<bool()> idle, QObject* parent);
    ~QtIdleTimer() override;

    // Starts the wait over (a change was made).
    void Restart() { timer.start(IdleMilliseconds); }
    const QTimer& Timer() const { return timer; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool()> idle;
    QTimer timer;
};
