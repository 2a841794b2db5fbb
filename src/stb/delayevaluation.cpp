#include "stb/delayevaluation.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace zandrel {

namespace {

// The GUI thread's event loop timer. A wait may end inside this timer's own timeout (its callback drops the owner),
// so the QTimer is handed to the event loop to delete once that signal has returned; it is parented to the
// application, so that one still queued for deletion at exit goes with it.
class TEventLoopQuietTimer final : public TQuietTimer
{
public:
    explicit TEventLoopQuietTimer(std::function<void()> timeout) : mTimer(new QTimer(QCoreApplication::instance()))
    {
        mTimer->setSingleShot(true);
        QObject::connect(mTimer, &QTimer::timeout, mTimer, std::move(timeout));
    }
    ~TEventLoopQuietTimer() override
    {
        if (mTimer) {
            mTimer->stop();
            mTimer->deleteLater();
        }
    }
    TEventLoopQuietTimer(const TEventLoopQuietTimer &) = delete;
    TEventLoopQuietTimer &operator=(const TEventLoopQuietTimer &) = delete;

    void Start(std::int32_t ms) override
    {
        if (mTimer)
            mTimer->start(ms);
    }
    void Stop() override
    {
        if (mTimer)
            mTimer->stop();
    }

private:
    QPointer<QTimer> mTimer;
};

std::unique_ptr<TQuietTimer> eventLoopQuietTimer(std::function<void()> timeout)
{
    // Without an application there is no event loop to call back on; the control's exit handler still commits.
    if (!QCoreApplication::instance())
        return nullptr;
    return std::make_unique<TEventLoopQuietTimer>(std::move(timeout));
}

} // namespace

// One wait: the owner, the control, the callback and the timer. It goes waiting -> restarted (any number of
// times) -> fired (the callback runs once) -> detached from its owner, or waiting -> abandoned (nothing is called).
class TDelayEvaluationWait : public std::enable_shared_from_this<TDelayEvaluationWait>
{
public:
    TDelayEvaluationWait(TDelayEvaluation *owner, TDelayEvaluation::Callback callback, std::uint32_t delayMs,
                         QObject *control)
        : mOwner(owner)
        , mControl(control)
        , mCallback(std::move(callback))
        , mDelayMs(std::int32_t(std::min<std::uint32_t>(delayMs, std::numeric_limits<std::int32_t>::max())))
    {
    }
    ~TDelayEvaluationWait() { Abandon(); }
    TDelayEvaluationWait(const TDelayEvaluationWait &) = delete;
    TDelayEvaluationWait &operator=(const TDelayEvaluationWait &) = delete;

    // Starts the timer; false (and nothing waits) when there is none.
    bool Run(const QuietTimerFactory &timers)
    {
        mTimer = timers([self = weak_from_this()] {
            if (const std::shared_ptr<TDelayEvaluationWait> wait = self.lock())
                wait->Timeout();
        });
        if (!mTimer)
            return false;
        mTimer->Start(mDelayMs);
        return true;
    }

    // Stops the wait without calling back; the owner forgets it.
    void Abandon()
    {
        mCallback = nullptr;
        mOwner = nullptr;
        mAbandoned = true;
        if (mTimer)
            mTimer->Stop();
    }

    bool Terminated() const { return mAbandoned; }

    // A further key press into the same control: the quiet period starts again from now. Once the wait has fired,
    // the callback running sees the control's latest text, so the press changes nothing.
    void Restart()
    {
        if (!mFired && mTimer)
            mTimer->Start(mDelayMs);
    }

    QObject *Control() const { return mControl; }

private:
    void Timeout()
    {
        if (mFired || mAbandoned)
            return;
        mFired = true;
        // Kept alive until both steps are done, whatever the callback does to the owner.
        const std::shared_ptr<TDelayEvaluationWait> self = shared_from_this();
        FireCallback();
        DetachFromOwner();
    }

    void FireCallback()
    {
        // A copy, since the callback may start a wait for another control, which clears ours.
        const TDelayEvaluation::Callback call = mCallback;
        if (call && mControl)
            call(mControl);
    }

    void DetachFromOwner()
    {
        // The owner may already wait through a newer wait, which stays.
        TDelayEvaluation *const current = mOwner;
        mOwner = nullptr;
        if (current && current->mWait.get() == this)
            current->mWait.reset();
    }

    TDelayEvaluation *mOwner;
    QPointer<QObject> mControl;
    TDelayEvaluation::Callback mCallback;
    const std::int32_t mDelayMs;
    std::unique_ptr<TQuietTimer> mTimer;
    bool mFired = false;
    bool mAbandoned = false;
};

TDelayEvaluation::TDelayEvaluation() : mTimers(eventLoopQuietTimer) {}

TDelayEvaluation::TDelayEvaluation(QuietTimerFactory timers) : mTimers(std::move(timers)) {}

TDelayEvaluation::~TDelayEvaluation()
{
    if (mWait)
        mWait->Abandon();
}

void TDelayEvaluation::SetCallback(Callback callback)
{
    mCallback = std::move(callback);
}

void TDelayEvaluation::Start(QObject *component, int delayMs)
{
    if (!component || !component->isWidgetType())
        return;
    StartWait(component, delayMs > 0 ? std::uint32_t(delayMs) : 0u);
}

bool TDelayEvaluation::IsWaiting() const
{
    return mWait != nullptr;
}

void TDelayEvaluation::StartWait(QObject *control, std::uint32_t delayMs)
{
    if (mWait && !mWait->Terminated()) {
        if (mWait->Control() == control) {
            // Further key presses into the same control only move the wait on.
            mWait->Restart();
            return;
        }
        mWait->Abandon();
    }
    mWait.reset();

    if (delayMs == 0)
        delayMs = std::uint32_t(std::max(delay, 0));
    auto wait = std::make_shared<TDelayEvaluationWait>(this, mCallback, delayMs, control);
    // No timer: the key press has no delayed effect.
    if (!mTimers || !wait->Run(mTimers))
        return;
    mWait = std::move(wait);
}

} // namespace zandrel
