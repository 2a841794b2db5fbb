#include "document/boringsteprelay.h"

#include <QThread>

namespace grundora {

TBoringStepRelay::TBoringStepRelay(TBoringStep step)
    : mStep(std::move(step))
    , mOwner(QThread::currentThread())
{
}

void TBoringStepRelay::tell(int done, int total)
{
    if (!mStep)
        return;
    {
        const std::lock_guard lock(mMutex);
        mPending.emplace_back(done, total);
    }
    if (QThread::currentThread() == mOwner)
        deliver();
}

void TBoringStepRelay::deliver()
{
    if (!mStep || mDelivering || mThrown)
        return;
    std::vector<std::pair<int, int>> steps;
    {
        const std::lock_guard lock(mMutex);
        steps.swap(mPending);
    }
    mDelivering = true;
    try {
        for (const auto &[done, total] : steps)
            mStep(done, total);
    } catch (...) {
        // The step may run from a turn of the event loop: what it throws goes back to the open once the work is
        // done, and the work stops at its next boring.
        mThrown = std::current_exception();
        mStop.store(true, std::memory_order_relaxed);
    }
    mDelivering = false;
}

void TBoringStepRelay::rethrow() const
{
    if (mThrown)
        std::rethrow_exception(mThrown);
}

} // namespace grundora
