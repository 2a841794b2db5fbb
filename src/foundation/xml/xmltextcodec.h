#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Bytes to text and text to bytes for the encoding codes of XML files (defined in TXmlData, xmldata.h): 1 UTF-16LE,
// 2 UTF-16BE, 3 UTF-8, 4 UTF-7, 5 code page 932 (Shift_JIS with its extensions). Codes 6 and 7 are turned into
// code 5 bytes first (jisconversion.h) and are never written.
namespace zandrel {

// Decodes bytes; the byte-order mark of the code's own encoding at the start is skipped. False (text empty) for a
// code outside 1-5, for invalid UTF-8 anywhere, for a UTF-16 stream of a single byte, or when the platform lacks
// the encoding. UTF-16 takes the code units as they come (a trailing odd byte is dropped and counted); code 4 and 5
// turn bytes they cannot map into U+FFFD. *unmappable, when given, receives the count of such characters.
bool decodeXmlBytes(QByteArrayView bytes, int code, QString &text, qsizetype *unmappable = nullptr);

// decodeXmlBytes followed by normalizeLineBreaks(text, LastLine::Unterminated): the text the parser reads.
bool decodeXmlDocumentText(QByteArrayView bytes, int code, QString &text, qsizetype *unmappable = nullptr);

// Appends the byte-order mark of code 1, 2 or 3 (none for 4 and 5) and the encoded text to bytes. False for a code
// outside 1-5 or an encoding the platform lacks. A character code 5 cannot hold is written as one numeric character
// reference with its code point ("&#x20B9F;"), which the XML reader decodes again (references are meant for text
// and attribute values; markup names hold no such characters). Lone surrogates, which are no characters, are
// written as "?" (U+FFFD in UTF-8) and counted in *unmappable.
bool encodeXmlText(QStringView text, int code, QByteArray &bytes, qsizetype *unmappable = nullptr);

// The text with every line ended by CR LF: lines are cut at CR LF, a lone LF and a lone CR, and each line, the last
// one included, gets CR LF. A text that ended with a line break gets no extra empty line; "" stays "".
// LastLine::Unterminated leaves a last line without its line end as it is (for a caller to whom it makes no
// difference, it spares a copy of the whole text). *lineEnds, when given, receives the count of line ends (CR LF)
// in the result, which then holds no other carriage return.
enum class LastLine { Terminated, Unterminated };
QString normalizeLineBreaks(const QString &text, LastLine lastLine = LastLine::Terminated,
                            qsizetype *lineEnds = nullptr);

} // namespace zandrel
