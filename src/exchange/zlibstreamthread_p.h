#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// A zlib stream compressed on threads of their own while its bytes are still being made, so that making them and
// compressing them take the time of the slower, not of both: the chunks of the stream (zlibchunk_p.h) are
// compressed side by side and joined in order. Used by the container file only.
namespace zandrel::zlibstream {

class TChunkDeflater;

class TBackgroundDeflater
{
public:
    // The most threads that compress: with them the rendering of the text, not the compressing, sets the pace.
    static constexpr int kMostThreads = 3;

    // The threads one stream uses on this machine: one fewer than the cores this process may run on (at least one,
    // at most kMostThreads). The maker of the bytes compresses chunks itself whenever it is ahead, so it keeps the
    // remaining core busy; a thread more would only take turns with it on a core, slowing the making of the bytes
    // while the compressing threads run out of chunks.
    static int threadsForThisMachine();

    // out receives the stream (TDeflater's, the same bytes); it is not to be touched until finish() has returned.
    // threads: how many compress (at least one). Where the system starts fewer, those compress; where it starts
    // none, the caller compresses every chunk itself as it comes.
    explicit TBackgroundDeflater(QByteArray &out, int threads = threadsForThisMachine());
    // Stops the threads; a stream not finished is left incomplete in out.
    ~TBackgroundDeflater();
    TBackgroundDeflater(const TBackgroundDeflater &) = delete;
    TBackgroundDeflater &operator=(const TBackgroundDeflater &) = delete;

    // Hands a copy of bytes over; false once compressing has failed. What a thread threw is thrown again here.
    // When the chunks waiting fill the queue, the caller compresses one of them instead of waiting.
    bool push(QByteArrayView bytes);
    // Compresses what no thread took, waits for every chunk and ends the stream; false when compressing failed.
    // What a thread threw (running out of memory) is thrown again here.
    bool finish();
    // The bytes compressed; after finish().
    qint64 read() const { return mRead; }

    // For tests: compressing the chunk at this position (counted from 0) fails as zlib failing would, or throws
    // std::bad_alloc when throws is set.
    void failChunkForTest(qint64 index, bool throws);
    // The threads that compress beside the caller.
    int threadCount() const { return int(mThreads.size()); }

    // For tests: while one lives, the system refuses every compressing thread after the first allowedStarts, as
    // it does when it has no more to give. One at a time.
    class TThreadRefusal
    {
    public:
        explicit TThreadRefusal(int allowedStarts);
        ~TThreadRefusal();
        TThreadRefusal(const TThreadRefusal &) = delete;
        TThreadRefusal &operator=(const TThreadRefusal &) = delete;
    };

private:
    struct TChunk;
    void run(TChunkDeflater &deflater);
    // Compresses the first chunk no thread took, on the caller's thread; the lock is held, and again on return.
    void compressNextHere(std::unique_lock<std::mutex> &lock);
    // Compresses the chunk taken from the queue (the lock not held) and marks it done.
    void compressTaken(TChunk &chunk, TChunkDeflater &deflater, std::unique_lock<std::mutex> &lock);
    // A chunk to gather into: one appended before, or a new one.
    std::unique_ptr<TChunk> takeSpare();
    // Queues the gathered chunk, waiting for room among those in flight and appending those done to out.
    bool submit(bool last);
    // Appends a compressed chunk to out (the lock not held).
    void appendToStream(const QByteArray &bytes);
    // Appends the leading chunks that are done to out, in order; the lock is held. False once one failed.
    bool appendDone(std::unique_lock<std::mutex> &lock);

    QByteArray &mOut;
    std::unique_ptr<TChunkDeflater> mOwnDeflater; // the caller's, made when it first compresses a chunk
    std::size_t mMostInFlight;
    std::unique_ptr<TChunk> mGathering; // the chunk the pushed bytes go to
    qint64 mRead = 0;
    quint32 mCheck;
    bool mFinished = false;
    qint64 mFailIndex = -1;
    bool mFailThrows = false;

    std::mutex mMutex;
    std::condition_variable mChanged;
    std::deque<std::unique_ptr<TChunk>> mInFlight; // in stream order; guarded by mMutex
    std::size_t mNextToTake = 0;                   // index in mInFlight of the first chunk no thread took
    std::vector<std::unique_ptr<TChunk>> mSpare;   // chunks appended, to use again; guarded by mMutex
    bool mFailed = false;                          // guarded by mMutex
    bool mStopping = false;                        // guarded by mMutex
    std::exception_ptr mThrown;                    // guarded by mMutex
    std::vector<std::thread> mThreads;
};

} // namespace zandrel::zlibstream
