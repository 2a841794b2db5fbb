#pragma once

#include <QByteArrayView>

namespace zandrel {

// What the detection settled on for the bytes of an XML file: the encoding code (1-7, as TXmlData::encodingCode;
// 0 for none) and the code that the XML declaration names (0 without a declaration, for a name outside the table,
// and where a byte-order mark decides before the declaration is looked at).
struct TXmlEncodingChoice
{
    int code = 0;
    int declared = 0;
};

// Looks at byte-order marks, the encoding named in the XML declaration among the first 256 bytes and the byte
// patterns of Shift_JIS, UTF-8, EUC-JP and JIS: in the first 256 bytes, and further where those leave it open
// (seven-bit text, text that reads both as Shift_JIS and as UTF-8, a declaration the bytes may not fit). A pure
// function of the bytes.
TXmlEncodingChoice chooseXmlEncoding(QByteArrayView bytes);
// Whether bytes start as UTF-32 in little-endian order: its mark FF FE 00 00, or "<" or a space followed by three
// zero bytes. Read as UTF-16 (which FF FE and "<" 00 start alike) they would hold U+0000, which no XML text has; the
// detection settles on no encoding for them, as for UTF-32 in big-endian order.
bool startsAsUtf32LittleEndian(QByteArrayView bytes);
// chooseXmlEncoding(bytes).code.
int detectXmlEncoding(QByteArrayView bytes);

// The code for an encoding name of the declaration ("shift_jis", "UTF-8", "euc-jp", ...: ASCII letters compared
// in any case, nothing trimmed), or 0 for a name outside the table.
int encodingCodeOfName(QByteArrayView name);

// The offset among the first 255 bytes where the detection rules Shift_JIS out: a byte no character starts with, or
// the lead byte of a pair whose second byte does not fit; -1 when the bytes may be Shift_JIS.
int firstNonShiftJisOffset(QByteArrayView bytes);
// The offset of the first byte that keeps bytes from being EUC-JP as the loader converts it (a byte above seven
// bits outside a pair of 0xA1-0xFE bytes or a 0x8E before half-width katakana); -1 when they are EUC-JP throughout.
qsizetype firstNonEucJpOffset(QByteArrayView bytes);
// The offset of the first byte above seven bits; -1 for seven-bit bytes.
qsizetype firstHighByteOffset(QByteArrayView bytes);

} // namespace zandrel
