#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The program's own converters from JIS (ISO-2022-JP) and EUC-JP bytes to Shift_JIS bytes, applied to a whole file
// before it is decoded as code page 932. Both turn every line break into CR LF, write 0x81 0xA1 for a pair they
// cannot convert, and never read past the last byte. A JIS pair cut off by the end also gives 0x81 0xA1; any other
// sequence cut off by the end (a JIS escape, an EUC-JP pair or single shift) is copied as it stands.
namespace zandrel {

QByteArray jisToShiftJis(QByteArrayView bytes);
QByteArray eucJpToShiftJis(QByteArrayView bytes);

// The Shift_JIS pair of the JIS X 0208 pair j1 j2 (both 0x21-0x7E), appended to out.
void appendShiftJisPair(QByteArray &out, unsigned char j1, unsigned char j2);

} // namespace zandrel
