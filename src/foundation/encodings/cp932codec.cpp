#include "foundation/encodings/cp932codec.h"

#include "foundation/encodings/cp932tables_p.h"
#include "foundation/encodings/wordlanes.h"

#include <array>
#include <cstring>

namespace zandrel {

namespace {
constexpr char16_t kReplacement = 0xFFFD;

// The character of a lead byte and the byte after it, or 0 when they make none.
char16_t pairCharacter(unsigned lead, unsigned second)
{
    return cp932::kPairs[cp932::kLeadIndexes[lead]][second];
}
} // namespace

// Byte by byte what iconv does: a character byte gives its character, a byte of no character gives a counted
// U+FFFD, and a lead byte takes the next byte with it when the two make a character; when they do not, the lead
// byte alone is the counted U+FFFD and the next byte is read on its own. Stretches of ASCII are widened eight
// bytes at a time.
void Cp932Decoder::decode(QByteArrayView bytes, QString &out)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    const qsizetype size = bytes.size();
    if (size == 0)
        return;
    const qsizetype start = out.size();
    // Never more than one code unit a byte, and one more for a waiting lead byte that makes no pair.
    out.resize(start + size + 1);
    char16_t *const begin = reinterpret_cast<char16_t *>(out.data());
    char16_t *o = begin + start;
    qsizetype i = 0;
    if (mPendingLead >= 0) {
        const char16_t character = pairCharacter(unsigned(mPendingLead), p[0]);
        if (character != 0) {
            *o++ = character;
            i = 1;
        } else {
            *o++ = kReplacement;
            ++mInvalid;
        }
        mPendingLead = -1;
    }
    while (i < size) {
        while (size - i >= 8 && (loadLanes(p + i) & repeatedLane<quint8>(0x80)) == 0) {
            for (int k = 0; k < 8; ++k)
                o[k] = p[i + k];
            o += 8;
            i += 8;
        }
        if (i == size)
            break;
        const uchar byte = p[i];
        switch (cp932::kByteKinds[byte]) {
        case cp932::Character:
            *o++ = cp932::kSingleBytes[byte];
            ++i;
            break;
        case cp932::LeadByte:
            if (i + 1 == size) {
                mPendingLead = byte;
                ++i;
                break;
            }
            if (const char16_t character = pairCharacter(byte, p[i + 1]); character != 0) {
                *o++ = character;
                i += 2;
            } else {
                *o++ = kReplacement;
                ++mInvalid;
                ++i;
            }
            break;
        default:
            *o++ = kReplacement;
            ++mInvalid;
            ++i;
            break;
        }
    }
    out.truncate(o - begin);
}

void Cp932Decoder::finish(QString &out)
{
    if (mPendingLead < 0)
        return;
    out.append(QChar(kReplacement));
    ++mInvalid;
    mPendingLead = -1;
}

qsizetype decodeCp932WithCrLf(QByteArrayView bytes, char16_t *out, qsizetype &invalid)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    const qsizetype size = bytes.size();
    char16_t *const begin = out;
    invalid = 0;
    qsizetype i = 0;
    while (i < size) {
        const uchar byte = p[i];
        if (byte < 0x80) {
            if (byte == '\r' || byte == '\n') {
                // A lone CR or LF and a CR LF alike become CR LF.
                out[0] = u'\r';
                out[1] = u'\n';
                out += 2;
                i += byte == '\r' && i + 1 < size && p[i + 1] == '\n' ? 2 : 1;
                continue;
            }
            *out++ = byte;
            ++i;
            continue;
        }
        switch (cp932::kByteKinds[byte]) {
        case cp932::Character:
            *out++ = cp932::kSingleBytes[byte];
            ++i;
            break;
        case cp932::LeadByte:
            if (const char16_t character = i + 1 < size ? pairCharacter(byte, p[i + 1]) : 0; character != 0) {
                *out++ = character;
                i += 2;
                break;
            }
            [[fallthrough]];
        default:
            *out++ = kReplacement;
            ++invalid;
            ++i;
            break;
        }
    }
    return out - begin;
}

namespace {
// Which two bytes (lead << 8 | second) make a character, a bit each (8 KB): the count looks up a pair in one load.
using PairBits = std::array<quint64, 65536 / 64>;

const PairBits &pairBits()
{
    static const PairBits bits = [] {
        PairBits table{};
        for (unsigned lead = 0; lead < 256; ++lead) {
            if (cp932::kByteKinds[lead] != cp932::LeadByte)
                continue;
            for (unsigned second = 0; second < 256; ++second) {
                const unsigned pair = lead << 8 | second;
                if (pairCharacter(lead, second) != 0)
                    table[pair / 64] |= quint64(1) << (pair % 64);
            }
        }
        return table;
    }();
    return bits;
}
} // namespace

// Runs of two-byte characters (most of a Japanese text) stay in their own loop up to the next ASCII byte, after
// which the ASCII stretch is passed eight bytes at a time.
qsizetype countCp932Invalid(QByteArrayView bytes)
{
    const PairBits &pairs = pairBits();
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype invalid = 0;
    qsizetype i = 0;
    while (i < size) {
        while (size - i >= 8 && (loadLanes(p + i) & repeatedLane<quint8>(0x80)) == 0)
            i += 8;
        while (i < size) {
            const uchar byte = p[i];
            if (byte < 0x80) {
                ++i;
                break;
            }
            if (i + 1 < size) {
                const unsigned pair = unsigned(byte) << 8 | p[i + 1];
                if ((pairs[pair / 64] >> (pair % 64)) & 1) {
                    i += 2;
                    continue;
                }
            }
            invalid += cp932::kByteKinds[byte] != cp932::Character ? 1 : 0;
            ++i;
        }
    }
    return invalid;
}

Cp932Encoder::Cp932Encoder(Substitute substitute)
    : mSubstitute(substitute)
{
}

namespace {
bool isHigh(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLow(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// iconv drops these without output and without an error.
bool isLanguageTag(char32_t character)
{
    return character >= 0xE0000 && character <= 0xE007F;
}

constexpr char32_t kLoneSurrogate = 0xFFFFFFFF;
} // namespace

// Writes "?" for a lone surrogate (kLoneSurrogate) or the chosen substitute for a character the code page lacks,
// growing out first so that the rest of the text (unitsLeft units, two bytes each at most) still fits; returns the
// new write position.
char *Cp932Encoder::writeSubstitute(char32_t character, QByteArray &out, char *target, qsizetype unitsLeft)
{
    const qsizetype used = target - out.data();
    const qsizetype needed = used + 16 + 2 * unitsLeft;
    if (needed > out.size()) {
        out.resize(needed);
        target = out.data() + used;
    }
    if (character == kLoneSurrogate || mSubstitute == Substitute::QuestionMark) {
        *target++ = '?';
        ++mInvalid;
        return target;
    }
    const QByteArray reference = "&#x" + QByteArray::number(quint32(character), 16).toUpper() + ';';
    std::memcpy(target, reference.constData(), size_t(reference.size()));
    ++mReferences;
    return target + reference.size();
}

// A surrogate pair is always a character the code page lacks (the generator checks that none has bytes) except
// for the language tags, which iconv drops; a lone surrogate is no character and becomes "?".
void Cp932Encoder::encode(QStringView text, QByteArray &out)
{
    const char16_t *units = text.utf16();
    qsizetype size = text.size();
    const qsizetype start = out.size();
    out.resize(start + 2 * size + 16);
    char *o = out.data() + start;
    qsizetype i = 0;
    char16_t pendingPair[2];
    if (mPendingHigh != 0) {
        // Finish the waiting surrogate as if it stood before the text.
        pendingPair[0] = mPendingHigh;
        mPendingHigh = 0;
        if (size > 0 && isLow(units[0])) {
            pendingPair[1] = units[0];
            const char32_t character = QChar::surrogateToUcs4(pendingPair[0], pendingPair[1]);
            if (!isLanguageTag(character))
                o = writeSubstitute(character, out, o, size);
            i = 1;
        } else if (size > 0) {
            o = writeSubstitute(kLoneSurrogate, out, o, size);
        } else {
            mPendingHigh = pendingPair[0];
        }
    }
    while (i < size) {
        const char16_t unit = units[i];
        if (unit < 0x80) {
            *o++ = char(unit);
            ++i;
            continue;
        }
        if (isHigh(unit)) {
            if (i + 1 == size) {
                mPendingHigh = unit;
                ++i;
                break;
            }
            if (isLow(units[i + 1])) {
                const char32_t character = QChar::surrogateToUcs4(unit, units[i + 1]);
                if (!isLanguageTag(character))
                    o = writeSubstitute(character, out, o, size - i);
                i += 2;
                continue;
            }
            o = writeSubstitute(kLoneSurrogate, out, o, size - i);
            ++i;
            continue;
        }
        if (isLow(unit)) {
            o = writeSubstitute(kLoneSurrogate, out, o, size - i);
            ++i;
            continue;
        }
        const unsigned short bytes = cp932::kEncoded[unit];
        if (bytes == cp932::kNoBytes) {
            o = writeSubstitute(unit, out, o, size - i);
        } else if (bytes < 0x100) {
            *o++ = char(bytes);
        } else {
            *o++ = char(bytes >> 8);
            *o++ = char(bytes & 0xFF);
        }
        ++i;
    }
    out.truncate(o - out.data());
}

void Cp932Encoder::finish(QByteArray &out)
{
    if (mPendingHigh == 0)
        return;
    mPendingHigh = 0;
    out.append('?');
    ++mInvalid;
}

} // namespace zandrel
