#include "foundation/errors/offthread.h"

#include "foundation/errors/errorlist.h"
#include "platform/failurereasons.h"
#include "platform/messages.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QStringList>
#include <QThread>

#include <chrono>
#include <exception>
#include <future>
#include <thread>

namespace zandrel {

namespace {

// What the work said on its own thread.
struct TSaid
{
    TErrorLists entries;
    QStringList reasons;
    QStringList messages;
};

// Short enough that the window never seems to stand still, long enough that turning costs nothing.
constexpr std::chrono::milliseconds kTurnInterval{20};

} // namespace

void runOffThread(const std::function<void()> &work)
{
    TSaid said;
    std::exception_ptr thrown;
    std::promise<void> finished;
    std::future<void> done = finished.get_future();
    std::thread worker([&] {
        {
            const platform::ThreadMessageRecorder recorder;
            const platform::TFailureReasons reasons;
            TErrorScope scope;
            try {
                work();
            } catch (...) {
                thrown = std::current_exception();
            }
            said.entries = scope.take();
            said.reasons = reasons.texts();
            said.messages = recorder.messages();
        }
        finished.set_value();
    });
    const bool turnsLoop = QCoreApplication::instance()
                           && QCoreApplication::instance()->thread() == QThread::currentThread();
    while (done.wait_for(kTurnInterval) != std::future_status::ready) {
        if (turnsLoop)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    worker.join();
    AddEntries(std::move(said.entries));
    for (const QString &reason : std::as_const(said.reasons))
        platform::addFailureReason(reason);
    for (const QString &message : std::as_const(said.messages))
        platform::showMessage(message);
    if (thrown)
        std::rethrow_exception(thrown);
}

} // namespace zandrel
