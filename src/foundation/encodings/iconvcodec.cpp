#include "foundation/encodings/iconvcodec.h"

#include <QSysInfo>

#include <cerrno>
#include <utility>
#include <iconv.h>

namespace zandrel {

namespace {
// UTF-16 in the machine's byte order, so that QString's storage is iconv's buffer.
constexpr const char *kUtf16 = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE";

const iconv_t kInvalidHandle = reinterpret_cast<iconv_t>(-1);

iconv_t handleOf(void *handle)
{
    return static_cast<iconv_t>(handle);
}
} // namespace

IconvDecoder::IconvDecoder(const char *encoding)
    : mHandle(iconv_open(kUtf16, encoding))
    , mCodePage932(qstrcmp(encoding, "CP932") == 0)
{
}

IconvDecoder::~IconvDecoder()
{
    if (isValid())
        iconv_close(handleOf(mHandle));
}

bool IconvDecoder::isValid() const
{
    return handleOf(mHandle) != kInvalidHandle;
}

void IconvDecoder::decode(QByteArrayView bytes, QString &out)
{
    if (!isValid())
        return;
    QByteArray joined;
    if (!mPending.isEmpty()) {
        joined = mPending + bytes.toByteArray();
        mPending.clear();
        bytes = joined;
    }
    // Neither encoding yields more UTF-16 units than it consumes bytes; the margin covers a flushed state.
    const qsizetype start = out.size();
    out.resize(start + bytes.size() + 8);
    qsizetype written = start;
    const qsizetype cut = mCodePage932 ? decodeAsciiTransparent(bytes, out, written)
                                       : convertSegment(bytes, out, written);
    mPending = bytes.last(cut).toByteArray();
    out.truncate(written);
}

namespace {
// Code page 932 lead bytes: the byte after one belongs to the same character, even when it is below 0x80.
bool isLeadByte932(uchar byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// A stretch of ASCII this long is widened here rather than handed to iconv; shorter ones (the markup between
// two Japanese texts) stay inside the iconv call, whose per-call cost would outweigh the gain.
constexpr qsizetype kAsciiStretch = 32;
} // namespace

// Code page 932 maps every byte below 0x80 to the same code point and keeps no shift state, so long ASCII
// stretches (markup, numbers, whole English files) skip iconv. The text is cut only where iconv itself has read
// up to: the lead-byte scan can disagree with it after a byte pair that is no character (iconv passes over one
// byte of it and may pair the other with the ASCII byte after it), and then the stretch goes to iconv too.
qsizetype IconvDecoder::decodeAsciiTransparent(QByteArrayView bytes, QString &out, qsizetype &written)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype segmentStart = 0;
    qsizetype i = 0;
    while (i < size) {
        if (data[i] >= 0x80) {
            i += isLeadByte932(data[i]) ? 2 : 1;
            continue;
        }
        qsizetype asciiEnd = i;
        while (asciiEnd < size && data[asciiEnd] < 0x80)
            ++asciiEnd;
        if (asciiEnd - i >= kAsciiStretch) {
            const qsizetype cut = convertSegment(bytes.sliced(segmentStart, i - segmentStart), out, written);
            if (cut == 0) {
                char16_t *target = reinterpret_cast<char16_t *>(out.data()) + written;
                for (qsizetype k = i; k < asciiEnd; ++k)
                    *target++ = data[k];
                written += asciiEnd - i;
                segmentStart = asciiEnd;
            } else {
                segmentStart = i - cut;
            }
        }
        i = asciiEnd;
    }
    return convertSegment(bytes.sliced(segmentStart), out, written);
}

// Returns the length of the sequence that the end of bytes cut off (iconv converted none of it), or 0.
qsizetype IconvDecoder::convertSegment(QByteArrayView bytes, QString &out, qsizetype &written)
{
    char *in = const_cast<char *>(bytes.data());
    size_t inLeft = size_t(bytes.size());
    while (inLeft > 0) {
        char *outPointer = reinterpret_cast<char *>(out.data() + written);
        size_t outLeft = size_t(out.size() - written) * 2;
        const size_t result = iconv(handleOf(mHandle), &in, &inLeft, &outPointer, &outLeft);
        written = out.size() - qsizetype(outLeft / 2);
        if (result != size_t(-1))
            break;
        if (errno == E2BIG) {
            out.resize(out.size() + qsizetype(inLeft) + 8);
        } else if (errno == EINVAL) {
            return qsizetype(inLeft);
        } else {
            // EILSEQ: one byte that starts no valid sequence.
            if (written >= out.size())
                out.resize(out.size() + qsizetype(inLeft) + 8);
            out[written++] = QChar::ReplacementCharacter;
            ++mInvalid;
            ++in;
            --inLeft;
        }
    }
    return 0;
}

void IconvDecoder::finish(QString &out)
{
    if (!isValid())
        return;
    if (!mPending.isEmpty()) {
        out.append(QChar::ReplacementCharacter);
        ++mInvalid;
        mPending.clear();
    }
    iconv(handleOf(mHandle), nullptr, nullptr, nullptr, nullptr);
}

IconvEncoder::IconvEncoder(const char *encoding, Substitute substitute)
    : mHandle(iconv_open(encoding, kUtf16))
    , mSubstitute(substitute)
{
}

IconvEncoder::~IconvEncoder()
{
    if (isValid())
        iconv_close(handleOf(mHandle));
}

bool IconvEncoder::isValid() const
{
    return handleOf(mHandle) != kInvalidHandle;
}

namespace {
// Runs iconv over the whole input, growing out as needed. Returns false at an invalid unit (EILSEQ) or an
// incomplete one at the end (EINVAL, with errno set), leaving in and inLeft on it.
bool convertInto(iconv_t handle, char *&in, size_t &inLeft, QByteArray &out, qsizetype &written)
{
    while (true) {
        char *outPointer = out.data() + written;
        size_t outLeft = size_t(out.size() - written);
        const size_t result = iconv(handle, in ? &in : nullptr, in ? &inLeft : nullptr, &outPointer, &outLeft);
        written = out.size() - qsizetype(outLeft);
        if (result != size_t(-1))
            return true;
        if (errno != E2BIG)
            return false;
        out.resize(out.size() * 2 + 16);
    }
}
} // namespace

void IconvEncoder::encode(QStringView text, QByteArray &out)
{
    if (!isValid())
        return;
    QString joined;
    if (!mPending.isEmpty()) {
        joined = std::exchange(mPending, QString());
        joined.append(text);
        text = joined;
    }
    const qsizetype start = out.size();
    out.resize(start + text.size() * 3 + 16);
    qsizetype written = start;
    char *in = reinterpret_cast<char *>(const_cast<char16_t *>(text.utf16()));
    size_t inLeft = size_t(text.size()) * 2;
    while (inLeft > 0) {
        if (convertInto(handleOf(mHandle), in, inLeft, out, written))
            break;
        if (errno == EINVAL) {
            mPending = QString(reinterpret_cast<const QChar *>(in), qsizetype(inLeft / 2));
            break;
        }
        // iconv stopped at a character the encoding lacks (a whole surrogate pair when it is one) or at a lone
        // surrogate, which is no character at all and can only become "?".
        const auto *unit = reinterpret_cast<const char16_t *>(in);
        const size_t unitsLeft = inLeft / 2;
        const bool pair = QChar::isHighSurrogate(unit[0]) && unitsLeft >= 2 && QChar::isLowSurrogate(unit[1]);
        if (QChar::isSurrogate(unit[0]) && !pair) {
            writeSubstitute(u"?", written, out);
            ++mInvalid;
        } else if (mSubstitute == Substitute::CharacterReference) {
            const char32_t codePoint = pair ? QChar::surrogateToUcs4(unit[0], unit[1]) : char32_t(unit[0]);
            const QString reference =
                QStringLiteral("&#x") + QString::number(quint32(codePoint), 16).toUpper() + QLatin1Char(';');
            writeSubstitute(reference, written, out);
            ++mReferences;
        } else {
            writeSubstitute(u"?", written, out);
            ++mInvalid;
        }
        const size_t consumed = pair ? 4 : 2;
        in += consumed;
        inLeft -= consumed;
    }
    out.truncate(written);
}

// The substitute goes through the converter itself, so that a stateful encoding leaves its shifted state properly
// first.
void IconvEncoder::writeSubstitute(QStringView text, qsizetype &written, QByteArray &out)
{
    char *substitute = reinterpret_cast<char *>(const_cast<char16_t *>(text.utf16()));
    size_t substituteLeft = size_t(text.size()) * 2;
    convertInto(handleOf(mHandle), substitute, substituteLeft, out, written);
}

void IconvEncoder::finish(QByteArray &out)
{
    if (!isValid())
        return;
    if (!mPending.isEmpty()) {
        mPending.clear();
        encode(u"?", out);
        ++mInvalid;
    }
    qsizetype written = out.size();
    out.resize(written + 16);
    char *none = nullptr;
    size_t noneLeft = 0;
    convertInto(handleOf(mHandle), none, noneLeft, out, written);
    out.truncate(written);
}

} // namespace zandrel
