/*
 * Keeps the lines in one buffer with the start offset of each, and lays replaced lines over it
 * from a map keyed by index. A line's end is found from the next line's start, so the offsets must
 * stay in step with the buffer. Reading looks in the map first, while encoding merges both in line
 * order.
 */
#include "draw/dxflinelist.h"

#include "foundation/encodings/iconvcodec.h"

#include <algorithm>

namespace zandrel::draw {

namespace {
constexpr QStringView kLineEnd = u"\r\n";
// Long stretches go to the encoder in pieces, so that its worst-case output buffer stays small.
constexpr qsizetype kEncodePiece = qsizetype(1) << 20;

void encodeInPieces(IconvEncoder &encoder, QStringView text, QByteArray &out)
{
    for (qsizetype at = 0; at < text.size(); at += kEncodePiece)
        encoder.encode(text.mid(at, kEncodePiece), out);
}
} // namespace

void DxfLineList::append(QStringView line)
{
    mStarts.push_back(mText.size());
    mText.append(line);
    mText.append(kLineEnd);
}

void DxfLineList::append(const DxfLineList &other)
{
    const qsizetype first = count();
    const qsizetype offset = mText.size();
    mText.append(other.mText);
    mStarts.reserve(mStarts.size() + other.mStarts.size());
    for (qsizetype start : other.mStarts)
        mStarts.push_back(start + offset);
    for (const auto &[index, line] : other.mReplaced)
        mReplaced[first + index] = line;
}

void DxfLineList::clear()
{
    mText.clear();
    mStarts.clear();
    mReplaced.clear();
}

qsizetype DxfLineList::endOf(qsizetype index) const
{
    return index + 1 < count() ? mStarts[size_t(index + 1)] : mText.size();
}

QString DxfLineList::at(qsizetype index) const
{
    if (const auto found = mReplaced.find(index); found != mReplaced.end())
        return found->second;
    const qsizetype start = mStarts[size_t(index)];
    return mText.mid(start, endOf(index) - start - kLineEnd.size());
}

void DxfLineList::replace(qsizetype index, const QString &line)
{
    mReplaced[index] = line;
}

void DxfLineList::encode(IconvEncoder &encoder, QByteArray &out) const
{
    const QStringView text = mText;
    qsizetype done = 0;
    // The map runs in ascending index order, so done only moves forward. Each turn encodes the
    // untouched text before the line, then its replacement, and skips the old text.
    for (const auto &[index, line] : mReplaced) {
        encodeInPieces(encoder, text.mid(done, mStarts[size_t(index)] - done), out);
        encoder.encode(line, out);
        encoder.encode(kLineEnd, out);
        done = endOf(index);
    }
    encodeInPieces(encoder, text.mid(done), out);
}

} // namespace zandrel::draw
