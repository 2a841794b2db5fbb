#include "foundation/xml/xmlio.h"

#include "foundation/errors/errorlist.h"
#include "foundation/encodings/cp932codec.h"
#include "foundation/encodings/jisconversion.h"
#include "foundation/xml/xmlcharacters.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlencodingdetection.h"
#include "foundation/xml/xmllimits.h"
#include "foundation/xml/xmlloadreasons.h"
#include "foundation/xml/xmlparser_p.h"
#include "foundation/xml/xmltextcodec.h"
#include "foundation/xml/xmlwriter_p.h"
#include "platform/failurereasons.h"
#include "platform/regularfile.h"
#include "platform/savefile.h"
#include "platform/text.h"

#include <QBuffer>
#include <QSysInfo>

#include <optional>
#include <vector>

namespace zandrel {

namespace {
const QString kIndentUnit = QStringLiteral("  ");
constexpr QByteArrayView kUtf8ByteOrderMark("\xEF\xBB\xBF", 3);

// A parse that an element sink stopped has failed for the sink's reason, which its reader has given.
bool failParse(const TXmlData &document)
{
    if (document.elementSink && document.elementSink->stopped)
        return false;
    ShowErrorMessage(QStringLiteral("XMLファイルの解析に失敗しました"));
    return false;
}

// The rendered document with every line ended by CR LF, and what the writer saw of its tree; false when rendering
// fails (after its message).
bool renderDocument(TXmlData &document, bool selfClosing, QString &text, XmlTreeExtent &extent)
{
    if (!renderXmlText(document, text, kIndentUnit, selfClosing, extent)) {
        ShowErrorMessage(QStringLiteral("データのXML化に失敗しました"));
        return false;
    }
    // The text of a node may hold a lone LF or CR; the file form ends every line with CR LF.
    text = normalizeLineBreaks(text);
    return true;
}
// UTF-16 in the machine's own byte order is already the parser's text: it is read where it lies instead of being
// copied (a survey's text can be a large part of memory). Only a line break to mend makes a copy. Nothing when the
// bytes do not lie that way (another order, a stray odd byte, a misaligned start); the text must not outlive bytes.
std::optional<QString> textInPlace(const QByteArray &bytes, int code)
{
    const int hostCode = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? TXmlData::Utf16LE : TXmlData::Utf16BE;
    if (code != hostCode)
        return std::nullopt;
    QByteArrayView content = bytes;
    const QByteArrayView mark = hostCode == TXmlData::Utf16LE ? QByteArrayView("\xFF\xFE", 2)
                                                              : QByteArrayView("\xFE\xFF", 2);
    if (content.startsWith(mark))
        content = content.sliced(mark.size());
    if (content.isEmpty() || content.size() % 2 != 0
        || reinterpret_cast<quintptr>(content.data()) % alignof(char16_t) != 0)
        return std::nullopt;
    const QString units = QString::fromRawData(reinterpret_cast<const QChar *>(content.data()), content.size() / 2);
    return normalizeLineBreaks(units, LastLine::Unterminated);
}

// Why a document whose text holds a character XML forbids (a value pasted with a control character in it) is not
// written as XML, which the loader and any other reader would refuse: the first element that holds one, by name,
// and the character.
QString forbiddenCharacterFault(const TXmlData &document)
{
    std::vector<const TXmlNode *> pending{&document.document};
    while (!pending.empty()) {
        const TXmlNode *node = pending.back();
        pending.pop_back();
        if (node != &document.document) {
            for (const QString *text : {&node->name, &node->text, &node->attribute.rawText}) {
                if (const qsizetype at = indexOfForbiddenXmlCharacter(*text); at >= 0) {
                    return QStringLiteral("「%1」にXMLで使えない文字（%2）があるため、書き出せません")
                        .arg(platform::visibleControlCharacters(node->name), forbiddenXmlCharacterCode((*text)[at].unicode()));
                }
            }
        }
        for (auto child = node->children.rbegin(); child != node->children.rend(); ++child)
            pending.push_back(child->get());
    }
    return {};
}

// loadXmlFromBytes with the code settled. Decoding errors (invalid UTF-8, a one-byte UTF-16 stream, an encoding the
// platform lacks) fail the load with the same message as a parse failure: the file cannot be read as XML either
// way.
bool loadXmlInEncoding(QByteArray &bytes, TXmlData &document, int code, qsizetype *unmappable)
{
    if (code < 1 || code > TXmlData::EucJp)
        return false;
    if (code == TXmlData::Jis)
        bytes = jisToShiftJis(bytes);
    else if (code == TXmlData::EucJp)
        bytes = eucJpToShiftJis(bytes);
    if (code == TXmlData::Utf8) {
        // UTF-8, the usual case, is parsed as it stands: only what the tree keeps is decoded.
        QByteArrayView content = bytes;
        if (content.startsWith(kUtf8ByteOrderMark))
            content = content.sliced(kUtf8ByteOrderMark.size());
        // The parser checks the bytes as it reads them: no pass of its own over the file.
        bool undecodable = false;
        if (!parseXmlUtf8(document, content, code, &undecodable)) {
            if (undecodable)
                platform::addFailureReason(undecodableReason(bytes, code));
            return failParse(document);
        }
        return true;
    }
    if (code >= TXmlData::ShiftJis) {
        // Code page 932 too: its markup stands alone in the bytes. The parse counts what decodes to U+FFFD as it
        // reads; a parse that stopped early leaves the count to a pass of its own.
        qsizetype unmapped = 0;
        const bool parsed = parseXmlCp932(document, bytes, code, &unmapped);
        if (!parsed)
            unmapped = countCp932Invalid(bytes);
        if (unmappable)
            *unmappable = unmapped;
        if (!parsed)
            return failParse(document);
        // Bytes that became U+FFFD are told, with where they stood.
        warnUndecodableBytes(bytes, code, unmapped);
        return true;
    }
    // The parser drops whatever follows the last tag, so the line end of an unterminated last line changes
    // nothing and its copy of the text is spared.
    qsizetype unmapped = 0;
    std::optional<QString> inPlace = textInPlace(bytes, code);
    QString text = inPlace ? std::move(*inPlace) : QString();
    if (!inPlace && !decodeXmlDocumentText(bytes, code, text, &unmapped)) {
        platform::addFailureReason(undecodableReason(bytes, code));
        return failParse(document);
    }
    if (unmappable)
        *unmappable = unmapped;
    if (!parseDecodedXml(document, text, code, bytes))
        return failParse(document);
    warnUndecodableBytes(bytes, code, unmapped);
    return true;
}
} // namespace

bool loadXmlFromBytes(QByteArray &bytes, TXmlData &document, int code, qsizetype *unmappable)
{
    if (unmappable)
        *unmappable = 0;
    if (code != 0)
        return loadXmlInEncoding(bytes, document, code, unmappable);
    const TXmlEncodingChoice choice = chooseXmlEncoding(bytes);
    // A short file of blanks alone is taken for seven-bit text and parses to nothing; its reader refuses it then,
    // for the same reason.
    if (choice.code == 0 || isBlankBytes(bytes))
        platform::addFailureReason(noEncodingReason(bytes));
    if (choice.code == 0)
        return false;
    // Bytes read otherwise than their declaration says are told, and so is the reason they were, should they
    // not load after all. The text is taken before a conversion replaces the bytes.
    const QString mismatch = choice.declared != 0 && choice.declared != choice.code
                                 ? declarationMismatchText(bytes, choice.declared, choice.code)
                                 : QString();
    if (!mismatch.isEmpty())
        AddWarning(mismatch);
    const bool loaded = loadXmlInEncoding(bytes, document, choice.code, unmappable);
    if (!loaded && !mismatch.isEmpty())
        platform::addFailureReason(mismatch);
    return loaded;
}

bool LoadXmlFromStream(QBuffer &stream, TXmlData &document, int code)
{
    QByteArray &content = stream.buffer();
    const bool loaded = loadXmlFromBytes(content, document, code);
    if (stream.isOpen())
        stream.seek(0);
    return loaded;
}

bool LoadXmlFromFile(const QString &path, TXmlData &document, int code)
{
    QByteArray bytes;
    const platform::RegularFileRead result = platform::readRegularFile(path, bytes);
    if (result == platform::RegularFileRead::TooLarge)
        ShowErrorMessage(path + QLatin1String(": ") + platform::regularFileReadText(result));
    // The command that asked for the file tells why it did not come in.
    if (result != platform::RegularFileRead::Read && result != platform::RegularFileRead::Missing)
        platform::addFailureReason(platform::regularFileReadText(result));
    if (result != platform::RegularFileRead::Read)
        return false;
    return loadXmlFromBytes(bytes, document, code);
}

bool XmlToLines(QStringList &lines, TXmlData &document, int &code, bool selfClosing)
{
    if (code == 0)
        code = document.encodingCode;
    QString text;
    XmlTreeExtent extent;
    if (!renderDocument(document, selfClosing, text, extent))
        return false;
    lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return true;
}

bool renderXmlForSaving(QString &text, TXmlData &document, int code, bool selfClosing)
{
    XmlTreeExtent extent;
    if (!renderDocument(document, selfClosing, text, extent))
        return false;
    // A file the parser would refuse is not written at all: the user keeps the document and learns why.
    if (const QString fault = xmlParseLimitFault(document, text, extent); !fault.isEmpty()) {
        platform::addFailureReason(fault);
        return false;
    }
    if (!document.keepsForbiddenCharacters && indexOfForbiddenXmlCharacter(text) >= 0) {
        platform::addFailureReason(forbiddenCharacterFault(document));
        return false;
    }
    if (text.contains(QChar::ReplacementCharacter))
        warnReplacementCharacters(document, code);
    return true;
}

bool saveXmlToBytes(QByteArray &bytes, TXmlData &document, int code, bool selfClosing, qsizetype *unmappable)
{
    if (unmappable)
        *unmappable = 0;
    QString text;
    return renderXmlForSaving(text, document, code, selfClosing) && encodeXmlText(text, code, bytes, unmappable);
}

bool SaveXmlToStream(QIODevice &stream, TXmlData &document, int code, bool selfClosing)
{
    if (code == 0)
        code = document.encodingCode == 0 ? TXmlData::Utf16LE : document.encodingCode;
    QByteArray bytes;
    if (!saveXmlToBytes(bytes, document, code, selfClosing) || !stream.isWritable())
        return false;
    return stream.write(bytes) == bytes.size();
}

bool SaveXmlToFile(const QString &path, TXmlData &document, int code, bool selfClosing)
{
    Q_UNUSED(code);
    const int fileCode = document.encodingCode;
    if (fileCode == 0)
        return false;
    if (fileCode < TXmlData::Utf16LE || fileCode > TXmlData::ShiftJis) {
        ShowErrorMessage(QStringLiteral("未対応のエンコード方式を選択しています"));
        return false;
    }
    QByteArray bytes;
    if (!saveXmlToBytes(bytes, document, fileCode, selfClosing))
        return false;
    // The old file is replaced only by a complete new one.
    return platform::saveWholeFile(path, bytes);
}

} // namespace zandrel
