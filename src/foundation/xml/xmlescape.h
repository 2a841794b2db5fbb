#pragma once

#include <QString>
#include <QStringView>

// The five named references of the XML layer: "&quot;", "&amp;", "&apos;", "&lt;" and "&gt;". No other reference,
// numeric ones included, is written or decoded.
namespace zandrel {

// The text with the five special characters replaced by their references; the input itself when it has none.
QString XmlEscape(const QString &text);

// The text with the five named references decoded in one left-to-right pass; every other ampersand stays.
QString XmlUnescape(const QString &text);

// Appends XmlEscape(text) to out without building the escaped text first (the writer's inner loop).
void appendXmlEscaped(QString &out, QStringView text);

// Appends XmlUnescape(text) to out (the parser's inner loop).
void appendXmlUnescaped(QString &out, QStringView text);

} // namespace zandrel
