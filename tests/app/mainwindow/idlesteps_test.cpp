#include "app/mainwindow/idlesteps.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <new>

namespace {

// Each step waits for what is already queued, and the steps run one a turn of the event loop, in their order;
// the runner is gone after the last.
TEST(IdleSteps, RunOneATurnAfterWhatWasQueued)
{
    QObject owner;
    QStringList done;
    TIdleSteps::start({[&] { done << QStringLiteral("first"); }, [&] { done << QStringLiteral("second"); }}, &owner);
    QMetaObject::invokeMethod(&owner, [&] { done << QStringLiteral("queued"); }, Qt::QueuedConnection);
    EXPECT_TRUE(done.isEmpty());

    QCoreApplication::processEvents();
    EXPECT_EQ(done, (QStringList{QStringLiteral("queued"), QStringLiteral("first")}));
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 3, 1000);
    EXPECT_EQ(done.last(), QStringLiteral("second"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(owner.children().isEmpty());
}

// The owner gone (the window closed at once) takes the steps not yet run along.
TEST(IdleSteps, AnOwnerGoneRunsNoMore)
{
    int runs = 0;
    auto owner = std::make_unique<QObject>();
    TIdleSteps::start({[&] { ++runs; }, [&] { ++runs; }}, owner.get());
    owner.reset();
    for (int turn = 0; turn < 5; ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0);
}

// A step short of memory ends the steps there: nothing is thrown at the event loop (which would tell the user of
// work they never asked for), the steps after it never run, and the runner is gone.
TEST(IdleSteps, AStepShortOfMemoryEndsThemInSilence)
{
    QObject owner;
    QStringList done;
    TIdleSteps::start({[&] { done << QStringLiteral("first"); }, [] { throw std::bad_alloc(); },
                       [&] { done << QStringLiteral("after"); }},
                      &owner);
    EXPECT_NO_THROW({
        for (int turn = 0; turn < 20; ++turn)
            QCoreApplication::processEvents();
    });
    EXPECT_EQ(done, QStringList{QStringLiteral("first")});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(owner.children().isEmpty());
}

} // namespace
