#include "document/streamedborings.h"

#include <QStringView>
#include <QThread>

#include <algorithm>
#include <limits>

namespace grundora {

namespace {
const QString kRoot = QStringLiteral("root");

template <typename T>
void appendAll(std::vector<T> &to, std::vector<T> &&from)
{
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}
} // namespace

TBoringStepRelay::TBoringStepRelay(TBoringStep step)
    : mStep(std::move(step))
    , mOwner(QThread::currentThread())
{
}

void TBoringStepRelay::tell(int done, int total)
{
    if (!mStep)
        return;
    {
        const std::lock_guard lock(mMutex);
        mPending.emplace_back(done, total);
    }
    if (QThread::currentThread() == mOwner)
        deliver();
}

void TBoringStepRelay::deliver()
{
    if (!mStep || mDelivering || mThrown)
        return;
    std::vector<std::pair<int, int>> steps;
    {
        const std::lock_guard lock(mMutex);
        steps.swap(mPending);
    }
    mDelivering = true;
    try {
        for (const auto &[done, total] : steps)
            mStep(done, total);
    } catch (...) {
        // The step may run from a turn of the event loop: what it throws goes back to the open once the work is
        // done, and the work stops at its next boring.
        mThrown = std::current_exception();
        mStop.store(true, std::memory_order_relaxed);
    }
    mDelivering = false;
}

void TBoringStepRelay::rethrow() const
{
    if (mThrown)
        std::rethrow_exception(mThrown);
}

TStreamedBorings::TStreamedBorings(const TData &data, TBoringStep step)
    : mRelay(std::move(step))
{
    mSink.path = QStringList{kRoot} + data.BoringPath();
    mSink.closed = [this](zandrel::TXmlNode &element) { return read(element); };
}

// The writer puts every boring in a bare start tag; a hand-edited file may count otherwise, and the steps then
// take the count read as their total.
void TStreamedBorings::expectFrom(const QByteArray &xmlEntry)
{
    QByteArrayView bytes = xmlEntry;
    if (bytes.startsWith("\xFF\xFE"))
        bytes = bytes.sliced(2);
    if (reinterpret_cast<quintptr>(bytes.data()) % alignof(char16_t) != 0)
        return;
    const QStringView text(reinterpret_cast<const char16_t *>(bytes.data()), bytes.size() / 2);
    mExpected = int(std::min<qsizetype>(text.count(u"<boring>"), std::numeric_limits<int>::max()));
}

void TStreamedBorings::finish()
{
    const int done = int(mBorings.size());
    if (done > 0 && done != mExpected)
        mRelay.tell(done, done);
}

bool TStreamedBorings::read(zandrel::TXmlNode &element)
{
    if (mRelay.stopRequested())
        return false;
    std::shared_ptr<TBoring> boring;
    {
        // Held back until the file has parsed and its settings are read, where a reading of the tree says them.
        zandrel::TErrorScope said;
        boring = ReadBoringElement(element, int(mBorings.size()) + 1);
        zandrel::TErrorLists entries = said.take();
        appendAll(mEntries.errors, std::move(entries.errors));
        appendAll(mEntries.warnings, std::move(entries.warnings));
    }
    if (!boring) {
        mFailed = true;
        return false;
    }
    mBorings.push_back(std::move(boring));
    const int done = int(mBorings.size());
    mRelay.tell(done, std::max(done, mExpected));
    return true;
}

} // namespace grundora
