#include "foundation/xml/xmlencodingdetection.h"

#include "foundation/encodings/cp932codec.h"
#include "foundation/encodings/utf8decoder.h"
#include "foundation/encodings/wordlanes.h"
#include "foundation/xml/xmldata.h"

#include <QByteArray>

#include <array>
#include <cstring>

namespace zandrel {

namespace {
constexpr int kNone = 0; // no encoding settled

// Offsets 0-255 hold 256 bytes of the stream from a start (its first bytes, or those from its first byte above
// seven bits; zero where it is shorter) and offset 256 is always zero, so every look-ahead below stays inside the
// buffer.
constexpr int kProbeBytes = 256;
constexpr int kLastScanned = 254;

class Probe
{
public:
    explicit Probe(QByteArrayView bytes, qsizetype start = 0)
    {
        mBytes.fill(0);
        const qsizetype count = qMin(bytes.size() - start, qsizetype(kProbeBytes));
        if (count > 0)
            std::memcpy(mBytes.data(), bytes.data() + start, size_t(count));
    }
    unsigned char operator[](int offset) const { return mBytes[size_t(offset)]; }
    bool matches(int offset, const char *ascii) const
    {
        const size_t length = std::strlen(ascii);
        return offset + int(length) <= kProbeBytes + 1
            && std::memcmp(mBytes.data() + offset, ascii, length) == 0;
    }

private:
    std::array<unsigned char, kProbeBytes + 1> mBytes;
};

bool isQuote(unsigned char b)
{
    return b == 0x22 || b == 0x27;
}

// The declared code after "encoding" at offset p: blanks, "=", blanks, a quote, the value, the same quote, all
// within offsets 0-255. 0 when the form does not hold or the name is not in the table.
int declaredCodeAfter(const Probe &probe, int p)
{
    int i = p + 8;
    while (i < kProbeBytes && probe[i] == 0x20)
        ++i;
    if (i >= kProbeBytes || probe[i] != 0x3D)
        return kNone;
    ++i;
    while (i < kProbeBytes && probe[i] == 0x20)
        ++i;
    if (i >= kProbeBytes || !isQuote(probe[i]))
        return kNone;
    const unsigned char quote = probe[i];
    const int valueStart = i + 1;
    int close = valueStart;
    while (close < kProbeBytes && probe[close] != quote)
        ++close;
    if (close >= kProbeBytes)
        return kNone;
    QByteArray value;
    for (int k = valueStart; k < close; ++k)
        value.append(char(probe[k]));
    return encodingCodeOfName(value);
}

// The declared code of an XML declaration starting at the "<" at offset k; 0 when there is none.
int declarationScan(const Probe &probe, int k)
{
    if (k > 249 || !probe.matches(k + 1, "?xml") || probe[k + 5] != 0x20)
        return kNone;
    unsigned char quote = 0;
    for (int p = k + 5; p <= kLastScanned; ++p) {
        const unsigned char b = probe[p];
        if (quote != 0) {
            if (b == quote && probe[p - 1] != 0x5C)
                quote = 0;
            continue;
        }
        if (isQuote(b)) {
            quote = b;
        } else if (b == '?' && probe[p + 1] == '>') {
            return kNone;
        } else if (probe.matches(p, "encoding")) {
            return declaredCodeAfter(probe, p);
        }
    }
    return kNone;
}

// The offset of the first byte that rules Shift_JIS out: a byte no character starts with, or the lead byte of a
// pair whose trail byte does not fit; -1 when none among offsets 0-254 does.
int shiftJisMismatch(const Probe &probe)
{
    int lead = -1;
    for (int p = 0; p <= kLastScanned; ++p) {
        const unsigned char b = probe[p];
        if (lead >= 0) {
            if (!((b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFE)))
                return lead;
            lead = -1;
        } else if ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xEF)) {
            lead = p;
        } else if (b == 0x80 || b == 0xA0 || b >= 0xF0) {
            return p;
        }
    }
    return -1;
}

// A character whose continuation bytes would lie beyond offset 255 counts as valid: the probe ended inside it (if the
// file ends there too, its decoding says so with the position). The bytes it has inside the probe must still be
// continuation bytes.
bool utf8Plausible(const Probe &probe)
{
    int p = 0;
    while (p <= kLastScanned) {
        const unsigned char lead = probe[p];
        int continuation = 0;
        if (lead < 0x80)
            continuation = 0;
        else if (lead >= 0xC2 && lead <= 0xDF)
            continuation = 1;
        else if (lead >= 0xE0 && lead <= 0xEF)
            continuation = 2;
        else if (lead >= 0xF0 && lead <= 0xF7)
            continuation = 3;
        else if (lead >= 0xF8 && lead <= 0xFB)
            continuation = 4;
        else if (lead >= 0xFC && lead <= 0xFD)
            continuation = 5;
        else
            return false;
        for (int k = 1; k <= continuation; ++k) {
            if (p + k >= kProbeBytes)
                return true;
            const unsigned char b = probe[p + k];
            if (b < 0x80 || b > 0xBF)
                return false;
        }
        p += 1 + continuation;
    }
    return true;
}

bool eucJpPlausible(const Probe &probe)
{
    bool inPair = false;
    for (int p = 0; p <= kLastScanned; ++p) {
        const unsigned char b = probe[p];
        if (b < 0x80)
            continue;
        if (inPair) {
            if (b >= 0xA1 && b <= 0xFE)
                inPair = false;
            else
                return false;
        } else if (b >= 0xA1 && b <= 0xFE) {
            inPair = true;
        } else if (b == 0x8E) {
            if (probe[p + 1] > 0x9F)
                ++p;
        } else {
            return false;
        }
    }
    return true;
}

// The offset of the first byte above seven bits, or -1 when there is none. The seven-bit bytes before it are
// passed eight at a time.
qsizetype firstHighByte(QByteArrayView bytes)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype p = 0;
    while (size - p >= 8 && (loadLanes(data + p) & repeatedLane<quint8>(0x80)) == 0)
        p += 8;
    while (p < size && data[p] < 0x80)
        ++p;
    return p < size ? p : -1;
}

bool holdsJisEscape(const Probe &probe)
{
    for (int p = 0; p <= kLastScanned; ++p) {
        if (probe[p] == 0x1B && probe[p + 1] == 0x24 && probe[p + 2] == 0x42)
            return true;
    }
    return false;
}

bool isUtf16(int code)
{
    return code == TXmlData::Utf16LE || code == TXmlData::Utf16BE;
}

// The byte scan, on the first 256 bytes (the probe), with what it cannot see from there:
//  - A file whose first 255 bytes are seven-bit text (which settle nothing) is judged by the 256 bytes from its first
//    byte above seven bits, however far in that lies; a seven-bit file holding ESC $ B anywhere is JIS.
//  - Bytes that are UTF-8 throughout (with a byte above seven bits) are UTF-8 whatever the declaration names, even
//    where the first of them also read as Shift_JIS pairs: code page 932 text is no UTF-8 once it holds a kana.
//  - A declaration is taken at its word when the bytes fit it: UTF-8 whose bytes read as UTF-8 as far as the scan
//    looks (the decoder checks the rest and tells the first bad byte), Shift_JIS that the Shift_JIS check or code
//    page 932 reads throughout, EUC-JP that the converter reads throughout. The name of UTF-16 in a file of single
//    bytes fits nothing. Bytes that fit no declared encoding but code page 932 throughout are Shift_JIS.
// The passes over the whole file end early on the usual files: the UTF-8 check at the first Shift_JIS character,
// the code page 932 one is made only for bytes the Shift_JIS check ruled out.
// Where the scan settles on another encoding than the declaration's, the loader tells it (the declared name and the
// first byte that does not fit it). Undeclared, the judgement past the probe keeps what the probe alone gave
// otherwise (Shift_JIS), so that a Shift_JIS file without a declaration opens as it did.
int byteScan(QByteArrayView bytes, const Probe &probe, int declared)
{
    if (holdsJisEscape(probe))
        return TXmlData::Jis;
    const qsizetype high = firstHighByte(bytes);
    if (high < 0) {
        if (bytes.indexOf("\x1B$B") >= 0)
            return TXmlData::Jis;
        return declared != kNone && !isUtf16(declared) ? declared : TXmlData::ShiftJis;
    }
    const bool pastTheProbe = high > kLastScanned;
    const Probe window = pastTheProbe ? Probe(bytes, high) : probe;
    if (declared == TXmlData::Utf8 && utf8Plausible(window))
        return TXmlData::Utf8;
    if (declared == TXmlData::EucJp && firstNonEucJpOffset(bytes) < 0)
        return TXmlData::EucJp;
    // Code page 932 text fails this at its first kana or kanji; only UTF-8 is read through.
    if (declared != TXmlData::Utf8 && isWellFormedUtf8(bytes))
        return TXmlData::Utf8;
    if (shiftJisMismatch(window) < 0)
        return TXmlData::ShiftJis;
    // A declared file that code page 932 reads throughout, its extension characters (which the Shift_JIS check
    // rules out) included, is Shift_JIS: a Shift_JIS file that declares itself, or one whose declaration its bytes
    // do not fit.
    if (declared != kNone && countCp932Invalid(bytes) == 0)
        return TXmlData::ShiftJis;
    if (utf8Plausible(window))
        return TXmlData::Utf8;
    if ((!pastTheProbe || declared == TXmlData::EucJp) && eucJpPlausible(window))
        return TXmlData::EucJp;
    if (isUtf16(declared))
        return pastTheProbe ? TXmlData::ShiftJis : kNone;
    if (declared != kNone)
        return declared;
    return pastTheProbe ? TXmlData::ShiftJis : kNone;
}
} // namespace

int encodingCodeOfName(QByteArrayView name)
{
    const QByteArray lower = name.toByteArray().toLower();
    struct Entry
    {
        const char *name;
        int code;
    };
    static constexpr Entry kNames[] = {
        {"shift_jis", TXmlData::ShiftJis}, {"shift-jis", TXmlData::ShiftJis}, {"sjis", TXmlData::ShiftJis},
        {"utf-8", TXmlData::Utf8},         {"utf8", TXmlData::Utf8},          {"utf_8", TXmlData::Utf8},
        {"jis", TXmlData::Jis},            {"iso2022-jp", TXmlData::Jis},     {"iso-2022-jp", TXmlData::Jis},
        {"euc", TXmlData::EucJp},          {"euc-jp", TXmlData::EucJp},       {"utf-16", TXmlData::Utf16LE},
        {"utf16", TXmlData::Utf16LE},      {"utf_16", TXmlData::Utf16LE},     {"utf-16le", TXmlData::Utf16LE},
        {"utf16le", TXmlData::Utf16LE},    {"utf_16le", TXmlData::Utf16LE},   {"utf-16be", TXmlData::Utf16BE},
        {"utf16be", TXmlData::Utf16BE},    {"utf_16be", TXmlData::Utf16BE},
    };
    for (const Entry &entry : kNames) {
        if (lower == entry.name)
            return entry.code;
    }
    return kNone;
}

int firstNonShiftJisOffset(QByteArrayView bytes)
{
    return shiftJisMismatch(Probe(bytes));
}

// A byte above seven bits is the first of a pair of 0xA1-0xFE bytes, or 0x8E before a half-width katakana byte
// (0xA0-0xDF); anything else the converter would write as the white square or drop.
qsizetype firstNonEucJpOffset(QByteArrayView bytes)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype size = bytes.size();
    for (qsizetype p = 0; p < size; ++p) {
        const unsigned char b = data[p];
        if (b < 0x80)
            continue;
        const unsigned char next = p + 1 < size ? data[p + 1] : 0;
        const bool pair = b >= 0xA1 && b <= 0xFE && next >= 0xA1 && next <= 0xFE;
        const bool kana = b == 0x8E && next >= 0xA0 && next <= 0xDF;
        if (!pair && !kana)
            return p;
        ++p;
    }
    return -1;
}

qsizetype firstHighByteOffset(QByteArrayView bytes)
{
    return firstHighByte(bytes);
}

bool startsAsUtf32LittleEndian(QByteArrayView bytes)
{
    if (bytes.size() < 4 || bytes[2] != 0 || bytes[3] != 0)
        return false;
    const auto b0 = uchar(bytes[0]);
    const auto b1 = uchar(bytes[1]);
    return (b0 == 0xFF && b1 == 0xFE) || ((b0 == 0x3C || b0 == 0x20) && b1 == 0x00);
}

TXmlEncodingChoice chooseXmlEncoding(QByteArrayView bytes)
{
    // One byte is no XML in any encoding; and the probe's zero padding after it must not pass for the zero byte
    // of UTF-16.
    if (bytes.size() < 2 || startsAsUtf32LittleEndian(bytes))
        return {};
    const Probe probe(bytes);
    const unsigned char b0 = probe[0];
    const unsigned char b1 = probe[1];
    const auto settled = [&](int k) {
        const int declared = declarationScan(probe, k);
        return TXmlEncodingChoice{byteScan(bytes, probe, declared), declared};
    };
    switch (b0) {
    case 0xFF:
        return {b1 == 0xFE ? TXmlData::Utf16LE : kNone};
    case 0xFE:
        return {b1 == 0xFF ? TXmlData::Utf16BE : kNone};
    case 0xEF:
        if (b1 == 0xBB)
            return {probe[2] == 0xBF ? TXmlData::Utf8 : kNone};
        return {b1 == 0x41 ? TXmlData::Utf7 : kNone};
    case 0x00:
        return {b1 == 0x3C || b1 == 0x20 ? TXmlData::Utf16BE : kNone};
    case 0x2B:
        return {b1 == 0x41 ? TXmlData::Utf7 : kNone};
    case 0x3C:
        if (b1 == 0x00)
            return {TXmlData::Utf16LE};
        return settled(0);
    case 0x20: {
        if (b1 == 0x00)
            return {TXmlData::Utf16LE};
        int first = 0;
        while (first < 128 && probe[first] == 0x20)
            ++first;
        if (first == 128)
            return {};
        if (probe[first] == 0x2B)
            return {TXmlData::Utf7};
        for (int k = 1; k <= kLastScanned; ++k) {
            if (probe[k] == 0x3C)
                return settled(k);
        }
        return {byteScan(bytes, probe, kNone)};
    }
    default:
        return {};
    }
}

int detectXmlEncoding(QByteArrayView bytes)
{
    return chooseXmlEncoding(bytes).code;
}

} // namespace zandrel
