#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <memory>
#include <span>

class QByteArray;
class QIODevice;

// zlib streams (deflate with the zlib header and Adler-32 check, window bits 15) between Qt streams and memory,
// copied through a buffer of kCopyBufferSize bytes. Used by the container file only.
namespace zandrel::zlibstream {

constexpr qint64 kCopyBufferSize = 1024 * 1024;

// Compresses everything from the source's position 0 to its end (the source is left at its end) and appends the
// stream to out, at the default level; *read, when given, receives the number of bytes compressed. False, with
// out as it was, when the source cannot be read or zlib fails.
bool deflateToEnd(QIODevice &source, QByteArray &out, qint64 *read = nullptr);
// The same for bytes already in memory, the pieces one after another as one stream: they are compressed where they
// lie, with no copy through the buffer. The stream is the one deflateToEnd gives for the same bytes.
bool deflatePieces(std::span<const QByteArrayView> pieces, QByteArray &out, qint64 *read = nullptr);

// One stream compressed as its bytes come, appended to out as it goes (the same stream deflatePieces gives for the
// same bytes): for text rendered piece by piece, which never exists whole. The stream is made of chunks
// (zlibchunk_p.h), compressed here one after another. Any false leaves the stream failed: later calls do nothing
// and return false.
class TDeflater
{
public:
    // sizeHint: the input expected, for the first room of out (0 when unknown).
    TDeflater(QByteArray &out, qint64 sizeHint);
    ~TDeflater();
    TDeflater(const TDeflater &) = delete;
    TDeflater &operator=(const TDeflater &) = delete;

    // Compresses bytes; false when zlib fails.
    bool push(QByteArrayView bytes);
    // Compresses the last bytes and ends the stream; false when zlib fails. out then ends with the whole stream.
    bool finish(QByteArrayView last = {});
    // The bytes compressed so far.
    qint64 read() const;

private:
    struct TState;
    bool compressChunk(QByteArrayView chunk, bool last);

    QByteArray &mOut;
    std::unique_ptr<TState> mState;
};

enum class Inflated {
    Whole,    // the stream up to its end mark and check, and nothing after it
    Corrupt,  // not a zlib stream, a failed check, or bytes after the end mark
    Cut,      // the data end before the stream's end mark
    TooLarge, // more than the limit came out
    NotWritten,
};

// Inflates the zlib stream in data[0, size) and writes what it gives at the destination's position; anything but
// Whole leaves the destination with part of the data at most.
Inflated inflateTo(const char *data, qint64 size, QIODevice &destination, qint64 limit);
// The same into out, which is replaced by exactly what the stream gives (empty unless Whole). The bytes are
// inflated in place into room for a generous guess at the size (the stream does not state it), grown by doubling
// up to the limit and then given back to the size inflated: room never written costs only address space, and a
// large room grows where it lies.
Inflated inflateToBytes(const char *data, qint64 size, QByteArray &out, qint64 limit);

} // namespace zandrel::zlibstream
