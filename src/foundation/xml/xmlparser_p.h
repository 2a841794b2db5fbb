#pragma once

#include <QByteArrayView>
#include <QString>

namespace zandrel {

class TXmlData;

// TXmlData::Parse on UTF-8 bytes without a byte-order mark: the tree that Parse gives for decodeXmlDocumentText of
// the same bytes, with only the texts, attribute texts and names decoded. Bytes that are no well-formed UTF-8
// (isWellFormedUtf8, utf8decoder.h) give false without a message and leave data as it was, with *undecodable
// (when given) true; a syntax error in well-formed bytes gives false with *undecodable false. For the XML loader only.
bool parseXmlUtf8(TXmlData &data, QByteArrayView bytes, int code, bool *undecodable = nullptr);

// The same on code page 932 bytes: the tree that Parse gives for decodeXmlDocumentText(bytes, 5). *invalid (when
// given) receives what countCp932Invalid (cp932codec.h) gives for the bytes when the parse succeeds; after a failure
// it covers only what was read.
bool parseXmlCp932(TXmlData &data, QByteArrayView bytes, int code, qsizetype *invalid = nullptr);

// TXmlData::Parse on text that the loader decoded whole from bytes (in code, xmltextcodec.h) and whose line breaks
// it made CR LF: a tab or line break refused in a name is told as the bytes hold it (a lone LF reaches the parse as
// the CR of a CR LF). For the XML loader only.
bool parseDecodedXml(TXmlData &data, const QString &text, int code, QByteArrayView bytes);

} // namespace zandrel
