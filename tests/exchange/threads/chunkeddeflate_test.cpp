// A container entry's stream compressed in chunks on several threads: plain zlib inflates the input from it, it is
// the same stream whichever way and in whatever pieces it was compressed, about the size of one stream; what
// fails on a compressing thread reaches the writer, and a stream dropped half way stops its threads; where the
// system gives fewer threads or none, the stream is the same.

#include "exchange/zlibchunk_p.h"
#include "exchange/zlibstream_p.h"
#include "exchange/zlibstreamthread_p.h"
#include "noisebytes.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <new>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using namespace zandrel::zlibstream;

// Rendered-survey-like text: repeats at every distance up to beyond the window, which the chunks' priming keeps.
QByteArray surveyLikeText(qsizetype size)
{
    QByteArray text;
    quint32 seed = 5;
    while (text.size() < size) {
        seed = seed * 1664525u + 1013904223u;
        text.append(seed % 4 == 0 ? QByteArray("<Layer depth=\"") + QByteArray::number(seed % 5000) + "\">sand</Layer>\r\n"
                                  : QByteArray::number(seed >> 9) + ' ');
    }
    text.truncate(size);
    return text;
}

QByteArray noise(qsizetype size)
{
    return grundora::test::noiseBytes(size, 17);
}

// What zlib alone makes of the stream: the input when it is one whole stream with a good check and nothing after.
std::optional<QByteArray> inflatedByZlib(const QByteArray &stream)
{
    z_stream inflater{};
    if (inflateInit(&inflater) != Z_OK)
        return std::nullopt;
    QByteArray out;
    inflater.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(stream.data()));
    inflater.avail_in = uInt(stream.size());
    int status = Z_OK;
    char buffer[64 * 1024];
    while (status == Z_OK) {
        inflater.next_out = reinterpret_cast<Bytef *>(buffer);
        inflater.avail_out = sizeof buffer;
        status = inflate(&inflater, Z_NO_FLUSH);
        out.append(buffer, qsizetype(sizeof buffer - inflater.avail_out));
    }
    const bool whole = status == Z_STREAM_END && inflater.avail_in == 0;
    inflateEnd(&inflater);
    return whole ? std::optional(out) : std::nullopt;
}

QByteArray oneStreamOfZlib(const QByteArray &input)
{
    uLongf size = compressBound(uLong(input.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(input.data()),
                  uLong(input.size()), Z_DEFAULT_COMPRESSION)
        != Z_OK)
        throw std::runtime_error("zlib failed");
    out.truncate(qsizetype(size));
    return out;
}

QByteArray deflatedInOneThread(const QByteArray &input)
{
    QByteArray out;
    TDeflater deflater(out, input.size());
    EXPECT_TRUE(deflater.push(input) && deflater.finish());
    EXPECT_EQ(deflater.read(), input.size());
    return out;
}

QByteArray deflatedOnThreads(const QByteArray &input, int threads, qsizetype piece)
{
    QByteArray out;
    TBackgroundDeflater deflater(out, threads);
    for (qsizetype at = 0; at < input.size(); at += piece)
        EXPECT_TRUE(deflater.push(QByteArrayView(input).sliced(at, std::min(piece, input.size() - at))));
    EXPECT_TRUE(deflater.finish());
    EXPECT_EQ(deflater.read(), input.size());
    return out;
}

TEST(ChunkedDeflate, ZlibInflatesTheInputAndEveryWayOfCompressingGivesOneStream)
{
    const struct
    {
        const char *name;
        QByteArray input;
    } cases[] = {
        {"empty", QByteArray()},
        {"one byte", QByteArray("x")},
        {"a chunk less one", surveyLikeText(kChunkBytes - 1)},
        {"exactly a chunk", surveyLikeText(kChunkBytes)},
        {"a chunk and one", surveyLikeText(kChunkBytes + 1)},
        {"many chunks", surveyLikeText(9 * kChunkBytes + 77)},
        {"incompressible", noise(3 * kChunkBytes + 5)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray stream = deflatedInOneThread(c.input);
        const std::optional<QByteArray> inflated = inflatedByZlib(stream);
        ASSERT_TRUE(inflated);
        EXPECT_TRUE(*inflated == c.input);
        // Pieces across chunk boundaries, and single bytes, on one thread and on several.
        for (const int threads : {1, 3}) {
            for (const qsizetype piece : {qsizetype(1), kChunkBytes / 3 + 1, kChunkBytes}) {
                if (piece == 1 && c.input.size() > 2 * kChunkBytes)
                    continue; // single bytes across two chunks suffice
                SCOPED_TRACE(testing::Message() << threads << " threads, pieces of " << piece);
                EXPECT_TRUE(deflatedOnThreads(c.input, threads, piece) == stream);
            }
        }
        // Text compresses within a percent of one stream; the chunks' marks cost a few bytes each.
        const qsizetype oneStream = oneStreamOfZlib(c.input).size();
        EXPECT_LE(stream.size(), oneStream + oneStream / 100 + 16) << oneStream;
    }
}

// The system may refuse threads (a process at its limit): the threads it gives compress, and with none the writer
// compresses every chunk itself; the stream is the same.
TEST(ChunkedDeflate, WithFewerThreadsThanAskedOrNoneTheStreamIsTheSame)
{
    const QByteArray input = surveyLikeText(9 * kChunkBytes + 77);
    const QByteArray stream = deflatedInOneThread(input);
    for (const int allowed : {0, 1}) {
        SCOPED_TRACE(testing::Message() << allowed << " threads given");
        const TBackgroundDeflater::TThreadRefusal refusal(allowed);
        QByteArray out;
        TBackgroundDeflater deflater(out, 3);
        EXPECT_EQ(deflater.threadCount(), allowed);
        for (qsizetype at = 0; at < input.size(); at += kChunkBytes / 3 + 1)
            ASSERT_TRUE(deflater.push(QByteArrayView(input).sliced(at, std::min(kChunkBytes / 3 + 1, input.size() - at))));
        ASSERT_TRUE(deflater.finish());
        EXPECT_TRUE(out == stream);
    }
}

// A chunk that fails on its thread fails the push that comes next or the finish, and the stream stays failed; what
// the thread threw is thrown on the writer's thread.
TEST(ChunkedDeflate, WhatFailsOnACompressingThreadReachesTheWriter)
{
    const QByteArray input = surveyLikeText(8 * kChunkBytes + 1000);
    const struct
    {
        qint64 chunk;
        bool throws;
    } cases[] = {{0, false}, {4, false}, {8, false}, {0, true}, {5, true}, {8, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "chunk " << c.chunk << (c.throws ? " throws" : " fails"));
        for (const int threads : {1, 3}) {
            QByteArray out;
            TBackgroundDeflater deflater(out, threads);
            deflater.failChunkForTest(c.chunk, c.throws);
            bool succeeded = true;
            bool threw = false;
            try {
                const QByteArrayView all(input);
                for (qsizetype at = 0; at < all.size() && succeeded; at += 100'000)
                    succeeded = deflater.push(all.sliced(at, std::min<qsizetype>(100'000, all.size() - at)));
                succeeded = succeeded && deflater.finish();
            } catch (const std::bad_alloc &) {
                threw = true;
            }
            EXPECT_EQ(threw, c.throws);
            EXPECT_TRUE(threw || !succeeded);
            EXPECT_FALSE(deflater.push("more"));
            EXPECT_FALSE(deflater.finish());
        }
    }
}

// A save stopped half way (cancelled, or the writer threw) drops its stream with chunks queued and being compressed:
// the threads stop and the memory goes back.
TEST(ChunkedDeflate, AStreamDroppedHalfWayStopsItsThreads)
{
    const QByteArray input = noise(12 * kChunkBytes);
    for (const int threads : {1, 3}) {
        QByteArray out;
        EXPECT_THROW(
            {
                TBackgroundDeflater deflater(out, threads);
                EXPECT_TRUE(deflater.push(input));
                throw std::runtime_error("the save was stopped");
            },
            std::runtime_error);
        QByteArray unfinished;
        {
            TBackgroundDeflater deflater(unfinished, threads);
            EXPECT_TRUE(deflater.push(input));
        }
        EXPECT_FALSE(inflatedByZlib(unfinished));
    }
}

} // namespace
