#include "stb/delayevaluation.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace zandrel {

namespace {

using Clock = std::chrono::steady_clock;

// The one thing the worker thread and the GUI thread share for a wait. Everything but the wake-up descriptor is
// read and written under `mutex` only, so the handover is plain to any race detector; the descriptor is made
// before the thread starts and closed by whichever side lets go last.
struct TWaitState
{
    explicit TWaitState(std::chrono::milliseconds delay)
        : delay(delay)
        , deadline(Clock::now() + delay)
        , wakeFd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
    {
    }
    ~TWaitState()
    {
        if (wakeFd >= 0)
            close(wakeFd);
    }
    TWaitState(const TWaitState &) = delete;
    TWaitState &operator=(const TWaitState &) = delete;

    std::mutex mutex;
    std::condition_variable changed;
    const std::chrono::milliseconds delay;
    Clock::time_point deadline;
    bool abandoned = false;
    // Set by the worker when the quiet period has passed; the GUI thread fires on seeing it.
    bool fired = false;
    const int wakeFd;
};

// Worker thread: sleeps until the deadline, which key presses may move on while it sleeps, then marks the wait
// fired and wakes the GUI thread through the descriptor. An abandoned wait ends without a word, at once. The quiet
// period counts from the thread's start at the earliest, however long the system took to start it.
void waitForQuiet(const std::shared_ptr<TWaitState> &state)
{
    std::unique_lock lock(state->mutex);
    state->deadline = std::max(state->deadline, Clock::now() + state->delay);
    while (!state->abandoned) {
        if (Clock::now() >= state->deadline) {
            state->fired = true;
            break;
        }
        state->changed.wait_until(lock, state->deadline);
    }
    const bool fired = state->fired && !state->abandoned;
    lock.unlock();
    if (fired)
        eventfd_write(state->wakeFd, 1);
}

} // namespace

// The GUI thread's side of one wait: the owner, the control, the callback and the notifier that turns the worker's
// wake-up into a call on the GUI thread. Only the GUI thread touches it; the worker sees only the shared state.
class TDelayEvaluationThread : public std::enable_shared_from_this<TDelayEvaluationThread>
{
public:
    TDelayEvaluationThread(TDelayEvaluation *owner, TDelayEvaluation::Callback callback, std::uint32_t delayMs,
                           QObject *control)
        : owner(owner)
        , control(control)
        , callback(std::move(callback))
        , state(std::make_shared<TWaitState>(std::chrono::milliseconds(delayMs)))
    {
    }

    ~TDelayEvaluationThread()
    {
        Abandon();
        // The notifier may be the one whose signal runs this destructor, so it goes once that signal returns.
        if (notifier) {
            notifier->setEnabled(false);
            notifier->deleteLater();
        }
    }
    TDelayEvaluationThread(const TDelayEvaluationThread &) = delete;
    TDelayEvaluationThread &operator=(const TDelayEvaluationThread &) = delete;

    // Starts the worker; false (and nothing runs) when the system gives no descriptor or no thread.
    bool Run()
    {
        if (state->wakeFd < 0)
            return false;
        // Parented to the application, so that a notifier whose deletion was still queued at exit goes with it.
        notifier = new QSocketNotifier(state->wakeFd, QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                         [self = weak_from_this()] {
                             if (const std::shared_ptr<TDelayEvaluationThread> thread = self.lock())
                                 thread->Wake();
                         });
        try {
            std::thread([shared = state] { waitForQuiet(shared); }).detach();
        } catch (const std::system_error &) {
            return false;
        }
        return true;
    }

    // Stops the worker without calling back; the owner forgets this wait.
    void Abandon()
    {
        callback = nullptr;
        owner = nullptr;
        {
            const std::lock_guard lock(state->mutex);
            state->abandoned = true;
        }
        state->changed.notify_one();
    }

    bool Terminated() const
    {
        const std::lock_guard lock(state->mutex);
        return state->abandoned;
    }

    // A further key press into the same control: the quiet period starts again from now. Once the wait has
    // fired, the callback about to run (or running) sees the control's latest text, so the press changes nothing.
    void Restart()
    {
        const std::lock_guard lock(state->mutex);
        if (!state->fired)
            state->deadline = Clock::now() + state->delay;
    }

    QObject *Control() const { return control; }

private:
    // GUI thread, when the worker has written to the descriptor.
    void Wake()
    {
        eventfd_t count = 0;
        eventfd_read(state->wakeFd, &count);
        {
            const std::lock_guard lock(state->mutex);
            if (!state->fired || state->abandoned)
                return;
        }
        notifier->setEnabled(false);
        // Kept alive until both steps are done, whatever the callback does to the owner.
        const std::shared_ptr<TDelayEvaluationThread> self = shared_from_this();
        FireCallback();
        DetachFromOwner();
    }

    void FireCallback()
    {
        // A copy, since the callback may start a wait for another control, which clears ours.
        const TDelayEvaluation::Callback call = callback;
        if (call && control)
            call(control);
    }

    void DetachFromOwner()
    {
        // The owner may already wait through a newer thread, which stays.
        TDelayEvaluation *const current = owner;
        owner = nullptr;
        if (current && current->mThread.get() == this)
            current->mThread.reset();
    }

    TDelayEvaluation *owner;
    QPointer<QObject> control;
    TDelayEvaluation::Callback callback;
    const std::shared_ptr<TWaitState> state;
    QPointer<QSocketNotifier> notifier;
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
        if (mThread->Control() == control) {
            // Further key presses into the same control only move the wait on.
            mThread->Restart();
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
    // No descriptor or no thread: the key press has no delayed effect.
    if (!thread->Run())
        return;
    mThread = std::move(thread);
}

} // namespace zandrel
