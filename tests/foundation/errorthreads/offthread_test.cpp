#include "foundation/errors/errorlist.h"
#include "foundation/errors/offthread.h"
#include "platform/failurereasons.h"
#include "platform/messages.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace {

using zandrel::runOffThread;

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

} // namespace
