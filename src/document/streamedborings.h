#pragma once

#include "document/boringsteprelay.h"
#include "document/data.h"
#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmlelementsink.h"

#include <QByteArray>

#include <memory>
#include <vector>

namespace grundora {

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
    // After a whole parse: a last step when the count was too high, so that the steps reach their end.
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
