#include "exchange/zlibstream_p.h"

#include "exchange/zlibchunk_p.h"

#include "platform/hugepages.h"

#include <QByteArray>
#include <QIODevice>

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>

namespace zandrel::zlibstream {

namespace {

// zlib counts in unsigned int; larger inputs are fed in slices of this size.
constexpr qint64 kMaxSlice = qint64(UINT_MAX / 2);

struct InflateEnd
{
    void operator()(z_stream *stream) const { inflateEnd(stream); }
};

// The room an inflate into memory starts with: enough for what text usually inflates to (a survey's UTF-16 text
// about 8 to 25 times its compressed size), at most most bytes. A small entry stays in the allocator's heap
// instead of mapping (and unmapping) the room for the largest entry it could be, which costs an open more than
// inflating it; the room grows by doubling past the guess.
qint64 firstInflateRoom(qint64 compressedSize, qint64 most)
{
    constexpr qint64 kGuessRatio = 32;
    constexpr qint64 kSmallestRoom = 16 * 1024;
    const qint64 guess = compressedSize > most / kGuessRatio ? most : compressedSize * kGuessRatio;
    return std::min(most, std::max(kSmallestRoom, guess));
}

// The bytes still to come from a device that knows its size; 0 when it cannot tell.
qint64 remainingSize(const QIODevice &device)
{
    return device.isSequential() ? 0 : std::max<qint64>(0, device.size() - device.pos());
}

// Appends the compressed stream to out from the slices that next() hands over (an empty one ends the input, as
// does one next() marks final); false, with out as it was, when next() fails or zlib does.
template <typename NextSlice>
bool deflateSlices(qint64 sizeHint, QByteArray &out, qint64 *read, NextSlice next)
{
    const qsizetype start = out.size();
    TDeflater deflater(out, sizeHint);
    for (;;) {
        QByteArrayView slice;
        bool final = false;
        if (!next(slice, final)) {
            out.truncate(start);
            return false;
        }
        if (slice.isEmpty() || final) {
            if (!deflater.finish(slice)) {
                out.truncate(start);
                return false;
            }
            break;
        }
        if (!deflater.push(slice)) {
            out.truncate(start);
            return false;
        }
    }
    if (read)
        *read = deflater.read();
    return true;
}

// Gives stream the next slice of the size bytes at data once it has taken the last one; consumed counts them.
void feedInput(z_stream &stream, const char *data, qint64 size, qint64 &consumed)
{
    if (stream.avail_in != 0 || consumed >= size)
        return;
    const qint64 slice = std::min(size - consumed, kMaxSlice);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data + consumed));
    stream.avail_in = uInt(slice);
    consumed += slice;
}

// What a status of inflate says of the entry, when it cannot go on; allTaken: every input byte was taken.
std::optional<Inflated> inflateFault(int status, bool allTaken)
{
    if (status == Z_BUF_ERROR && allTaken)
        return Inflated::Cut;
    if (status == Z_MEM_ERROR)
        return Inflated::NotWritten;
    if (status != Z_OK && status != Z_STREAM_END)
        return Inflated::Corrupt; // corrupt data, a failed check or a preset dictionary
    return std::nullopt;
}

} // namespace

struct TDeflater::TState
{
    TChunkDeflater chunks;
    QByteArray staging;      // the chunk being gathered from pieces shorter than a chunk
    QByteArray window;       // the input just before it
    quint32 check = emptyCheck();
    qint64 read = 0;
    bool failed = false;
    bool finished = false;
    qsizetype start = 0;     // where the stream begins in out
};

// out is given room for sizeHint bytes of input at once, grown only past that. The room is made by growing out
// (resize), not by reserving it: the allocator then keeps the memory between the entries of a run of small
// entries, where an exact reservation cost fresh pages for every entry (several times a boring file's entry).
TDeflater::TDeflater(QByteArray &out, qint64 sizeHint)
    : mOut(out)
    , mState(std::make_unique<TState>())
{
    mState->start = out.size();
    const qint64 hint = std::min(std::max<qint64>(sizeHint, 0), kMaxSlice);
    out.resize(mState->start + qsizetype(compressBound(uLong(hint))) + 64);
    out.truncate(mState->start);
    appendStreamHeader(out);
}

// A failed stream leaves what it wrote for the caller to drop.
TDeflater::~TDeflater() = default;

bool TDeflater::compressChunk(QByteArrayView chunk, bool last)
{
    quint32 check = 0;
    if (mState->failed || mState->finished || !mState->chunks.compress(mState->window, chunk, last, mOut, check)) {
        mState->failed = true;
        return false;
    }
    mState->check = joinChecks(mState->check, check, chunk.size());
    mState->read += chunk.size();
    // Copied, as the chunk may lie in the caller's memory; the last one primes nothing.
    if (!last)
        copyWindow(chunk, mState->window);
    return true;
}

// Whole chunks in bytes are compressed where they lie; only the pieces of one are gathered.
bool TDeflater::push(QByteArrayView bytes)
{
    while (!bytes.isEmpty() && !mState->failed) {
        QByteArray &staging = mState->staging;
        if (staging.isEmpty() && bytes.size() >= kChunkBytes) {
            if (!compressChunk(bytes.first(kChunkBytes), false))
                return false;
            bytes = bytes.sliced(kChunkBytes);
            continue;
        }
        const qsizetype taken = std::min(kChunkBytes - staging.size(), bytes.size());
        staging.append(bytes.first(taken));
        bytes = bytes.sliced(taken);
        if (staging.size() == kChunkBytes) {
            if (!compressChunk(staging, false))
                return false;
            staging.resize(0);
        }
    }
    return !mState->failed;
}

// The last bytes are compressed where they lie unless part of their chunk was gathered before: a short entry is
// never copied.
bool TDeflater::finish(QByteArrayView last)
{
    const qsizetype whole = mState->staging.isEmpty() ? last.size() / kChunkBytes * kChunkBytes : last.size();
    if (!push(last.first(whole)))
        return false;
    last = last.sliced(whole);
    if (!compressChunk(mState->staging.isEmpty() ? last : QByteArrayView(mState->staging), true))
        return false;
    mState->finished = true;
    mState->staging = QByteArray();
    appendStreamCheck(mOut, mState->check);
    return true;
}

qint64 TDeflater::read() const
{
    return mState->read;
}

bool deflatePieces(std::span<const QByteArrayView> pieces, QByteArray &out, qint64 *read)
{
    qint64 total = 0;
    for (QByteArrayView piece : pieces)
        total += piece.size();
    std::size_t index = 0;
    qint64 offset = 0; // within pieces[index]
    qint64 left = total;
    return deflateSlices(total, out, read, [&](QByteArrayView &slice, bool &final) {
        while (index < pieces.size() && offset == pieces[index].size()) {
            ++index;
            offset = 0;
        }
        if (index < pieces.size()) {
            slice = pieces[index].sliced(offset, std::min(pieces[index].size() - offset, kMaxSlice));
            offset += slice.size();
        }
        left -= slice.size();
        final = left == 0;
        return true;
    });
}

bool deflateToEnd(QIODevice &source, QByteArray &out, qint64 *read)
{
    if (!source.isReadable() || (!source.isSequential() && !source.seek(0)))
        return false;
    // The copy buffer is no larger than a source that knows its size, which saves mapping a megabyte for a small
    // one.
    const qint64 known = remainingSize(source);
    QByteArray input(qsizetype(known > 0 ? std::min(known, kCopyBufferSize) : kCopyBufferSize), Qt::Uninitialized);
    return deflateSlices(known, out, read, [&](QByteArrayView &slice, bool &final) {
        const qint64 got = source.read(input.data(), input.size());
        if (got < 0)
            return false;
        slice = QByteArrayView(input.constData(), qsizetype(got));
        final = !source.isSequential() && source.atEnd();
        return true;
    });
}

Inflated inflateTo(const char *data, qint64 size, QIODevice &destination, qint64 limit)
{
    if (size <= 0)
        return Inflated::Cut;
    if (!destination.isWritable())
        return Inflated::NotWritten;
    z_stream stream{};
    if (inflateInit2(&stream, 15) != Z_OK)
        return Inflated::NotWritten;
    const std::unique_ptr<z_stream, InflateEnd> end(&stream);

    // Text inflates to a few times its compressed size; a small entry need not map a whole megabyte.
    QByteArray output(qsizetype(std::clamp(size * 8, qint64(64 * 1024), kCopyBufferSize)), Qt::Uninitialized);
    qint64 consumed = 0;
    qint64 produced = 0;
    for (;;) {
        feedInput(stream, data, size, consumed);
        stream.next_out = reinterpret_cast<Bytef *>(output.data());
        stream.avail_out = uInt(output.size());
        const int status = inflate(&stream, Z_NO_FLUSH);
        if (const std::optional<Inflated> fault = inflateFault(status, stream.avail_in == 0 && consumed == size))
            return *fault;
        const qint64 count = output.size() - qint64(stream.avail_out);
        produced += count;
        if (produced > limit)
            return Inflated::TooLarge;
        if (count > 0 && destination.write(output.constData(), count) != count)
            return Inflated::NotWritten;
        if (status == Z_STREAM_END) {
            // The stated size is the stream's: bytes left over mean the entry is not what was stored.
            return stream.avail_in == 0 && consumed == size ? Inflated::Whole : Inflated::Corrupt;
        }
        if (count == 0 && stream.avail_in == 0 && consumed == size)
            return Inflated::Cut; // all input taken and no end mark
    }
}

Inflated inflateToBytes(const char *data, qint64 size, QByteArray &out, qint64 limit)
{
    out.clear();
    if (size <= 0)
        return Inflated::Cut;
    z_stream stream{};
    if (inflateInit2(&stream, 15) != Z_OK)
        return Inflated::NotWritten;
    const std::unique_ptr<z_stream, InflateEnd> end(&stream);

    // One byte beyond the limit tells a stream that goes on past it.
    const qint64 most = std::max<qint64>(limit, 0) + 1;
    QByteArray room(qsizetype(firstInflateRoom(size, most)), Qt::Uninitialized);
    platform::preferHugePages(room.data(), room.size());
    qint64 consumed = 0;
    qint64 produced = 0;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        if (produced == room.size()) {
            // A large room is mapped memory, which grows where it lies: nothing is copied.
            room.resize(qsizetype(std::min(most, qint64(room.size()) * 2)));
            platform::preferHugePages(room.data(), room.size());
        }
        feedInput(stream, data, size, consumed);
        stream.next_out = reinterpret_cast<Bytef *>(room.data() + produced);
        stream.avail_out = uInt(std::min<qint64>(room.size() - produced, kMaxSlice));
        const uInt before = stream.avail_out;
        status = inflate(&stream, Z_NO_FLUSH);
        if (const std::optional<Inflated> fault = inflateFault(status, stream.avail_in == 0 && consumed == size))
            return *fault;
        const qint64 count = qint64(before - stream.avail_out);
        produced += count;
        if (produced > limit)
            return Inflated::TooLarge;
        if (status != Z_STREAM_END && count == 0 && stream.avail_in == 0 && consumed == size)
            return Inflated::Cut; // all input taken and no end mark
    }
    // The stated size is the stream's: bytes left over mean the entry is not what was stored.
    if (stream.avail_in != 0 || consumed != size)
        return Inflated::Corrupt;
    room.truncate(qsizetype(produced));
    room.squeeze();
    out = std::move(room);
    return Inflated::Whole;
}

} // namespace zandrel::zlibstream
