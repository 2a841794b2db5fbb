#pragma once

#include "document/data.h"
#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmlelementsink.h"

#include <QByteArray>

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

class QThread;

namespace grundora {

// The progress of work that may run on another thread, told to a step on the thread that made the relay: at once
// when told there, else when deliver() runs there (every step told since, in order).
// What the step throws stops the work at its next boring and is thrown again by rethrow().
class TBoringStepRelay
{
public:
    explicit TBoringStepRelay(TBoringStep step);

    // Whether there is a step to tell.
    bool wanted() const { return bool(mStep); }
    void tell(int done, int total);
    // On the owner's thread. What the step throws is kept for rethrow() and asks the work to stop.
    void deliver();
    bool stopRequested() const { return mStop.load(std::memory_order_relaxed); }
    // Throws again what the step threw in deliver(), if anything.
    void rethrow() const;

private:
    TBoringStep mStep;
    QThread *mOwner;
    std::mutex mMutex;
    std::vector<std::pair<int, int>> mPending; // guarded by mMutex
    std::atomic<bool> mStop{false};
    std::exception_ptr mThrown;
    // The step may turn the event loop, which may call deliver() again.
    bool mDelivering = false;
};

// The borings of a survey file read while it is parsed: each "boring" element is read as it closes and its
// subtree given back, so that the file's tree never exists whole. The elements read are those TData::ReadBorings
// reads from a tree (the first "data" of the first "root", its first "borings"). Reading stops at the first
// boring that fails, after saying which.
class TStreamedBorings
{
public:
    // step is told through a relay after each boring (how many are read, of how many the text holds).
    TStreamedBorings(const TData &data, TBoringStep step);

    // For the document's elementSink.
    zandrel::TXmlElementSink &sink() { return mSink; }
    TBoringStepRelay &relay() { return mRelay; }
    // Counts the borings in the XML entry (UTF-16LE), the total the steps tell (nothing without a step).
    void expectFrom(const QByteArray &xmlEntry);
    // After a whole parse: a last step when the count was wrong, so that the steps reach their end.
    void finish();
    // Whether a boring could not be read.
    bool failed() const { return mFailed; }
    // The borings read, in file order; once.
    std::vector<std::shared_ptr<TBoring>> takeBorings() { return std::move(mBorings); }
    // What the borings' readers said, into the current lists (where a reading of the tree would add it); once.
    void addEntries() { zandrel::AddEntries(std::move(mEntries)); }

private:
    bool read(zandrel::TXmlNode &element);

    zandrel::TXmlElementSink mSink;
    TBoringStepRelay mRelay;
    int mExpected = 0;
    bool mFailed = false;
    std::vector<std::shared_ptr<TBoring>> mBorings;
    zandrel::TErrorLists mEntries;
};

} // namespace grundora
