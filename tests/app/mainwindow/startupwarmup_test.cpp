#include "app/mainwindow/startupwarmup.h"

#include "app/mainwindow/idlesteps.h"
#include "document/grundorasettingdata.h"
#include "platform/heapreserve.h"
#include "platform/messages.h"

#include <QCoreApplication>
#include <QObject>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <new>

namespace {

// A heap that refuses the reserve, as one under a short address-space limit does; counts what was asked of it.
struct TRefusingHeap
{
    std::shared_ptr<int> asked = std::make_shared<int>(0);
    THeapReserveTaker taker() const
    {
        return [asked = asked](std::size_t) -> std::unique_ptr<platform::THeapReserve> {
            ++*asked;
            throw std::bad_alloc();
        };
    }
};

// Each step run as the idle runner does, in order: none throws, none touches the reserve that was never made, and
// nobody is told about work they never asked for.
TEST(StartUpWarmUp, AReserveTheHeapRefusesIsDoneWithoutInSilence)
{
    const platform::MessageRecorder messages;
    const TGrundoraSettingData document;
    const TRefusingHeap heap;
    for (const auto &step : StartUpWarmUpSteps(document, heap.taker()))
        EXPECT_NO_THROW(step());
    EXPECT_EQ(*heap.asked, 1);
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.messages().join(u'\n').toStdString();
}

// The same under the idle runner the program starts them with: every step runs out and the runner is gone.
TEST(StartUpWarmUp, RunsOutIdleWithTheReserveRefused)
{
    const platform::MessageRecorder messages;
    const TGrundoraSettingData document;
    const TRefusingHeap heap;
    QObject owner;
    TIdleSteps::start(StartUpWarmUpSteps(document, heap.taker()), &owner);
    EXPECT_NO_THROW({
        for (int turn = 0; turn < 200 && !owner.children().isEmpty(); ++turn) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    });
    EXPECT_TRUE(owner.children().isEmpty());
    EXPECT_EQ(*heap.asked, 1);
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.messages().join(u'\n').toStdString();
}

} // namespace
