#pragma once

#include <QtGlobal>

#include <cstdint>
#include <functional>
#include <memory>

class QObject;

namespace zandrel {

class TDelayEvaluationThread;

// Runs a callback for a control once the user has stopped typing into it for a quiet period, without waiting for
// the control to lose the focus. Each key press calls Start; a worker thread sleeps on a monotonic clock until the
// quiet period has passed and then wakes the GUI thread, which runs the callback, so the callback may touch
// widgets and data freely. Held by value by the form that uses it; used on the GUI thread only.
//
// The worker and the GUI thread share only a small state guarded by a mutex (the deadline, the fired and
// abandoned flags) and an event descriptor the GUI thread watches; the worker never calls into Qt. The owner's
// destructor only marks the wait abandoned and never waits for the thread, which ends at once without calling
// anything.
class TDelayEvaluation
{
public:
    // Called with the control the wait was for.
    using Callback = std::function<void(QObject *control)>;

    TDelayEvaluation();
    ~TDelayEvaluation();
    TDelayEvaluation(const TDelayEvaluation &) = delete;
    TDelayEvaluation &operator=(const TDelayEvaluation &) = delete;

    // Threads started afterwards call this.
    void SetCallback(Callback callback);
    // Starts or restarts the wait for component; delayMs 0 takes `delay`. Only widgets are waited for; any other
    // object (or none) starts nothing.
    void Start(QObject *component, int delayMs = 0);

    // True while a thread waits on behalf of this owner.
    bool IsWaiting() const;

    // The default quiet period in milliseconds.
    std::int32_t delay = 800;

private:
    friend class TDelayEvaluationThread;

    void StartThread(QObject *control, std::uint32_t delayMs);

    Callback mCallback;
    std::shared_ptr<TDelayEvaluationThread> mThread;
};

} // namespace zandrel
