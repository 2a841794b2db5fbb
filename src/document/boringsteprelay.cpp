#include "document/boringsteprelay.h"

#include <QThread>
#include <QTimer>

namespace grundora {

namespace {
// How often the steps of work on a worker thread are looked at: about as often as its runner turns the loop.
constexpr int kDeliveryMs = 20;
} // namespace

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

void TBoringStepRelay::run(const std::function<void(const std::function<void()> &)> &runner,
                           const std::function<void()> &job)
{
    {
        QTimer delivery;
        QObject::connect(&delivery, &QTimer::timeout, [this] { deliver(); });
        if (runner && mStep)
            delivery.start(kDeliveryMs);
        if (runner)
            runner(job);
        else
            job();
    }
    deliver();
    if (mThrown)
        std::rethrow_exception(mThrown);
}

} // namespace grundora
