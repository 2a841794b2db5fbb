// The delayed evaluation on the real clock: one callback after the quiet period, on the GUI thread, none for an
// abandoned wait. The bounds are generous, so that a loaded machine under the sanitizers passes.

#include "stb/delayevaluation.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QList>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

using zandrel::TDelayEvaluation;

// The callbacks of an owner: the control and the time since the test started, in milliseconds.
struct Calls
{
    QElapsedTimer clock;
    QList<QObject *> controls;
    QList<qint64> times;
    bool offGuiThread = false;

    Calls() { clock.start(); }
    TDelayEvaluation::Callback callback()
    {
        return [this](QObject *control) {
            offGuiThread = offGuiThread || QThread::currentThread() != qApp->thread();
            controls << control;
            times << clock.elapsed();
        };
    }
    // Lets the event loop run until a callback came or the time passed.
    void waitForCall(qint64 untilMs)
    {
        while (controls.isEmpty() && clock.elapsed() < untilMs)
            QTest::qWait(5);
    }
};

TEST(DelayEvaluation, KeyPressesMoveTheWaitOnAndOneCallbackFollows)
{
    QLineEdit edit;
    Calls calls;
    TDelayEvaluation owner;
    owner.SetCallback(calls.callback());
    qint64 lastPress = 0;
    // A press is timed before Start, which may take a while to start a thread on a loaded machine.
    for (int press = 0; press < 10; ++press) {
        lastPress = calls.clock.elapsed();
        owner.Start(&edit);
        QTest::qWait(100);
    }
    EXPECT_TRUE(calls.controls.isEmpty()) << "no callback while the user types";
    calls.waitForCall(lastPress + 2000);
    QTest::qWait(100);
    ASSERT_EQ(calls.controls.size(), 1);
    EXPECT_EQ(calls.controls.first(), &edit);
    EXPECT_GE(calls.times.first() - lastPress, 800);
    EXPECT_LE(calls.times.first() - lastPress, 2000);
    EXPECT_FALSE(calls.offGuiThread);
    EXPECT_FALSE(owner.IsWaiting()) << "the thread detached after it fired";
}

TEST(DelayEvaluation, APressForAnotherControlEndsTheFirstWait)
{
    QLineEdit first;
    QLineEdit second;
    Calls calls;
    TDelayEvaluation owner;
    owner.delay = 200;
    owner.SetCallback(calls.callback());
    owner.Start(&first);
    QTest::qWait(50);
    const qint64 pressed = calls.clock.elapsed();
    owner.Start(&second);
    calls.waitForCall(pressed + 2000);
    QTest::qWait(300);
    ASSERT_EQ(calls.controls.size(), 1);
    EXPECT_EQ(calls.controls.first(), &second);
    EXPECT_GE(calls.times.first() - pressed, 200);
}

TEST(DelayEvaluation, DestroyingTheOwnerWhileWaitingCallsNothing)
{
    QLineEdit edit;
    Calls calls;
    auto owner = std::make_unique<TDelayEvaluation>();
    owner->delay = 150;
    owner->SetCallback(calls.callback());
    owner->Start(&edit);
    QTest::qWait(30);
    owner.reset();
    QTest::qWait(400);
    EXPECT_TRUE(calls.controls.isEmpty());
}

// Owners made and destroyed while their waits end, and one destroyed by its own callback: a callback comes only
// for a living owner, on the GUI thread, and never twice. Run under ThreadSanitizer too, where any unguarded
// handover between the threads is reported.
TEST(DelayEvaluation, OwnersComingAndGoingWhileWaitsEnd)
{
    QLineEdit edit;
    int living = 0;
    int calledLiving = 0;
    int calledDead = 0;
    bool offGuiThread = false;
    for (int round = 0; round < 40; ++round) {
        auto owner = std::make_unique<TDelayEvaluation>();
        owner->delay = 1 + round % 7;
        auto alive = std::make_shared<bool>(true);
        int calls = 0;
        owner->SetCallback([&, alive](QObject *) {
            offGuiThread = offGuiThread || QThread::currentThread() != qApp->thread();
            ++(*alive ? calledLiving : calledDead);
            ++calls;
        });
        owner->Start(&edit);
        // Destroyed before, about when, or after its wait ends.
        QTest::qWait(round % 9);
        *alive = false;
        owner.reset();
        QTest::qWait(1);
        EXPECT_LE(calls, 1) << round;
        ++living;
    }
    QTest::qWait(50);
    EXPECT_EQ(calledDead, 0);
    EXPECT_LE(calledLiving, living);
    EXPECT_FALSE(offGuiThread);

    auto owner = std::make_unique<TDelayEvaluation>();
    owner->delay = 20;
    bool called = false;
    owner->SetCallback([&](QObject *) {
        called = true;
        owner.reset();
    });
    owner->Start(&edit);
    const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    while (!called && started.elapsed() < 2000)
        QTest::qWait(5);
    QTest::qWait(50);
    EXPECT_TRUE(called);
    EXPECT_EQ(owner, nullptr);
}

TEST(DelayEvaluation, APressInsideTheCallbackStartsNothing)
{
    QLineEdit edit;
    Calls calls;
    TDelayEvaluation owner;
    owner.delay = 100;
    bool waitingInCallback = false;
    owner.SetCallback([&](QObject *control) {
        calls.controls << control;
        // Fired, not yet detached: the press only marks the ending thread.
        owner.Start(control);
        waitingInCallback = owner.IsWaiting();
    });
    owner.Start(&edit);
    calls.waitForCall(2000);
    QTest::qWait(400);
    EXPECT_EQ(calls.controls.size(), 1);
    EXPECT_TRUE(waitingInCallback);
    EXPECT_FALSE(owner.IsWaiting());

    // After the detach a press starts a new wait.
    owner.Start(&edit);
    EXPECT_TRUE(owner.IsWaiting());
    const qint64 until = calls.clock.elapsed() + 2000;
    while (calls.controls.size() < 2 && calls.clock.elapsed() < until)
        QTest::qWait(5);
    EXPECT_EQ(calls.controls.size(), 2);
}

TEST(DelayEvaluation, OnlyWidgetsAreWaitedFor)
{
    QObject plain;
    Calls calls;
    TDelayEvaluation owner;
    owner.SetCallback(calls.callback());
    owner.Start(&plain);
    owner.Start(nullptr);
    EXPECT_FALSE(owner.IsWaiting());
}

TEST(DelayEvaluation, AGivenDelayReplacesTheOwnersAndNoCallbackIsNoFault)
{
    QLineEdit edit;
    Calls calls;
    TDelayEvaluation owner;
    owner.SetCallback(calls.callback());
    owner.Start(&edit, 60);
    calls.waitForCall(700);
    ASSERT_EQ(calls.controls.size(), 1) << "60 ms, not the owner's 800";
    EXPECT_LT(calls.times.first(), 700);

    TDelayEvaluation silent;
    silent.Start(&edit, 20);
    QTest::qWait(150);
    EXPECT_FALSE(silent.IsWaiting());
}

} // namespace
