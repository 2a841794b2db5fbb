#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <vector>

// Runs steps one at a time, each once the event loop has nothing else to do, so that input and painting always
// come first; deletes itself after the last step. Owned by parent meanwhile: a parent gone takes the rest along.
// The steps are work ahead of need that nobody asked for: one that runs out of memory (std::bad_alloc) ends them
// there in silence, and the steps after it, which may count on what it made, never run.
class TIdleSteps : public QObject
{
public:
    static void start(std::vector<std::function<void()>> steps, QObject *parent);

private:
    TIdleSteps(std::vector<std::function<void()>> steps, QObject *parent);
    void runNext();
    void finish();

    std::vector<std::function<void()>> mSteps;
    std::size_t mNext = 0;
    QTimer mTimer;
};
