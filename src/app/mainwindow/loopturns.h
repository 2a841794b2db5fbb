#pragma once

#include <QElapsedTimer>

#include <chrono>

// Long work on the GUI thread calls step() at each of its steps: the event loop turns, user input left waiting
// until the command is done, whenever the last turn is every or more ago, so that the window goes on being drawn
// and answering its window manager.
class LoopTurns
{
public:
    explicit LoopTurns(std::chrono::milliseconds every);
    void step();

private:
    std::chrono::milliseconds mEvery;
    QElapsedTimer mSinceTurn;
};
