#pragma once

#include <QByteArrayView>
#include <QString>

#include <vector>

// What the XML loader and saver tell about bytes they could not take over as they were: the reason a file was
// refused (no encoding found, text cut inside a character) and the warnings about bytes that became the
// replacement character U+FFFD on reading and are written back as a character reference. Kept apart from the
// decoders and the parser, which only count; this looks at the bytes again when there is something to tell.
namespace zandrel {

class TXmlData;

// A stretch of bytes that code page 932 cannot map, with the innermost element open where it stands ("" outside
// every element). offset counts from 0.
struct TUndecodableBytes
{
    qsizetype offset = 0;
    QByteArray bytes;
    QString element;
};

// The stretches of bytes in code page 932 text that the decoder turns into U+FFFD, in file order.
std::vector<TUndecodableBytes> findUndecodableShiftJis(QByteArrayView bytes);

// Whether bytes are blanks (space, tab, CR, LF) alone; false for no bytes.
bool isBlankBytes(QByteArrayView bytes);
// The reason the detection found no encoding for bytes (an empty file, blanks only, binary data, text that is no
// XML; for a file that starts with "<", the byte and position where it stops reading as UTF-8 or as Shift_JIS), for
// the command that refused the file.
QString noEncodingReason(QByteArrayView bytes);
// What the loader tells of bytes whose declaration names the encoding declared but which were read as code (their
// bytes being code's, not declared's): both names and the first byte that does not fit the declaration, with the
// bytes of the character that starts there. Added as a warning to a load that goes on, and as a failure reason
// to one that is then refused.
QString declarationMismatchText(QByteArrayView bytes, int declared, int code);
// The reason bytes did not decode as the encoding code (a UTF-8 text cut inside a character, an ill-formed
// sequence, with its byte position).
QString undecodableReason(QByteArrayView bytes, int code);

// Adds a warning for each stretch of bytes that decoding turned into U+FFFD: its element and byte position (the
// position only where the bytes are the file's own, code 5). unmapped is the decoder's count.
void warnUndecodableBytes(QByteArrayView bytes, int code, qsizetype unmapped);
// Adds a warning for each element whose text or attributes hold U+FFFD, which an encoding without it (code 4 or
// 5) writes as "&#xFFFD;": the character that stood there originally is not known.
void warnReplacementCharacters(const TXmlData &document, int code);

} // namespace zandrel
