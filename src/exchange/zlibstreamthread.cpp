#include "exchange/zlibstreamthread_p.h"

#include <utility>

namespace zandrel::zlibstream {

TBackgroundDeflater::TBackgroundDeflater(QByteArray &out)
    : mDeflater(out, 0)
    , mThread([this] { run(); })
{
}

TBackgroundDeflater::~TBackgroundDeflater()
{
    {
        const std::lock_guard lock(mMutex);
        mEnded = true;
        mFailed = true; // nothing more is compressed
    }
    mChanged.notify_all();
    mThread.join();
}

bool TBackgroundDeflater::push(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return true;
    std::unique_lock lock(mMutex);
    mChanged.wait(lock, [this] { return mFailed || mWaiting.size() < kMostWaiting; });
    if (mThrown)
        std::rethrow_exception(std::exchange(mThrown, nullptr));
    if (mFailed)
        return false;
    QByteArray piece;
    if (!mSpare.empty()) {
        piece = std::move(mSpare.back());
        mSpare.pop_back();
    }
    piece.resize(0);
    piece.append(bytes.data(), bytes.size());
    mWaiting.push_back(std::move(piece));
    lock.unlock();
    mChanged.notify_all();
    return true;
}

bool TBackgroundDeflater::finish()
{
    std::unique_lock lock(mMutex);
    mEnded = true;
    mChanged.notify_all();
    mChanged.wait(lock, [this] { return mDone; });
    if (mThrown)
        std::rethrow_exception(mThrown);
    return !mFailed && mDeflater.finish();
}

void TBackgroundDeflater::run()
{
    std::unique_lock lock(mMutex);
    for (;;) {
        mChanged.wait(lock, [this] { return mEnded || !mWaiting.empty(); });
        if (mFailed || mWaiting.empty())
            break;
        QByteArray piece = std::move(mWaiting.front());
        mWaiting.erase(mWaiting.begin());
        lock.unlock();
        mChanged.notify_all();
        bool pushed = false;
        std::exception_ptr thrown;
        try {
            pushed = mDeflater.push(piece);
        } catch (...) {
            thrown = std::current_exception();
        }
        lock.lock();
        mSpare.push_back(std::move(piece));
        if (!pushed) {
            mFailed = true;
            mThrown = thrown;
            break;
        }
    }
    mDone = true;
    lock.unlock();
    mChanged.notify_all();
}

} // namespace zandrel::zlibstream
