#include "foundation/errors/offthread.h"

#include "foundation/errors/errorlist.h"
#include "platform/failurereasons.h"
#include "platform/messages.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QStringList>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <future>
#include <mutex>
#include <new>
#include <system_error>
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

// The one thread all file work runs on, for the whole run: what a parse keeps per thread (the names it has seen, its
// share of the permanent name store) serves every open, so the thousandth costs what the first does. Jobs run in
// the order they come; a job handed over from a turn of the event loop while another runs waits for it.
class FileWorker
{
public:
    // A thread the system cannot give (no room for its stack under an address-space limit) is memory short, told
    // as such by the caller's handling of std::bad_alloc, not as a fault of ours; the next job tries again.
    FileWorker()
    try : mThread([this] { run(); }) {
    } catch (const std::system_error &) {
        throw std::bad_alloc();
    }
    ~FileWorker()
    {
        {
            const std::lock_guard lock(mMutex);
            mStopping = true;
        }
        mChanged.notify_all();
        mThread.join();
    }
    FileWorker(const FileWorker &) = delete;
    FileWorker &operator=(const FileWorker &) = delete;

    static FileWorker &instance()
    {
        static FileWorker worker;
        return worker;
    }
    bool isCurrent() const { return std::this_thread::get_id() == mThread.get_id(); }
    void post(std::function<void()> job)
    {
        {
            const std::lock_guard lock(mMutex);
            mJobs.push_back(std::move(job));
        }
        mChanged.notify_all();
    }

private:
    void run()
    {
        std::unique_lock lock(mMutex);
        for (;;) {
            mChanged.wait(lock, [this] { return mStopping || !mJobs.empty(); });
            if (mJobs.empty())
                return;
            std::function<void()> job = std::move(mJobs.front());
            mJobs.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex mMutex;
    std::condition_variable mChanged;
    std::deque<std::function<void()>> mJobs; // guarded by mMutex
    bool mStopping = false;                  // guarded by mMutex
    std::thread mThread;
};

} // namespace

void runOffThread(const std::function<void()> &work)
{
    // Work that hands work of its own over is already where it would go.
    if (FileWorker::instance().isCurrent()) {
        work();
        return;
    }
    TSaid said;
    std::exception_ptr thrown;
    std::promise<void> finished;
    std::future<void> done = finished.get_future();
    FileWorker::instance().post([&] {
        // Nothing escapes to the worker's thread, where it would end the program: what the work throws, and what
        // taking its sayings back throws (memory short), is thrown again on the caller's thread.
        try {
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
        } catch (...) {
            if (!thrown)
                thrown = std::current_exception();
        }
        finished.set_value();
    });
    const bool turnsLoop = QCoreApplication::instance()
                           && QCoreApplication::instance()->thread() == QThread::currentThread();
    while (done.wait_for(kTurnInterval) != std::future_status::ready) {
        if (turnsLoop)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    AddEntries(std::move(said.entries));
    for (const QString &reason : std::as_const(said.reasons))
        platform::addFailureReason(reason);
    for (const QString &message : std::as_const(said.messages))
        platform::showMessage(message);
    if (thrown)
        std::rethrow_exception(thrown);
}

} // namespace zandrel
