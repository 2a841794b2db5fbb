#pragma once

#include <QtGlobal>

#include <cstdint>
#include <functional>
#include <memory>

class QObject;

namespace zandrel {

class TDelayEvaluationThread;

// Runs a callback for a control once the user has stopped typing into it for a quiet period, without waiting for
// the control to lose the focus. Each key press calls Start; a worker thread waits in 5 ms steps on a monotonic
// clock and runs the callback on the GUI thread (a blocking queued call), so the callback may touch widgets and
// data freely. Held by value by the form that uses it; used on the GUI thread only.
//
// The waiting thread shares its state with the owner through a shared pointer, so neither ever reaches into the
// other after it is gone: the owner's destructor only marks the thread abandoned and never waits for it, and the
// abandoned thread ends at its next check without calling anything.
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
