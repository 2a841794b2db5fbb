#include "exchange/zlibstreamthread_p.h"

#include "exchange/zlibchunk_p.h"
#include "platform/hugepages.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <new>
#include <system_error>
#include <utility>

namespace zandrel::zlibstream {

namespace {

// Chunks queued or being compressed beyond one a thread: the threads never wait for the maker of the bytes while
// it gathers the next chunk or compresses one itself, and memory stays a few chunks whatever the text's size. On
// two cores, with 2 the compressing thread stood idle for about half the save (the maker, away compressing or
// descheduled, left it nothing queued), with 6 for a few percent.
constexpr std::size_t kChunksWaiting = 6;

// The thread starts TThreadRefusal still allows; negative while none lives.
std::atomic<int> threadStartsAllowed{-1};

// Throws what std::thread throws when the system gives no thread, while a TThreadRefusal says so.
void checkThreadStartAllowed()
{
    int allowed = threadStartsAllowed.load();
    while (allowed >= 0) {
        if (allowed == 0)
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        if (threadStartsAllowed.compare_exchange_weak(allowed, allowed - 1))
            return;
    }
}

} // namespace

TBackgroundDeflater::TThreadRefusal::TThreadRefusal(int allowedStarts)
{
    threadStartsAllowed = std::max(allowedStarts, 0);
}

TBackgroundDeflater::TThreadRefusal::~TThreadRefusal()
{
    threadStartsAllowed = -1;
}

struct TBackgroundDeflater::TChunk
{
    enum class TestFault { None, Fails, Throws };
    QByteArray input;
    QByteArray window; // the input just before it
    bool last = false;
    TestFault fault = TestFault::None;
    // Set by the thread that compresses it.
    QByteArray output;
    quint32 check = 0;
    bool done = false;
    bool failed = false;
    std::exception_ptr thrown;
};

int TBackgroundDeflater::threadsForThisMachine()
{
    // Qt counts the cores this process may run on, not those the machine has.
    return std::clamp(QThread::idealThreadCount() - 1, 1, kMostThreads);
}

TBackgroundDeflater::TBackgroundDeflater(QByteArray &out, int threads)
    : mOut(out)
    , mMostInFlight(std::size_t(std::max(threads, 1)) + kChunksWaiting)
    , mGathering(std::make_unique<TChunk>())
    , mCheck(emptyCheck())
{
    appendStreamHeader(mOut);
    mThreads.reserve(std::size_t(std::max(threads, 1)));
    try {
        for (int i = 0; i < std::max(threads, 1); ++i) {
            checkThreadStartAllowed();
            mThreads.emplace_back([this] {
                std::unique_ptr<TChunkDeflater> deflater;
                try {
                    deflater = std::make_unique<TChunkDeflater>();
                } catch (...) {
                    const std::lock_guard lock(mMutex);
                    mFailed = true;
                    mThrown = std::current_exception();
                }
                if (deflater)
                    run(*deflater);
                mChanged.notify_all();
            });
        }
    } catch (const std::system_error &) {
        // The system gives no more threads: those it gave do the work. With none, the caller compresses each chunk
        // as soon as the next one is gathered, so no more than one waits.
        if (mThreads.empty())
            mMostInFlight = 1;
    } catch (...) {
        // The threads already started are stopped before the failure goes on.
        {
            const std::lock_guard lock(mMutex);
            mStopping = true;
        }
        mChanged.notify_all();
        for (std::thread &thread : mThreads)
            thread.join();
        throw;
    }
}

TBackgroundDeflater::~TBackgroundDeflater()
{
    {
        const std::lock_guard lock(mMutex);
        mStopping = true; // the chunks no thread took are left
    }
    mChanged.notify_all();
    for (std::thread &thread : mThreads)
        thread.join();
}

void TBackgroundDeflater::failChunkForTest(qint64 index, bool throws)
{
    mFailIndex = index;
    mFailThrows = throws;
}

bool TBackgroundDeflater::push(QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        QByteArray &input = mGathering->input;
        if (input.capacity() < kChunkBytes)
            input.reserve(kChunkBytes);
        const qsizetype taken = std::min(kChunkBytes - input.size(), bytes.size());
        input.append(bytes.first(taken));
        bytes = bytes.sliced(taken);
        if (input.size() == kChunkBytes && !submit(false))
            return false;
    }
    std::unique_lock lock(mMutex);
    return appendDone(lock);
}

bool TBackgroundDeflater::finish()
{
    if (mFinished || !submit(true))
        return false;
    mFinished = true;
    std::unique_lock lock(mMutex);
    for (;;) {
        if (!appendDone(lock))
            return false;
        if (mInFlight.empty())
            break;
        if (mNextToTake < mInFlight.size())
            compressNextHere(lock);
        else
            mChanged.wait(lock, [this] { return mFailed || mInFlight.front()->done; });
    }
    lock.unlock();
    appendStreamCheck(mOut, mCheck);
    return true;
}

// The chunks' memory goes round: a chunk appended to the stream comes back as one to gather, so that neither the
// input nor the compressed bytes of a chunk are allocated (and faulted in) again.
std::unique_ptr<TBackgroundDeflater::TChunk> TBackgroundDeflater::takeSpare()
{
    std::unique_ptr<TChunk> chunk;
    {
        const std::lock_guard lock(mMutex);
        if (!mSpare.empty()) {
            chunk = std::move(mSpare.back());
            mSpare.pop_back();
        }
    }
    if (!chunk)
        return std::make_unique<TChunk>();
    chunk->input.resize(0);
    chunk->output.resize(0);
    chunk->last = false;
    chunk->fault = TChunk::TestFault::None;
    chunk->check = 0;
    chunk->done = false;
    chunk->failed = false;
    chunk->thrown = nullptr;
    return chunk;
}

bool TBackgroundDeflater::submit(bool last)
{
    std::unique_ptr<TChunk> next = takeSpare();
    copyWindow(mGathering->input, next->window);
    mGathering->last = last;
    const qint64 index = mRead / kChunkBytes;
    if (index == mFailIndex)
        mGathering->fault = mFailThrows ? TChunk::TestFault::Throws : TChunk::TestFault::Fails;
    mRead += mGathering->input.size();

    std::unique_lock lock(mMutex);
    for (;;) {
        if (!appendDone(lock))
            return false;
        if (mInFlight.size() < mMostInFlight)
            break;
        // Ahead of the threads: the caller's core compresses rather than idles.
        if (mNextToTake < mInFlight.size())
            compressNextHere(lock);
        else
            mChanged.wait(lock, [this] { return mFailed || mInFlight.front()->done; });
    }
    mInFlight.push_back(std::exchange(mGathering, std::move(next)));
    lock.unlock();
    mChanged.notify_all();
    return true;
}

bool TBackgroundDeflater::appendDone(std::unique_lock<std::mutex> &lock)
{
    while (!mFailed && !mInFlight.empty() && mInFlight.front()->done) {
        // The thread that compressed it is done with it: it may be read without the lock.
        std::unique_ptr<TChunk> chunk = std::move(mInFlight.front());
        mInFlight.pop_front();
        --mNextToTake;
        lock.unlock();
        appendToStream(chunk->output);
        mCheck = joinChecks(mCheck, chunk->check, chunk->input.size());
        lock.lock();
        mSpare.push_back(std::move(chunk));
    }
    if (!mFailed)
        return true;
    if (mThrown)
        std::rethrow_exception(std::exchange(mThrown, nullptr));
    // The first failure in stream order tells what happened.
    for (const std::unique_ptr<TChunk> &chunk : mInFlight) {
        if (chunk->done && chunk->failed) {
            if (chunk->thrown)
                std::rethrow_exception(std::exchange(chunk->thrown, nullptr));
            break;
        }
    }
    return false;
}

// The stream grows by doubling, as an append would, but asks for large pages each time: a survey's stream is tens
// of megabytes, new memory for every save, and met 4 KiB at a time it cost a save of 5,000 borings thousands of
// page faults.
void TBackgroundDeflater::appendToStream(const QByteArray &bytes)
{
    const qsizetype needed = mOut.size() + bytes.size();
    if (needed > mOut.capacity()) {
        mOut.reserve(std::max(needed, 2 * mOut.capacity()));
        platform::preferHugePages(mOut.data(), mOut.capacity());
    }
    mOut.append(bytes);
}

void TBackgroundDeflater::compressNextHere(std::unique_lock<std::mutex> &lock)
{
    if (!mOwnDeflater) {
        // Made without the lock; what it throws (running out of memory) goes to the caller.
        lock.unlock();
        auto deflater = std::make_unique<TChunkDeflater>();
        lock.lock();
        mOwnDeflater = std::move(deflater);
        // A thread may have taken the chunk meanwhile.
        if (mFailed || mNextToTake >= mInFlight.size())
            return;
    }
    TChunk &chunk = *mInFlight[mNextToTake++];
    lock.unlock();
    compressTaken(chunk, *mOwnDeflater, lock);
}

void TBackgroundDeflater::compressTaken(TChunk &chunk, TChunkDeflater &deflater, std::unique_lock<std::mutex> &lock)
{
    try {
        if (chunk.fault == TChunk::TestFault::Throws)
            throw std::bad_alloc();
        chunk.failed = chunk.fault == TChunk::TestFault::Fails
                       || !deflater.compress(chunk.window, chunk.input, chunk.last, chunk.output, chunk.check);
    } catch (...) {
        chunk.failed = true;
        chunk.thrown = std::current_exception();
    }
    lock.lock();
    chunk.done = true;
    mFailed = mFailed || chunk.failed;
    mChanged.notify_all();
}

void TBackgroundDeflater::run(TChunkDeflater &deflater)
{
    std::unique_lock lock(mMutex);
    for (;;) {
        mChanged.wait(lock, [this] { return mStopping || mFailed || mNextToTake < mInFlight.size(); });
        if (mStopping || mFailed)
            return;
        TChunk &chunk = *mInFlight[mNextToTake++];
        lock.unlock();
        compressTaken(chunk, deflater, lock);
    }
}

} // namespace zandrel::zlibstream
