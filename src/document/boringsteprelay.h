#pragma once

#include "document/data.h"

#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

class QThread;

namespace grundora {

// The progress of work that may run on another thread, told to a step on the thread that made the relay: at once
// when told there, else at the turns of that thread's event loop (every step told since, in order).
// What the step throws stops the work at its next boring and is thrown again when the work is done.
class TBoringStepRelay
{
public:
    explicit TBoringStepRelay(TBoringStep step);

    // Runs job on the owner's thread, through runner when there is one (a worker whose runner turns the owner's
    // event loop while it waits): the steps told meanwhile reach the step at those turns, the rest once job is done;
    // then what the step threw is thrown again.
    void run(const std::function<void(const std::function<void()> &)> &runner, const std::function<void()> &job);
    // Whether there is a step to tell.
    bool wanted() const { return bool(mStep); }
    void tell(int done, int total);
    bool stopRequested() const { return mStop.load(std::memory_order_relaxed); }

private:
    // On the owner's thread. What the step throws is kept and asks the work to stop.
    void deliver();

    TBoringStep mStep;
    QThread *mOwner;
    std::mutex mMutex;
    std::vector<std::pair<int, int>> mPending; // guarded by mMutex
    std::atomic<bool> mStop{false};
    std::exception_ptr mThrown;
    // The step may turn the event loop, which may call deliver() again.
    bool mDelivering = false;
};

} // namespace grundora
