#pragma once

#include <QByteArrayView>
#include <QString>

namespace zandrel {

// Strict UTF-8 to UTF-16 in one pass. False (text empty) for any ill-formed sequence: a stray continuation byte,
// an overlong form, a surrogate, a value above U+10FFFF or a sequence cut off by the end. Every byte-order mark is
// kept as U+FEFF (the caller strips the one it expects). *irregularLineBreaks, when given, receives whether the
// text holds a CR not followed by LF or an LF not preceded by CR, so that a caller which wants CR LF throughout
// can skip its own pass over a text that already has them.
bool decodeUtf8Strict(QByteArrayView bytes, QString &text, bool *irregularLineBreaks = nullptr);

} // namespace zandrel
