#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>

// Counts the paint events of the widgets it watches (installed as their event filter).
class PaintCounter : public QObject
{
public:
    int paints = 0;

    // Runs the event loop until a watched widget painted once more than before; false after a minute without.
    bool untilPainted(int before)
    {
        QElapsedTimer waited;
        waited.start();
        while (paints <= before) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (waited.elapsed() > 60000)
                return false;
        }
        return true;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};
