#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>

// The longest time between two event-loop turns while it lives, counting from its start to its end: how long the
// window stood without answering.
class GapMeter
{
public:
    GapMeter()
    {
        QObject::connect(&mTicker, &QTimer::timeout, &mTicker, [this] { turn(); });
        mTicker.start(0);
        mClock.start();
    }

    double longestMs()
    {
        turn();
        return double(mLongest) / 1e6;
    }

private:
    void turn()
    {
        const qint64 now = mClock.nsecsElapsed();
        mLongest = std::max(mLongest, now - mLast);
        mLast = now;
    }

    QTimer mTicker;
    QElapsedTimer mClock;
    qint64 mLast = 0;
    qint64 mLongest = 0;
};
