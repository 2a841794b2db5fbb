#include "foundation/xml/xmltag.h"

#include "foundation/xml/xmltag_p.h"
#include "platform/text.h"

namespace zandrel {

namespace {
bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t';
}
} // namespace

// A comment ("<!--") may also end at a "-->" that lies inside quotes, provided the tag is long enough to hold its
// own "<!--" and "--" ("<!---->" at the least); any tag ends at a ">" outside quotes.
qsizetype findXmlTagEnd(QStringView text, qsizetype start)
{
    return xmltag::findTagEnd(xmltag::Units<char16_t>{text.utf16(), text.size()}, start);
}

QString ReadXmlTag(QStringView text, qsizetype &position, qsizetype length)
{
    const QStringView scanned = text.first(qBound(qsizetype(0), length, text.size()));
    if (position < 0 || position >= scanned.size())
        return QString();
    const qsizetype end = findXmlTagEnd(scanned, position);
    if (end < 0)
        return QString();
    const QString tag = scanned.sliced(position, end - position + 1).toString();
    position = end;
    return tag;
}

void SplitXmlTag(QStringView tag, QStringView &name, QStringView &attributeText)
{
    xmltag::Units<char16_t> nameUnits;
    xmltag::Units<char16_t> attributeUnits;
    xmltag::splitTag(xmltag::Units<char16_t>{tag.utf16(), tag.size()}, nameUnits, attributeUnits);
    name = QStringView(nameUnits.data, nameUnits.size);
    attributeText = QStringView(attributeUnits.data, attributeUnits.size);
}

void SplitXmlTag(const QString &tag, QString &name, QString &attributeText)
{
    QStringView nameView;
    QStringView attributeView;
    SplitXmlTag(QStringView(tag), nameView, attributeView);
    name = nameView.toString();
    attributeText = attributeView.toString();
}

QString XmlTagName(const QString &tag)
{
    QStringView name;
    QStringView attributeText;
    SplitXmlTag(QStringView(tag), name, attributeText);
    return name.toString();
}

// Trimming first gives the same result as trimming last: the characters that trimming removes never decide
// whether a later blank is kept.
void appendNormalizedXmlText(QString &out, QStringView segment)
{
    appendFoldedXmlBlanks(out, platform::trimmedView(segment));
}

// A blank or tab is dropped exactly when the character before it is a blank or tab.
void appendFoldedXmlBlanks(QString &out, QStringView text)
{
    const char16_t *data = text.utf16();
    const qsizetype size = text.size();
    qsizetype runStart = 0;
    for (qsizetype i = 1; i < size; ++i) {
        if (isBlank(data[i]) && isBlank(data[i - 1])) {
            out.append(text.sliced(runStart, i - runStart));
            runStart = i + 1;
        }
    }
    if (runStart < size)
        out.append(text.sliced(runStart));
}

QString NormalizeXmlText(const QString &segment)
{
    QString out;
    appendNormalizedXmlText(out, segment);
    return out;
}

} // namespace zandrel
