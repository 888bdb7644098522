#pragma once
// The main window's clock for the recovery copy: a timer that asks the window every TickMilliseconds whether the
// copy is due (the rule of when lives in the core), and tells it of every key, click, wheel turn and touch of the
// application. Moving the pointer is not passed on: it never puts the copy off. While the callback says more is to
// be done, it is called again as soon as the events waiting have been handled.
#include <QObject>
#include <QTimer>

#include <functional>

class QtIdleTimer : public QObject
{
    Q_OBJECT

public:
    static constexpr int TickMilliseconds = 250;

    QtIdleTimer(std::function<bool()> idle, std::function<void()> input, QObject* parent);
    ~QtIdleTimer() override;

    const QTimer& Timer() const { return timer; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool()> idle;
    std::function<void()> input;
    QTimer timer;
};
