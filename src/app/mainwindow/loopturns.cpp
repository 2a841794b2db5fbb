/*
 * Rations event-loop turns by a clock that restarts after each turn, so time spent handling events
 * never shortens the next interval.
 */
#include "app/mainwindow/loopturns.h"

#include <QCoreApplication>

LoopTurns::LoopTurns(std::chrono::milliseconds every)
    : mEvery(every)
{
    mSinceTurn.start();
}

void LoopTurns::step()
{
    if (mSinceTurn.elapsed() < mEvery.count())
        return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    mSinceTurn.restart();
}
