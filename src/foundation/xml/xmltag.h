#pragma once

#include <QString>
#include <QStringView>

// The scanning steps of the XML text parser, usable on their own: reading one tag, splitting it into name and
// attribute text, and normalising a text segment.
namespace zandrel {

// The tag that starts at the "<" at position, up to its closing ">" inclusive; position moves to that ">". A ">"
// inside a quoted stretch does not close the tag, except the "-->" of a comment. When the text (of the given
// length) ends first, the result is empty and position is unchanged.
QString ReadXmlTag(QStringView text, qsizetype &position, qsizetype length);

// The index of the ">" that closes the tag starting at the "<" at start, or -1 when the text ends first.
qsizetype findXmlTagEnd(QStringView text, qsizetype start);

// Splits a whole tag ("<" to ">") into its name and its attribute text (trimmed of the characters up to U+0020).
// The name starts after "<", or after "<!", "</" or "<?", and ends at the first blank or tab.
void SplitXmlTag(QStringView tag, QStringView &name, QStringView &attributeText);
void SplitXmlTag(const QString &tag, QString &name, QString &attributeText);
QString XmlTagName(const QString &tag);

// A text segment with each blank or tab that follows a blank or tab dropped and both ends trimmed of the
// characters up to U+0020; line breaks inside stay.
QString NormalizeXmlText(const QString &segment);
// Appends NormalizeXmlText(segment) to out.
void appendNormalizedXmlText(QString &out, QStringView segment);
// Appends text, already trimmed, with each blank or tab that follows a blank or tab dropped.
void appendFoldedXmlBlanks(QString &out, QStringView text);

} // namespace zandrel
