// The text parser of TXmlData: one forward pass, in place, over decoded UTF-16 text (Parse) or straight over UTF-8
// or code page 932 bytes (the loader's parseXmlUtf8 and parseXmlCp932, which decode only the texts and names they
// keep, and check the UTF-8 bytes as they go). Syntax errors go to the error list and unwind the scan with the
// designed exception; the entry points catch it and return false.

#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlparser_p.h"

#include "foundation/xml/xmlscanner_p.h"
#include "foundation/xml/xmlscanentities_p.h"
#include "foundation/xml/xmlscanfaults_p.h"
#include "foundation/xml/xmlscanmarkup_p.h"
#include "foundation/xml/xmlscannames_p.h"
#include "foundation/xml/xmlscantags_p.h"
#include "foundation/xml/xmlscantext_p.h"

#include "platform/designedexception.h"

namespace zandrel {

namespace {
using xmltag::Units;

// The tree grows under a node of its own and joins the document at the end, so that bytes which do not decode
// leave the document as it was.
template <typename Decoding>
bool parseUnits(TXmlData &data, Units<typename Decoding::Unit> text, int code, bool *undecodable = nullptr,
                qsizetype *invalid = nullptr, QByteArrayView written = {})
{
    TXmlNode top;
    top.text = data.document.text; // the document's own text is kept and added to, as its children are not
    if (data.elementSink)
        data.elementSink->stopped = false;
    bool parsed = true;
    {
        XmlScanner<Decoding> scanner(text, top, data.elementSink, data.keepsForbiddenCharacters, written, code);
        try {
            scanner.run();
        } catch (platform::DesignedException) {
            // A syntax error, thrown from any depth of the scan after its message was added, or undecodable bytes.
            // Running out of memory is neither and passes on.
            parsed = false;
        }
        if (undecodable)
            *undecodable = scanner.isUndecodable();
        if (invalid)
            *invalid = scanner.invalidCount();
        if (scanner.isUndecodable())
            return false;
    }
    data.document.children.swap(top.children);
    for (const TXmlNodePtr &child : data.document.children)
        child->parent = &data.document;
    data.document.text = std::move(top.text);
    data.document.ResetFind();
    data.encodingCode = code;
    return parsed;
}
} // namespace

bool TXmlData::Parse(const QString &text, int code)
{
    return parseDecodedXml(*this, text, code, {});
}

bool parseDecodedXml(TXmlData &data, const QString &text, int code, QByteArrayView bytes)
{
    // The text may belong to a node of the tree cleared here; this copy (a shared reference) keeps it.
    const QString source = text;
    return parseUnits<Utf16Text>(data, Units<char16_t>{QStringView(source).utf16(), source.size()}, code, nullptr,
                                 nullptr, bytes);
}

bool parseXmlUtf8(TXmlData &data, QByteArrayView bytes, int code, bool *undecodable)
{
    return parseUnits<Utf8Bytes>(data, Units<uchar>{reinterpret_cast<const uchar *>(bytes.data()), bytes.size()}, code,
                                 undecodable);
}

bool parseXmlCp932(TXmlData &data, QByteArrayView bytes, int code, qsizetype *invalid)
{
    return parseUnits<Cp932Bytes>(data, Units<uchar>{reinterpret_cast<const uchar *>(bytes.data()), bytes.size()}, code,
                                  nullptr, invalid);
}

} // namespace zandrel