#include "app/mainwindow/idlesteps.h"

#include <new>

void TIdleSteps::start(std::vector<std::function<void()>> steps, QObject *parent)
{
    if (!steps.empty())
        new TIdleSteps(std::move(steps), parent);
}

TIdleSteps::TIdleSteps(std::vector<std::function<void()>> steps, QObject *parent)
    : QObject(parent), mSteps(std::move(steps))
{
    // A timer of no interval times out once the window system's events and the posted ones are all handled.
    mTimer.setInterval(0);
    connect(&mTimer, &QTimer::timeout, this, &TIdleSteps::runNext);
    mTimer.start();
}

void TIdleSteps::runNext()
{
    try {
        mSteps[mNext++]();
    } catch (const std::bad_alloc &) {
        // Nobody asked for this work: no message, and nothing after it.
        finish();
        return;
    }
    if (mNext == mSteps.size())
        finish();
}

void TIdleSteps::finish()
{
    mTimer.stop();
    mSteps.clear();
    deleteLater();
}
