#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

#include <memory>

// A zlib stream made of chunks compressed each on its own, so that several threads can compress one stream. Every
// chunk but the last holds kChunkBytes of input and is raw deflate primed with the kWindowBytes of input before it
// (what one stream's window would hold, which keeps the size within a fraction of a percent of one stream's),
// ended on a byte boundary without ending the stream; the last chunk, however short (also empty), ends it. The
// header, the chunks in order and the check of the whole input (the chunks' checks combined) make one valid
// stream, the same bytes for the same input whichever pieces it came in and however many threads compressed it.
// Used by the container file only.
namespace zandrel::zlibstream {

constexpr qsizetype kChunkBytes = 256 * 1024;
constexpr qsizetype kWindowBytes = 32 * 1024;

// The stream's first two bytes: deflate with a 32 KiB window at the default level.
void appendStreamHeader(QByteArray &out);
// The stream's last four bytes: check, the Adler-32 of all its input.
void appendStreamCheck(QByteArray &out, quint32 check);
// The Adler-32 of no input.
quint32 emptyCheck();
// The Adler-32 of the input whose check is first followed by secondSize bytes whose check is second.
quint32 joinChecks(quint32 first, quint32 second, qint64 secondSize);
// Puts into window what of chunk primes the next one: its last kWindowBytes (all of it when shorter), in window's
// own memory when it has room.
void copyWindow(QByteArrayView chunk, QByteArray &window);

// One z_stream used for chunk after chunk (one per thread that compresses).
class TChunkDeflater
{
public:
    TChunkDeflater();
    ~TChunkDeflater();
    TChunkDeflater(const TChunkDeflater &) = delete;
    TChunkDeflater &operator=(const TChunkDeflater &) = delete;

    // Appends chunk compressed after window (the input just before it; empty for the first chunk) to out, ending
    // the stream when last; check receives the chunk's Adler-32. False when zlib fails (out may then end with
    // part of the chunk). A chunk is at most kChunkBytes.
    bool compress(QByteArrayView window, QByteArrayView chunk, bool last, QByteArray &out, quint32 &check);

private:
    struct TStream;
    std::unique_ptr<TStream> mStream;
};

} // namespace zandrel::zlibstream
