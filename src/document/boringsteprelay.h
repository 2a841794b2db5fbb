#pragma once

#include "document/data.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <utility>
#include <vector>

class QThread;

namespace grundora {

// The progress of work that may run on another thread, told to a step on the thread that made the relay: at once
// when told there, else when deliver() runs there (every step told since, in order).
// What the step throws stops the work at its next boring and is thrown again by rethrow().
class TBoringStepRelay
{
public:
    explicit TBoringStepRelay(TBoringStep step);

    // Whether there is a step to tell.
    bool wanted() const { return bool(mStep); }
    void tell(int done, int total);
    // On the owner's thread. What the step throws is kept for rethrow() and asks the work to stop.
    void deliver();
    bool stopRequested() const { return mStop.load(std::memory_order_relaxed); }
    // Throws again what the step threw in deliver(), if anything.
    void rethrow() const;

private:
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
