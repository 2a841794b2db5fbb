#include "foundation/errors/errorlist.h"
#include "foundation/errors/offthread.h"
#include "platform/failurereasons.h"
#include "platform/messages.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <stdexcept>
#include <thread>

namespace {

using zandrel::runOffThread;

// Runs body on a thread of its own and waits a minute at most: a call that waits for itself would hang the test
// program instead of failing it.
void runWithDeadline(const std::function<void()> &body)
{
    std::promise<void> finished;
    std::future<void> done = finished.get_future();
    std::thread caller([&] {
        body();
        finished.set_value();
    });
    if (done.wait_for(std::chrono::minutes(1)) != std::future_status::ready) {
        std::fputs("runOffThread did not return within a minute\n", stderr);
        std::abort();
    }
    caller.join();
}

// What a reader says on the worker comes back to the caller as though it had run there: entries in the caller's
// lists (a record's depth kept), reasons to the caller's collector, messages shown after the work, in order.
TEST(OffThreadWork, WhatTheWorkSaysComesBackToTheCaller)
{
    platform::MessageRecorder shown;
    const platform::TFailureReasons reasons;
    zandrel::TErrorScope scope;
    zandrel::AddWarning(QStringLiteral("before"));
    std::thread::id workedOn;
    runOffThread([&] {
        workedOn = std::this_thread::get_id();
        zandrel::AddError(QStringLiteral("cut"));
        zandrel::AddRecordWarning(QStringLiteral("skipped"), {}, {}, QStringLiteral("1.50"));
        platform::addFailureReason(QStringLiteral("damaged"));
        platform::showMessage(QStringLiteral("first"));
        platform::showMessage(QStringLiteral("second"));
    });
    EXPECT_NE(workedOn, std::this_thread::get_id());
    const zandrel::TErrorLists lists = scope.take();
    ASSERT_EQ(lists.errors.size(), 1u);
    EXPECT_EQ(lists.errors[0].message, QStringLiteral("cut"));
    ASSERT_EQ(lists.warnings.size(), 2u);
    EXPECT_EQ(lists.warnings[0].message, QStringLiteral("before"));
    EXPECT_EQ(lists.warnings[1].message, QStringLiteral("skipped"));
    EXPECT_EQ(lists.warnings[1].depth, QStringLiteral("1.50"));
    EXPECT_EQ(reasons.texts(), QStringList({QStringLiteral("cut"), QStringLiteral("damaged")}));
    EXPECT_EQ(shown.messages(), QStringList({QStringLiteral("first"), QStringLiteral("second")}));
}

// The caller's own messages and lists stay its own while the work runs beside it.
TEST(OffThreadWork, TheCallersEventsRunWhileItWaitsAndKeepTheirOwnLists)
{
    platform::MessageRecorder shown;
    zandrel::TErrorScope scope;
    std::atomic<bool> release = false;
    int turns = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        ++turns;
        zandrel::AddWarning(QStringLiteral("caller"));
        platform::showMessage(QStringLiteral("caller"));
        if (turns == 3)
            release = true;
    });
    ticker.start(0);
    runOffThread([&] {
        while (!release)
            std::this_thread::yield();
        zandrel::AddWarning(QStringLiteral("worker"));
        platform::showMessage(QStringLiteral("worker"));
    });
    ticker.stop();
    ASSERT_GE(turns, 3);
    const zandrel::TErrorLists lists = scope.take();
    ASSERT_EQ(lists.warnings.size(), std::size_t(turns) + 1);
    EXPECT_EQ(lists.warnings.back().message, QStringLiteral("worker"));
    EXPECT_EQ(shown.messages().size(), turns + 1);
    EXPECT_EQ(shown.messages().back(), QStringLiteral("worker"));
}

// An exception (running out of memory included) is thrown again on the caller, after what was said before it.
TEST(OffThreadWork, AnExceptionOfTheWorkIsThrownAgainHere)
{
    platform::MessageRecorder shown;
    EXPECT_THROW(runOffThread([] {
                     platform::showMessage(QStringLiteral("said first"));
                     throw std::bad_alloc();
                 }),
                 std::bad_alloc);
    EXPECT_EQ(shown.messages(), QStringList{QStringLiteral("said first")});
}

// One thread does all file work for the whole run, whichever thread hands it over, so what a parse keeps per thread
// serves every open.
TEST(OffThreadWork, AllWorkRunsOnOneFileThreadWhoeverHandsItOver)
{
    const auto workerOf = [] {
        std::thread::id worker;
        runOffThread([&] { worker = std::this_thread::get_id(); });
        return worker;
    };
    const std::thread::id first = workerOf();
    EXPECT_NE(first, std::this_thread::get_id());
    EXPECT_EQ(workerOf(), first);
    std::thread::id fromOtherThreads[2];
    std::thread a([&] { fromOtherThreads[0] = workerOf(); });
    std::thread b([&] { fromOtherThreads[1] = workerOf(); });
    a.join();
    b.join();
    EXPECT_EQ(fromOtherThreads[0], first);
    EXPECT_EQ(fromOtherThreads[1], first);
}

// Work that hands work over from the file thread runs it there at once, inside its own run: waiting for the
// thread it is on would never end. What the inner work says stays in its place among what the outer work says,
// and its exception reaches the outer work.
TEST(OffThreadWork, WorkHandedOverOnTheFileThreadRunsInPlace)
{
    platform::MessageRecorder shown;
    zandrel::TErrorLists lists;
    std::thread::id outerThread;
    std::thread::id innerThread;
    QStringList steps;
    bool innerFaultCaught = false;
    runWithDeadline([&] {
        zandrel::TErrorScope scope;
        runOffThread([&] {
            outerThread = std::this_thread::get_id();
            zandrel::AddWarning(QStringLiteral("outer before"));
            platform::showMessage(QStringLiteral("outer before"));
            runOffThread([&] {
                innerThread = std::this_thread::get_id();
                steps << QStringLiteral("inner");
                zandrel::AddWarning(QStringLiteral("inner"));
                platform::showMessage(QStringLiteral("inner"));
            });
            steps << QStringLiteral("outer after inner");
            zandrel::AddWarning(QStringLiteral("outer after"));
            try {
                runOffThread([] { throw std::runtime_error("inner fault"); });
            } catch (const std::runtime_error &) {
                innerFaultCaught = true;
            }
        });
        lists = scope.take();
    });
    EXPECT_EQ(innerThread, outerThread);
    EXPECT_EQ(steps, QStringList({QStringLiteral("inner"), QStringLiteral("outer after inner")}));
    EXPECT_TRUE(innerFaultCaught);
    ASSERT_EQ(lists.warnings.size(), 3u);
    EXPECT_EQ(lists.warnings[0].message, QStringLiteral("outer before"));
    EXPECT_EQ(lists.warnings[1].message, QStringLiteral("inner"));
    EXPECT_EQ(lists.warnings[2].message, QStringLiteral("outer after"));
    EXPECT_EQ(shown.messages(), QStringList({QStringLiteral("outer before"), QStringLiteral("inner")}));
}

// Jobs run one after another in the order they were handed over. The second is handed over from a turn of the
// caller's event loop while the first still runs, the third from a turn while the second waits, and only then is
// the first let go: a thread that took the newest job first, or ran jobs side by side, would run them out of order.
TEST(OffThreadWork, JobsRunInTheOrderTheyWereHandedOver)
{
    QStringList ran; // written on the file thread only, read after the last job returned
    std::atomic<bool> release = false;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            QTimer::singleShot(0, [&] { release = true; });
            runOffThread([&] { ran << QStringLiteral("third"); });
        });
        runOffThread([&] { ran << QStringLiteral("second"); });
    });
    runOffThread([&] {
        while (!release)
            std::this_thread::yield();
        ran << QStringLiteral("first");
    });
    EXPECT_EQ(ran, QStringList({QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")}));
}

} // namespace
