#pragma once
// A static text that reports a click (the status texts of the main window).
#include <QLabel>

class QtClickableLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
