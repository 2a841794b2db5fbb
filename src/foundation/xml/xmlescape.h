#pragma once

#include <QString>
#include <QStringView>

// The five named references of the XML layer ("&quot;", "&amp;", "&apos;", "&lt;", "&gt;") and numeric character
// references ("&#65;", "&#x20B9F;"). Escaping writes only the named ones; the code page 932 encoder writes numeric
// ones for characters it lacks (xmltextcodec.h). No other reference is decoded.
namespace zandrel {

// The text with the five special characters replaced by their references; the input itself when it has none.
QString XmlEscape(const QString &text);

// The text with the named and the numeric references decoded in one left-to-right pass (so "&amp;#65;" gives
// "&#65;"); an incomplete reference, or one standing for a character a document may not hold, stays as written.
QString XmlUnescape(const QString &text);

// The length of the reference at the start of text that XmlUnescape decodes ("&amp;", "&#65;", "&#x41;"), or 0
// when none starts there. Looks no further than such a reference reaches, so a text is looked at once however many
// "&" it holds.
qsizetype xmlDecodedReferenceLength(QStringView text);

// Appends XmlEscape(text) to out without building the escaped text first (the writer's inner loop).
void appendXmlEscaped(QString &out, QStringView text);

// Appends XmlUnescape(text) to out (the parser's inner loop).
void appendXmlUnescaped(QString &out, QStringView text);

} // namespace zandrel
