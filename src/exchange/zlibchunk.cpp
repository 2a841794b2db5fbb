#include "exchange/zlibchunk_p.h"

#include "exchange/adler32_p.h"

#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace zandrel::zlibstream {

void appendStreamHeader(QByteArray &out)
{
    // CMF: deflate, 32 KiB window; FLG: the default level, no dictionary, and the check bits that make the pair
    // a multiple of 31.
    out.append(char(0x78));
    out.append(char(0x9C));
}

void appendStreamCheck(QByteArray &out, quint32 check)
{
    char bytes[4];
    qToBigEndian<quint32>(check, bytes);
    out.append(bytes, 4);
}

quint32 emptyCheck()
{
    return quint32(adler32(0, nullptr, 0));
}

quint32 joinChecks(quint32 first, quint32 second, qint64 secondSize)
{
    return quint32(adler32_combine(first, second, z_off_t(secondSize)));
}

void copyWindow(QByteArrayView chunk, QByteArray &window)
{
    const QByteArrayView last = chunk.last(std::min(chunk.size(), kWindowBytes));
    window.resize(last.size());
    if (!last.isEmpty())
        std::memcpy(window.data(), last.data(), std::size_t(last.size()));
}

namespace {

// The default level's search, tuned for the container's text (XML, mostly UTF-16, whose every other byte is zero
// and whose hash chains run long): a match of 16 or more searches a quarter of the chain, and a chain is searched
// 64 deep instead of 128. On a survey's text this compresses about a fifth faster at the same size (public
// exchange files: within 0.1 %); what the stream holds is plain deflate either way.
constexpr int kGoodLength = 16;
constexpr int kMaxLazy = 16;
constexpr int kNiceLength = 258;
constexpr int kMaxChain = 64;

} // namespace

struct TChunkDeflater::TStream
{
    z_stream stream{};
    bool open = false;
    bool used = false; // a stream just made needs no reset
    ~TStream()
    {
        if (open)
            deflateEnd(&stream);
    }
};

// Raw deflate (no header or check of its own) at the default level: the stream's header and check come around
// the chunks.
TChunkDeflater::TChunkDeflater() : mStream(std::make_unique<TStream>())
{
    mStream->open =
        deflateInit2(&mStream->stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) == Z_OK;
}

TChunkDeflater::~TChunkDeflater() = default;

bool TChunkDeflater::compress(QByteArrayView window, QByteArrayView chunk, bool last, QByteArray &out,
                              quint32 &check)
{
    if (!mStream->open || chunk.size() > kChunkBytes || window.size() > kWindowBytes)
        return false;
    z_stream &stream = mStream->stream;
    // A reset stream primed with the window gives the same bytes whichever chunks this stream compressed before.
    if (mStream->used && deflateReset(&stream) != Z_OK)
        return false;
    mStream->used = true;
    // A reset puts the level's own search back.
    if (deflateTune(&stream, kGoodLength, kMaxLazy, kNiceLength, kMaxChain) != Z_OK)
        return false;
    if (!window.isEmpty()
        && deflateSetDictionary(&stream, reinterpret_cast<const Bytef *>(window.data()), uInt(window.size())) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(chunk.data()));
    stream.avail_in = uInt(chunk.size());
    // The bound of one stream's deflate plus the byte-boundary mark; the loop grows the room should it not do.
    qsizetype used = out.size();
    out.resize(used + qsizetype(deflateBound(&stream, uLong(chunk.size()))) + 16);
    const int flush = last ? Z_FINISH : Z_SYNC_FLUSH;
    int status = Z_OK;
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef *>(out.data() + used);
        stream.avail_out = uInt(out.size() - used);
        status = deflate(&stream, flush);
        used = out.size() - qsizetype(stream.avail_out);
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
            break;
        // Done when all input is taken and the flush is complete: room left over for a sync flush, the end mark
        // for the last chunk.
        if (last ? status == Z_STREAM_END : stream.avail_in == 0 && stream.avail_out != 0)
            break;
        if (stream.avail_out == 0)
            out.resize(out.size() + 64 * 1024);
    }
    out.truncate(used);
    if (last ? status != Z_STREAM_END : status != Z_OK && status != Z_BUF_ERROR)
        return false;
    check = adler32Of(emptyCheck(), chunk);
    return true;
}

} // namespace zandrel::zlibstream
