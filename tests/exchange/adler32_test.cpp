// The container's Adler-32 against zlib's adler32_z, by every way this machine has: every short length, lengths
// around the vector blocks and around the runs between two reductions, unaligned bytes, the largest sums (every
// byte 0xFF, also from the largest start) far beyond a run, and starts other than 1.

#include "exchange/adler32_p.h"
#include "noisebytes.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <vector>

namespace {

using zandrel::zlibstream::adler32Of;
using zandrel::zlibstream::hasAdlerWay;
using zandrel::zlibstream::TAdlerWay;

QByteArray randomBytes(qsizetype size)
{
    return grundora::test::noiseBytes(size, 29);
}

quint32 zlibAdler(quint32 start, QByteArrayView bytes)
{
    return quint32(adler32_z(start, reinterpret_cast<const Bytef *>(bytes.data()), z_size_t(bytes.size())));
}

std::vector<TAdlerWay> waysOfThisMachine()
{
    std::vector<TAdlerWay> ways;
    for (const TAdlerWay way : {TAdlerWay::Zlib, TAdlerWay::Sse2, TAdlerWay::Avx2})
        if (hasAdlerWay(way))
            ways.push_back(way);
    return ways;
}

const char *nameOf(TAdlerWay way)
{
    switch (way) {
    case TAdlerWay::Zlib:
        return "zlib";
    case TAdlerWay::Sse2:
        return "SSE2";
    case TAdlerWay::Avx2:
        return "AVX2";
    }
    return "?";
}

// A run between two reductions is 5536 bytes (173 blocks of 32); zlib reduces every 5552.
constexpr qsizetype kRun = 5536;

TEST(Adler32, GivesZlibsCheckForEveryLengthOffsetAndStart)
{
    const QByteArray random = randomBytes(3 * 1024 * 1024);
    const QByteArray allFF(5 * 1024 * 1024, char(0xFF));
    // Lengths 0..1100 cover every short input and every remainder after blocks of 16, 32 and 64.
    std::vector<qsizetype> everyShortLength;
    for (qsizetype length = 0; length <= 1100; ++length)
        everyShortLength.push_back(length);
    const std::vector<qsizetype> aroundRuns = {kRun - 33, kRun - 32, kRun - 1, kRun,     kRun + 1,     5551,
                                               5552,      5553,      kRun + 32, kRun + 33, 2 * kRun - 1, 2 * kRun,
                                               2 * kRun + 31, 3 * 5552 + 17, 256 * 1024 - 1, 256 * 1024};
    const struct
    {
        const char *name;
        const QByteArray &buffer;
        std::vector<qsizetype> offsets;
        std::vector<qsizetype> lengths;
        std::vector<quint32> starts;
    } cases[] = {
        {"random, short", random, {0}, everyShortLength, {1, 0x12345678}},
        {"random, unaligned", random, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
         {63, 64, 65, 100, kRun + 17, 70'001}, {1}},
        {"random, around the reductions", random, {0, 3}, aroundRuns, {1, 0x12345678}},
        {"random, megabytes", random, {0, 7}, {random.size() - 7}, {1, 0x0001FFF0}},
        {"every byte 0xFF, around the reductions", allFF, {0, 1}, aroundRuns, {1, 0xFFF0FFF0, 0xFFFFFFFF}},
        {"every byte 0xFF, megabytes", allFF, {0, 5}, {4 * 1024 * 1024 + 9, allFF.size() - 5},
         {1, 0xFFF0FFF0, 0xFFFFFFFF}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (const qsizetype offset : c.offsets) {
            for (const qsizetype length : c.lengths) {
                const QByteArrayView bytes = QByteArrayView(c.buffer).sliced(offset, length);
                for (const quint32 start : c.starts) {
                    const quint32 expected = zlibAdler(start, bytes);
                    for (const TAdlerWay way : waysOfThisMachine())
                        ASSERT_EQ(adler32Of(start, bytes, way), expected)
                            << nameOf(way) << ", offset " << offset << ", length " << length << ", start " << start;
                    ASSERT_EQ(adler32Of(start, bytes), expected) << "offset " << offset << ", length " << length;
                }
            }
        }
    }
}

// A stream's check goes on from the check of what came before, in pieces of any size.
TEST(Adler32, GoesOnFromTheCheckOfTheBytesBefore)
{
    const QByteArray bytes = randomBytes(300'000);
    const quint32 whole = zlibAdler(1, bytes);
    for (const qsizetype split : {qsizetype(1), qsizetype(63), kRun + 5, qsizetype(299'999)}) {
        SCOPED_TRACE(split);
        const QByteArrayView view(bytes);
        EXPECT_EQ(adler32Of(adler32Of(1, view.first(split)), view.sliced(split)), whole);
    }
}

// No bytes leave the check as it was, from a null view as from an empty one (zlib answers 1 for a null buffer).
TEST(Adler32, NoBytesLeaveTheCheck)
{
    for (const TAdlerWay way : waysOfThisMachine()) {
        SCOPED_TRACE(nameOf(way));
        EXPECT_EQ(adler32Of(1, QByteArrayView(), way), 1u);
        EXPECT_EQ(adler32Of(0x12345678, QByteArrayView(), way), 0x12345678u);
        EXPECT_EQ(adler32Of(0x12345678, QByteArrayView(""), way), 0x12345678u);
    }
}

} // namespace
