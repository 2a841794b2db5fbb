#pragma once

#include <QByteArrayView>

namespace zandrel {

// The encoding code (1-7, as TXmlData::encodingCode) that the first 256 bytes of an XML file call for, or 0 when
// they settle on none. Looks at byte-order marks, the encoding named in the XML declaration and the byte patterns
// of Shift_JIS, UTF-8, EUC-JP and JIS. A pure function of at most the first 256 bytes.
int detectXmlEncoding(QByteArrayView bytes);

// The code for an encoding name of the declaration ("shift_jis", "UTF-8", "euc-jp", ...: ASCII letters compared
// in any case, nothing trimmed), or 0 for a name outside the table.
int encodingCodeOfName(QByteArrayView name);

// The offset among the first 255 bytes where the detection rules Shift_JIS out: a byte no character starts with, or
// the lead byte of a pair whose second byte does not fit; -1 when the bytes may be Shift_JIS.
int firstNonShiftJisOffset(QByteArrayView bytes);

} // namespace zandrel
