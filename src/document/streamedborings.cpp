#include "document/streamedborings.h"

#include <algorithm>
#include <cstring>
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

TStreamedBorings::TStreamedBorings(const TData &data, TBoringStep step)
    : mRelay(std::move(step))
{
    mSink.path = QStringList{kRoot} + data.BoringPath();
    mSink.closed = [this](zandrel::TXmlNode &element) { return read(element); };
}

// The writer puts every boring in a bare start tag; a hand-edited file may count otherwise, and the steps then
// take the count read as their total. The count is a pass over the whole text before the parse, made only for a
// step; it looks for the tag's bytes (UTF-16LE) with the C library's search, far quicker than a search of the
// text's characters.
void TStreamedBorings::expectFrom(const QByteArray &xmlEntry)
{
    if (!mRelay.wanted())
        return;
    constexpr QByteArrayView kTag("<\0b\0o\0r\0i\0n\0g\0>\0", 16);
    const char *begin = xmlEntry.constData();
    const char *end = begin + xmlEntry.size();
    qsizetype count = 0;
    for (const char *at = begin;;) {
        const auto *found =
            static_cast<const char *>(memmem(at, size_t(end - at), kTag.data(), size_t(kTag.size())));
        if (!found)
            break;
        // A match at an odd byte is no character of the text (the entry starts on a character, or its byte order
        // mark).
        count += (found - begin) % 2 == 0 ? 1 : 0;
        at = found + 1;
    }
    mExpected = int(std::min<qsizetype>(count, std::numeric_limits<int>::max()));
}

void TStreamedBorings::finish()
{
    const int done = int(mBorings.size());
    if (done > 0 && done < mExpected)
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
