#pragma once

#include <QtGlobal>

class QByteArray;
class QIODevice;

// zlib streams (deflate with the zlib header and Adler-32 check, window bits 15) between Qt streams and memory,
// copied through a buffer of kCopyBufferSize bytes. Used by the container file only.
namespace zandrel::zlibstream {

constexpr qint64 kCopyBufferSize = 1024 * 1024;

// Compresses everything from the source's position 0 to its end (the source is left at its end) and appends the
// stream to out, at the default level. False, with out as it was, when the source cannot be read or zlib fails.
bool deflateToEnd(QIODevice &source, QByteArray &out);

// Inflates the zlib stream in data[0, size) and writes what it gives at the destination's position. False when
// the stream is corrupt or ends before its end mark, a write fails, or more than limit bytes come out; the
// destination may then hold part of the data. Bytes after the end mark are ignored.
bool inflateTo(const char *data, qint64 size, QIODevice &destination, qint64 limit);

} // namespace zandrel::zlibstream
