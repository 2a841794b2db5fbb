#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QBuffer;
class QIODevice;

// XML files and streams: detection of the encoding, decoding, parsing, and the reverse. Encoding codes (TXmlData's):
// 0 detect (loading) or the document's own (saving), 1 UTF-16LE, 2 UTF-16BE, 3 UTF-8, 4 UTF-7, 5 code page 932,
// 6 JIS and 7 EUC-JP (loading only, through the program's converters to code page 932).
namespace zandrel {

class TXmlData;

// Fills document from the stream's whole content. With code 6 or 7 the stream's content is replaced by the code
// page 932 bytes it was converted to. False when detection finds no encoding or the code is outside 0-7 (no
// message; a failure reason says why no encoding was found), or when the bytes do not decode or parse
// ("XMLファイルの解析に失敗しました" is shown, with a failure reason for bytes that do not decode). Bytes that
// became U+FFFD are warned about, with their element and position. Detected, bytes whose XML declaration names
// another encoding than they are in are read as they are, with a warning (declarationMismatchText) that is also a
// failure reason when the load fails after all.
bool LoadXmlFromStream(QBuffer &stream, TXmlData &document, int code);
// Reads the file whole and loads it as LoadXmlFromStream does; false without a message when it is missing, no
// regular file (a FIFO or a device is never opened) or cannot be read, and false with a message naming the file
// when it is larger than platform::MaximumLoadedFileSize.
bool LoadXmlFromFile(const QString &path, TXmlData &document, int code);
// The loader behind both: bytes may be replaced as for a stream. *unmappable, when given, receives the number of
// characters that the decoding had to replace.
bool loadXmlFromBytes(QByteArray &bytes, TXmlData &document, int code, qsizetype *unmappable = nullptr);

// Renders document (indent two blanks, selfClosing) and appends it at the stream's position in the encoding of
// code, 0 meaning the document's own (which, when itself 0, gives UTF-16LE). False for a code above 5 after that
// or a failed write, without a message.
bool SaveXmlToStream(QIODevice &stream, TXmlData &document, int code, bool selfClosing);
// Renders document and writes it to path in the encoding of the document's own code, through a temporary file
// that replaces path only once it is complete. False for document code 0 (no message), outside 1-5
// ("未対応のエンコード方式を選択しています"), or when the file cannot be written (no message; a file already at path
// stays as it was). code is not consulted: the document's declaration and its code belong together.
bool SaveXmlToFile(const QString &path, TXmlData &document, int code, bool selfClosing);
// Renders document into lines (without their line ends); code, when 0, receives the document's code. False only
// when rendering fails ("データのXML化に失敗しました").
bool XmlToLines(QStringList &lines, TXmlData &document, int &code, bool selfClosing);
// The bytes that the savers write for document in the encoding code (1-5); false for another code, and false with
// the reason (a failure reason) for a document the parser would refuse (xmlParseLimitFault). Code 5 writes U+FFFD
// as "&#xFFFD;", with a warning naming each element that holds one.
// *unmappable, when given, receives the number of characters the encoding could not hold.
bool saveXmlToBytes(QByteArray &bytes, TXmlData &document, int code, bool selfClosing, qsizetype *unmappable = nullptr);
// The text that saveXmlToBytes encodes (with its checks, reasons and warnings), for a caller that can use it as it
// lies: in UTF-16 of the machine's byte order its characters are already the bytes after the byte order mark.
bool renderXmlForSaving(QString &text, TXmlData &document, int code, bool selfClosing);

} // namespace zandrel
