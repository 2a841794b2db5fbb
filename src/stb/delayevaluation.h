#pragma once

#include <QtGlobal>

#include <cstdint>
#include <functional>
#include <memory>

class QObject;

namespace zandrel {

// A restartable single-shot timer, on which the delayed evaluation's waits run. The program's runs on the GUI
// thread's event loop; tests give timers on a clock they move on by hand.
class TQuietTimer
{
public:
    virtual ~TQuietTimer() = default;
    // Starts the timer anew: its timeout runs once, ms from now, unless Stop or another Start comes first.
    virtual void Start(std::int32_t ms) = 0;
    virtual void Stop() = 0;
};

// Makes a timer whose timeout calls the given function on the GUI thread; none when it cannot (no application).
using QuietTimerFactory = std::function<std::unique_ptr<TQuietTimer>(std::function<void()> timeout)>;

class TDelayEvaluationWait;

// Runs a callback for a control once the user has stopped typing into it for a quiet period, without waiting for
// the control to lose the focus. Each key press calls Start; a restartable single-shot timer on the GUI thread
// waits out the quiet period, and each further press into the same control starts it anew, so the callback runs
// on the GUI thread and may touch widgets and data freely. Held by value by the form that uses it; used on the GUI
// thread only. No thread is involved: a timer does what a worker that only sleeps would.
class TDelayEvaluation
{
public:
    // Called with the control the wait was for.
    using Callback = std::function<void(QObject *control)>;

    // Waits on the GUI thread's event loop.
    TDelayEvaluation();
    // Waits on the timers timers makes (tests: a clock of their own).
    explicit TDelayEvaluation(QuietTimerFactory timers);
    ~TDelayEvaluation();
    TDelayEvaluation(const TDelayEvaluation &) = delete;
    TDelayEvaluation &operator=(const TDelayEvaluation &) = delete;

    // Waits started afterwards call this.
    void SetCallback(Callback callback);
    // Starts or restarts the wait for component; delayMs 0 takes `delay`. Only widgets are waited for; any other
    // object (or none) starts nothing.
    void Start(QObject *component, int delayMs = 0);

    // True while a wait runs on behalf of this owner (until its callback has returned).
    bool IsWaiting() const;

    // The default quiet period in milliseconds.
    std::int32_t delay = 800;

private:
    friend class TDelayEvaluationWait;

    void StartWait(QObject *control, std::uint32_t delayMs);

    QuietTimerFactory mTimers;
    Callback mCallback;
    std::shared_ptr<TDelayEvaluationWait> mWait;
};

} // namespace zandrel
