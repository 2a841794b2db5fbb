#include "exchange/adler32_p.h"

#include <zlib.h>

#include <algorithm>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace zandrel::zlibstream {

namespace {

// Shorter input goes through zlib's loop: a block or so is not worth the vector set-up.
constexpr qsizetype kAdlerShortest = 64;

quint32 adlerOfZlib(quint32 start, QByteArrayView bytes)
{
    // zlib answers 1 for a null buffer whatever the start; empty bytes are empty bytes here.
    static const char none = 0;
    const char *data = bytes.isNull() ? &none : bytes.data();
    return quint32(adler32_z(uLong(start), reinterpret_cast<const Bytef *>(data), z_size_t(bytes.size())));
}

#if defined(__x86_64__)

constexpr quint32 kAdlerBase = 65521;
constexpr qsizetype kAdlerBlockBytes = 32;
// How many blocks a run adds up before both sums are reduced. Every lane of the vector sums and every partial sum
// of their combination is a part of the unreduced second sum, which after n bytes from sums a0, b0 (each at most
// 0xFFFF, the start's halves as given) is at most b0 + n * a0 + 255 * n * (n + 1) / 2: below 2^32 up to n = 5552
// (zlib's NMAX), so a run of whole 32-byte blocks holds at most 173 of them (5536 bytes; 174 would pass 2^32).
// The lanes hold unsigned parts whatever signed instruction made them: the weighted byte pairs are at most
// 2 * 255 * 32 = 16320, within a signed 16 bits, so the pairing never saturates.
constexpr qsizetype kAdlerRunBlocks = 173;
constexpr quint64 largestAdlerSecondSum(quint64 bytes)
{
    return (bytes + 1) * 0xFFFF + 255 * bytes * (bytes + 1) / 2;
}
static_assert(largestAdlerSecondSum(kAdlerRunBlocks * kAdlerBlockBytes) <= 0xFFFFFFFF
                  && largestAdlerSecondSum((kAdlerRunBlocks + 1) * kAdlerBlockBytes) > 0xFFFFFFFF,
              "a run is the most blocks whose unreduced sums fit in 32 bits");

struct TAdlerSums
{
    quint32 a;
    quint32 b;
};

quint32 lanesSum(__m128i lanes)
{
    lanes = _mm_add_epi32(lanes, _mm_shuffle_epi32(lanes, _MM_SHUFFLE(1, 0, 3, 2)));
    lanes = _mm_add_epi32(lanes, _mm_shuffle_epi32(lanes, _MM_SHUFFLE(2, 3, 0, 1)));
    return quint32(_mm_cvtsi128_si32(lanes));
}

// A block of 32 bytes after sums (a, b) gives a + S and b + 32 a + W, S the bytes' sum and W their sum weighted
// 32 for the first down to 1 for the last. Over k blocks the second sum gains 32 k a0, the W of each block and 32
// times each block's S once for every block after it: the running sum of the earlier blocks' S (earlier) is added
// up block by block and counted 32 times at the end.
void addRunSse2(TAdlerSums &sums, const uchar *bytes, qsizetype blocks)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i weights1 = _mm_setr_epi16(32, 31, 30, 29, 28, 27, 26, 25);
    const __m128i weights2 = _mm_setr_epi16(24, 23, 22, 21, 20, 19, 18, 17);
    const __m128i weights3 = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
    const __m128i weights4 = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
    __m128i byteSum = zero;
    __m128i earlier = zero;
    __m128i weighted = zero;
    for (qsizetype i = 0; i < blocks; ++i, bytes += kAdlerBlockBytes) {
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes));
        const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + 16));
        earlier = _mm_add_epi32(earlier, byteSum);
        byteSum = _mm_add_epi32(byteSum, _mm_add_epi32(_mm_sad_epu8(first, zero), _mm_sad_epu8(second, zero)));
        const __m128i low = _mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(first, zero), weights1),
                                          _mm_madd_epi16(_mm_unpackhi_epi8(first, zero), weights2));
        const __m128i high = _mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(second, zero), weights3),
                                           _mm_madd_epi16(_mm_unpackhi_epi8(second, zero), weights4));
        weighted = _mm_add_epi32(weighted, _mm_add_epi32(low, high));
    }
    sums.b += quint32(blocks * kAdlerBlockBytes) * sums.a + quint32(kAdlerBlockBytes) * lanesSum(earlier)
              + lanesSum(weighted);
    sums.a += lanesSum(byteSum);
}

__attribute__((target("avx2"))) quint32 lanesSum256(__m256i lanes)
{
    return lanesSum(_mm_add_epi32(_mm256_castsi256_si128(lanes), _mm256_extracti128_si256(lanes, 1)));
}

// The same run, a block a vector: the weighted sum multiplies the bytes by signed byte weights in pairs
// (maddubs) and adds the pairs up in 32 bits (madd by ones).
__attribute__((target("avx2"))) void addRunAvx2(TAdlerSums &sums, const uchar *bytes, qsizetype blocks)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i weights = _mm256_setr_epi8(32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15,
                                             14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1);
    const __m256i ones = _mm256_set1_epi16(1);
    __m256i byteSum = zero;
    __m256i earlier = zero;
    __m256i weighted = zero;
    for (qsizetype i = 0; i < blocks; ++i, bytes += kAdlerBlockBytes) {
        const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(bytes));
        earlier = _mm256_add_epi32(earlier, byteSum);
        byteSum = _mm256_add_epi32(byteSum, _mm256_sad_epu8(block, zero));
        weighted = _mm256_add_epi32(weighted, _mm256_madd_epi16(_mm256_maddubs_epi16(block, weights), ones));
    }
    sums.b += quint32(blocks * kAdlerBlockBytes) * sums.a + quint32(kAdlerBlockBytes) * lanesSum256(earlier)
              + lanesSum256(weighted);
    sums.a += lanesSum256(byteSum);
}

using TAdlerRun = void (*)(TAdlerSums &, const uchar *, qsizetype);

quint32 adlerByRuns(quint32 start, QByteArrayView bytes, TAdlerRun addRun)
{
    TAdlerSums sums{start & 0xFFFF, start >> 16};
    const auto *at = reinterpret_cast<const uchar *>(bytes.data());
    qsizetype left = bytes.size();
    while (left >= kAdlerBlockBytes) {
        const qsizetype blocks = std::min(left / kAdlerBlockBytes, kAdlerRunBlocks);
        addRun(sums, at, blocks);
        sums.a %= kAdlerBase;
        sums.b %= kAdlerBase;
        at += blocks * kAdlerBlockBytes;
        left -= blocks * kAdlerBlockBytes;
    }
    // Under a block from reduced sums: far within the bound.
    for (; left > 0; --left) {
        sums.a += *at++;
        sums.b += sums.a;
    }
    return (sums.a % kAdlerBase) | ((sums.b % kAdlerBase) << 16);
}

bool hasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

#endif

} // namespace

bool hasAdlerWay(TAdlerWay way)
{
    switch (way) {
    case TAdlerWay::Zlib:
        return true;
#if defined(__x86_64__)
    case TAdlerWay::Sse2:
        return true; // the x86-64 baseline
    case TAdlerWay::Avx2:
        return hasAvx2();
#else
    case TAdlerWay::Sse2:
    case TAdlerWay::Avx2:
        return false;
#endif
    }
    return false;
}

quint32 adler32Of(quint32 start, QByteArrayView bytes, TAdlerWay way)
{
    if (bytes.size() < kAdlerShortest || !hasAdlerWay(way))
        return adlerOfZlib(start, bytes);
#if defined(__x86_64__)
    switch (way) {
    case TAdlerWay::Zlib:
        break;
    case TAdlerWay::Sse2:
        return adlerByRuns(start, bytes, addRunSse2);
    case TAdlerWay::Avx2:
        return adlerByRuns(start, bytes, addRunAvx2);
    }
#endif
    return adlerOfZlib(start, bytes);
}

quint32 adler32Of(quint32 start, QByteArrayView bytes)
{
#if defined(__x86_64__)
    static const TAdlerWay fastest = hasAvx2() ? TAdlerWay::Avx2 : TAdlerWay::Sse2;
#else
    static const TAdlerWay fastest = TAdlerWay::Zlib;
#endif
    return adler32Of(start, bytes, fastest);
}

} // namespace zandrel::zlibstream
