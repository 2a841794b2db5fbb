#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <utility>

namespace zandrel {

// The attribute part of one tag, kept as the raw text that followed the tag's name (trimmed, values still
// escaped) and searched or edited on demand. Names are compared exactly; blanks are U+0020 and U+0009.
class TXmlAttribute
{
public:
    TXmlAttribute() = default;
    explicit TXmlAttribute(QString text)
        : rawText(std::move(text))
    {
    }
    ~TXmlAttribute() = default;
    TXmlAttribute(const TXmlAttribute &) = default;
    TXmlAttribute &operator=(const TXmlAttribute &) = default;

    // The unescaped value of the named attribute; "" when it is absent.
    QString GetValue(QStringView name) const;
    // Replaces the value of the named attribute (keeping its quote characters) or appends name="value".
    void SetValue(QStringView name, const QString &value);
    // Appends the items of the text, cut at blanks outside quoted stretches (quotes stay part of the items).
    void GetList(QStringList &list) const;
    // Locates the value of the named attribute: false when absent; otherwise start and end are the indexes of its
    // first and last character (end == start - 1 for an empty value).
    bool Find(QStringView name, qsizetype &start, qsizetype &end) const;

    QString rawText;
};

// An element's attribute text as XML reads it: each tab, line feed and carriage return (a CR LF as one) inside a
// quoted value a space; the blanks between attributes, and references such as "&#10;", stay as written. For the
// XML parser.
QString xmlAttributeTextWithValueBlanksAsSpaces(QStringView rawText);

} // namespace zandrel
