#include "stb/delayevaluation.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <system_error>
#include <thread>

namespace zandrel {

using Clock = std::chrono::steady_clock;

// One wait on behalf of an owner. The worker only sleeps, reads the clock, `startTick`, `delay` and the
// terminated flag; everything else is read and changed on the GUI thread, either directly by the owner or inside
// the three short methods the worker runs there while it waits for them. So no lock is needed, and `owner` is
// only ever followed on the GUI thread, after the owner's destructor had its chance to clear it.
class TDelayEvaluationThread
{
public:
    TDelayEvaluationThread(TDelayEvaluation *owner, TDelayEvaluation::Callback callback, std::uint32_t delayMs,
                           QObject *control)
        : owner(owner)
        , control(control)
        , callback(std::move(callback))
        , delay(delayMs)
    {
    }

    // Stops the thread at its next check without calling back; the owner forgets it.
    void Abandon()
    {
        callback = nullptr;
        owner = nullptr;
        terminated.store(true);
    }

    bool Terminated() const { return terminated.load(); }

    void Execute()
    {
        startTick = Clock::now();
        while (!Terminated()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            // An abandoned thread ends here without reaching for the GUI thread, which may be gone with its owner.
            if (Terminated())
                return;
            if (Clock::now() - startTick >= delay) {
                Synchronize([this] { FireCallback(); });
                break;
            }
            if (!Synchronize([this] { CheckRestart(); }))
                return;
        }
        if (!Terminated())
            Synchronize([this] { DetachFromOwner(); });
    }

    // GUI thread only.
    TDelayEvaluation *owner;
    QPointer<QObject> control;
    TDelayEvaluation::Callback callback;
    bool restartRequested = false;

private:
    // Runs method on the GUI thread and waits for it; false when there is no GUI thread to run it.
    static bool Synchronize(const std::function<void()> &method)
    {
        QCoreApplication *application = QCoreApplication::instance();
        return application && QMetaObject::invokeMethod(application, method, Qt::BlockingQueuedConnection);
    }

    void FireCallback()
    {
        // A copy, since the callback may start a wait for another control, which clears ours.
        const TDelayEvaluation::Callback call = callback;
        if (call && control)
            call(control);
    }

    void CheckRestart()
    {
        if (!restartRequested)
            return;
        startTick = Clock::now();
        restartRequested = false;
    }

    void DetachFromOwner()
    {
        // The owner may already wait through a newer thread, which stays.
        if (owner && owner->mThread.get() == this)
            owner->mThread.reset();
        owner = nullptr;
    }

    Clock::time_point startTick;
    const std::chrono::milliseconds delay;
    std::atomic<bool> terminated{false};
};

TDelayEvaluation::TDelayEvaluation() = default;

TDelayEvaluation::~TDelayEvaluation()
{
    if (mThread)
        mThread->Abandon();
}

void TDelayEvaluation::SetCallback(Callback callback)
{
    mCallback = std::move(callback);
}

void TDelayEvaluation::Start(QObject *component, int delayMs)
{
    if (!component || !component->isWidgetType())
        return;
    StartThread(component, delayMs > 0 ? std::uint32_t(delayMs) : 0u);
}

bool TDelayEvaluation::IsWaiting() const
{
    return mThread != nullptr;
}

void TDelayEvaluation::StartThread(QObject *control, std::uint32_t delayMs)
{
    if (mThread && !mThread->Terminated()) {
        if (mThread->control == control) {
            // Further key presses into the same control only move the wait on.
            mThread->restartRequested = true;
            return;
        }
        mThread->Abandon();
    }
    mThread.reset();

    if (delayMs == 0)
        delayMs = std::uint32_t(std::max(delay, 0));
    // Without an application there is no GUI thread to call back on; the control's exit handler still commits.
    if (!QCoreApplication::instance())
        return;
    auto thread = std::make_shared<TDelayEvaluationThread>(this, mCallback, delayMs, control);
    try {
        std::thread([thread] { thread->Execute(); }).detach();
    } catch (const std::system_error &) {
        // No thread: the key press has no delayed effect.
        return;
    }
    mThread = std::move(thread);
}

} // namespace zandrel
