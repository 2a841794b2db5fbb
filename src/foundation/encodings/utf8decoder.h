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

// Whether bytes are well-formed UTF-8 by the same rules as decodeUtf8Strict.
bool isWellFormedUtf8(QByteArrayView bytes);

// Decodes bytes that isWellFormedUtf8 accepted into out, which has room for twice as many code units as there are
// bytes, ending every line with CR LF: a CR not followed by LF and an LF not preceded by CR become CR LF. Returns
// the number of code units written. (An XML reader's pieces of text: the same as decoding the whole file and then
// mending its line breaks, as long as no piece starts between a CR and its LF.)
qsizetype decodeWellFormedUtf8WithCrLf(QByteArrayView bytes, char16_t *out);

// decodeWellFormedUtf8WithCrLf that checks the bytes as it decodes them (by the rules of isWellFormedUtf8): -1 for
// bytes that are no well-formed UTF-8, with out partly written.
qsizetype decodeUtf8WithCrLf(QByteArrayView bytes, char16_t *out);

} // namespace zandrel
