#pragma once

#include "exchange/zlibstream_p.h"

#include <QByteArray>
#include <QByteArrayView>

#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

// A zlib stream compressed on a thread of its own while its bytes are still being made, so that making them and
// compressing them take the time of the slower, not of both. Used by the container file only.
namespace zandrel::zlibstream {

class TBackgroundDeflater
{
public:
    // At most this many pieces wait to be compressed; push() waits for room beyond it, which bounds the memory.
    static constexpr std::size_t kMostWaiting = 4;

    // out receives the stream (TDeflater's); it is not to be touched until finish() has returned.
    explicit TBackgroundDeflater(QByteArray &out);
    // Stops the thread; a stream not finished is left incomplete in out.
    ~TBackgroundDeflater();
    TBackgroundDeflater(const TBackgroundDeflater &) = delete;
    TBackgroundDeflater &operator=(const TBackgroundDeflater &) = delete;

    // Hands a copy of bytes over; false once compressing has failed. What the thread threw is thrown again here.
    bool push(QByteArrayView bytes);
    // Waits for every piece and ends the stream; false when compressing failed. What the thread threw (running out
    // of memory) is thrown again here.
    bool finish();
    // The bytes compressed; after finish().
    qint64 read() const { return mDeflater.read(); }

private:
    void run();

    TDeflater mDeflater;
    std::mutex mMutex;
    std::condition_variable mChanged;
    std::vector<QByteArray> mWaiting; // oldest first; guarded by mMutex
    std::vector<QByteArray> mSpare;   // pieces' memory to use again; guarded by mMutex
    bool mEnded = false;              // guarded by mMutex
    bool mFailed = false;             // guarded by mMutex
    bool mDone = false;               // guarded by mMutex
    std::exception_ptr mThrown;       // guarded by mMutex
    std::thread mThread;
};

} // namespace zandrel::zlibstream
