// The delayed evaluation on a clock the tests move on by hand, so that every time is exact and no test races the
// machine's load; and once on the GUI thread's event loop, as the program runs it.

#include "stb/delayevaluation.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QList>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using zandrel::QuietTimerFactory;
using zandrel::TDelayEvaluation;
using zandrel::TQuietTimer;

// A clock in milliseconds that only advance() moves, and the timers that run on it: advancing fires each timer
// that comes due on the way, in the order of their times, with the clock standing at that time.
class ManualClock
{
public:
    qint64 now() const { return mNow; }

    QuietTimerFactory timers()
    {
        return [this](std::function<void()> timeout) -> std::unique_ptr<TQuietTimer> {
            if (mRefuseTimers)
                return nullptr;
            auto slot = std::make_shared<Slot>();
            slot->timeout = std::move(timeout);
            mSlots.push_back(slot);
            return std::make_unique<Timer>(*this, slot);
        };
    }

    void advance(qint64 ms)
    {
        const qint64 until = mNow + ms;
        for (;;) {
            std::erase_if(mSlots, [](const std::weak_ptr<Slot> &slot) { return slot.expired(); });
            std::shared_ptr<Slot> next;
            for (const std::weak_ptr<Slot> &held : mSlots) {
                const std::shared_ptr<Slot> slot = held.lock();
                if (slot && slot->armed && slot->due <= until && (!next || slot->due < next->due))
                    next = slot;
            }
            if (!next)
                break;
            mNow = next->due;
            next->armed = false;
            // A copy: the timeout may destroy its own timer.
            const std::function<void()> timeout = next->timeout;
            next.reset();
            timeout();
        }
        mNow = until;
    }

    // Timers that cannot be made, as without an application.
    void refuseTimers() { mRefuseTimers = true; }

private:
    struct Slot
    {
        std::function<void()> timeout;
        qint64 due = 0;
        bool armed = false;
    };

    class Timer final : public TQuietTimer
    {
    public:
        Timer(ManualClock &clock, std::shared_ptr<Slot> slot) : mClock(clock), mSlot(std::move(slot)) {}
        void Start(std::int32_t ms) override
        {
            mSlot->due = mClock.mNow + ms;
            mSlot->armed = true;
        }
        void Stop() override { mSlot->armed = false; }

    private:
        ManualClock &mClock;
        std::shared_ptr<Slot> mSlot;
    };

    qint64 mNow = 0;
    bool mRefuseTimers = false;
    std::vector<std::weak_ptr<Slot>> mSlots;
};

// The callbacks of an owner: the control and the clock's time of each.
struct Calls
{
    explicit Calls(const ManualClock &clock) : clock(clock) {}

    const ManualClock &clock;
    QList<QObject *> controls;
    QList<qint64> times;

    TDelayEvaluation::Callback callback()
    {
        return [this](QObject *control) {
            controls << control;
            times << clock.now();
        };
    }
};

TEST(DelayEvaluation, KeyPressesMoveTheWaitOnAndOneCallbackFollows)
{
    QLineEdit edit;
    ManualClock clock;
    Calls calls(clock);
    TDelayEvaluation owner(clock.timers());
    owner.SetCallback(calls.callback());
    qint64 lastPress = 0;
    for (int press = 0; press < 10; ++press) {
        lastPress = clock.now();
        owner.Start(&edit);
        clock.advance(100);
    }
    EXPECT_TRUE(calls.controls.isEmpty()) << "no callback while the user types";
    EXPECT_TRUE(owner.IsWaiting());
    clock.advance(5000);
    ASSERT_EQ(calls.controls.size(), 1);
    EXPECT_EQ(calls.controls.first(), &edit);
    EXPECT_EQ(calls.times.first(), lastPress + 800);
    EXPECT_FALSE(owner.IsWaiting()) << "the wait detached after it fired";
}

// The owner's delay, or the one a press gives; a press for another control ends the first wait without a call.
TEST(DelayEvaluation, TheWaitEndsAfterItsDelayForTheLastControlPressed)
{
    QLineEdit first;
    QLineEdit second;
    struct Case
    {
        const char *name;
        std::int32_t ownerDelay;
        int givenDelay;
        bool otherControlAfter50;
        qint64 callAt;
        QObject *control;
    };
    const Case cases[] = {
        {"the owner's delay", 800, 0, false, 800, &first},
        {"a given delay replaces the owner's", 800, 60, false, 60, &first},
        {"a negative given delay takes the owner's", 200, -5, false, 200, &first},
        {"another control's press", 200, 0, true, 250, &second},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ManualClock clock;
        Calls calls(clock);
        TDelayEvaluation owner(clock.timers());
        owner.delay = c.ownerDelay;
        owner.SetCallback(calls.callback());
        owner.Start(&first, c.givenDelay);
        if (c.otherControlAfter50) {
            clock.advance(50);
            owner.Start(&second, c.givenDelay);
        }
        clock.advance(c.callAt - clock.now() - 1);
        EXPECT_TRUE(calls.controls.isEmpty());
        clock.advance(5000);
        ASSERT_EQ(calls.controls.size(), 1);
        EXPECT_EQ(calls.controls.first(), c.control);
        EXPECT_EQ(calls.times.first(), c.callAt);
    }
}

TEST(DelayEvaluation, DestroyingTheOwnerOrTheControlWhileWaitingCallsNothing)
{
    QLineEdit edit;
    ManualClock clock;
    Calls calls(clock);
    auto owner = std::make_unique<TDelayEvaluation>(clock.timers());
    owner->SetCallback(calls.callback());
    owner->Start(&edit);
    clock.advance(30);
    owner.reset();
    clock.advance(5000);
    EXPECT_TRUE(calls.controls.isEmpty());

    TDelayEvaluation kept(clock.timers());
    kept.SetCallback(calls.callback());
    auto gone = std::make_unique<QLineEdit>();
    kept.Start(gone.get());
    gone.reset();
    clock.advance(5000);
    EXPECT_TRUE(calls.controls.isEmpty());
    EXPECT_FALSE(kept.IsWaiting());
}

// Owners destroyed before, when, or after their wait ends, and one destroyed by its own callback: a callback comes
// only for a living owner and never twice.
TEST(DelayEvaluation, OwnersComingAndGoingWhileWaitsEnd)
{
    QLineEdit edit;
    ManualClock clock;
    int calledLiving = 0;
    int calledDead = 0;
    int dueBeforeDestroyed = 0;
    for (int round = 0; round < 40; ++round) {
        auto owner = std::make_unique<TDelayEvaluation>(clock.timers());
        owner->delay = 1 + round % 7;
        auto alive = std::make_shared<bool>(true);
        owner->SetCallback([&, alive](QObject *) { ++(*alive ? calledLiving : calledDead); });
        owner->Start(&edit);
        clock.advance(round % 9);
        dueBeforeDestroyed += round % 9 >= owner->delay;
        *alive = false;
        owner.reset();
        clock.advance(10);
    }
    EXPECT_EQ(calledDead, 0);
    EXPECT_EQ(calledLiving, dueBeforeDestroyed);

    auto owner = std::make_unique<TDelayEvaluation>(clock.timers());
    owner->delay = 20;
    int called = 0;
    owner->SetCallback([&](QObject *) {
        ++called;
        owner.reset();
    });
    owner->Start(&edit);
    clock.advance(100);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(owner, nullptr);
}

TEST(DelayEvaluation, APressInsideTheCallbackStartsNothing)
{
    QLineEdit edit;
    ManualClock clock;
    Calls calls(clock);
    TDelayEvaluation owner(clock.timers());
    owner.delay = 100;
    bool waitingInCallback = false;
    owner.SetCallback([&](QObject *control) {
        calls.controls << control;
        // Fired, not yet detached: the press only meets the ending wait.
        owner.Start(control);
        waitingInCallback = owner.IsWaiting();
    });
    owner.Start(&edit);
    clock.advance(1000);
    EXPECT_EQ(calls.controls.size(), 1);
    EXPECT_TRUE(waitingInCallback);
    EXPECT_FALSE(owner.IsWaiting());

    // After the detach a press starts a new wait.
    owner.Start(&edit);
    EXPECT_TRUE(owner.IsWaiting());
    clock.advance(1000);
    EXPECT_EQ(calls.controls.size(), 2);
}

TEST(DelayEvaluation, OnlyWidgetsAreWaitedForAndNoTimerNoCallbackAreNoFault)
{
    QObject plain;
    QLineEdit edit;
    ManualClock clock;
    Calls calls(clock);
    TDelayEvaluation owner(clock.timers());
    owner.SetCallback(calls.callback());
    owner.Start(&plain);
    owner.Start(nullptr);
    EXPECT_FALSE(owner.IsWaiting());

    TDelayEvaluation silent(clock.timers());
    silent.Start(&edit, 20);
    clock.advance(100);
    EXPECT_FALSE(silent.IsWaiting());

    ManualClock refusing;
    refusing.refuseTimers();
    TDelayEvaluation untimed(refusing.timers());
    untimed.SetCallback(calls.callback());
    untimed.Start(&edit);
    EXPECT_FALSE(untimed.IsWaiting()) << "no timer: the press has no delayed effect";
    refusing.advance(5000);
    EXPECT_TRUE(calls.controls.isEmpty());
}

// As the program runs it: the callback comes once, on the GUI thread, from the event loop, also when it destroys its
// owner (and with it the timer whose timeout is running). Only that it comes is waited for, never how soon.
TEST(DelayEvaluation, OnTheEventLoopTheCallbackRunsOnTheGuiThread)
{
    QLineEdit edit;
    auto owner = std::make_unique<TDelayEvaluation>();
    int called = 0;
    bool offGuiThread = false;
    owner->SetCallback([&](QObject *control) {
        offGuiThread = offGuiThread || QThread::currentThread() != qApp->thread() || control != &edit;
        ++called;
        owner.reset();
    });
    owner->Start(&edit, 1);
    QElapsedTimer waited;
    waited.start();
    while (called == 0 && waited.elapsed() < 60000)
        QTest::qWait(5);
    QTest::qWait(20);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(offGuiThread);
    EXPECT_EQ(owner, nullptr);
}

} // namespace
