/*
 * Compares and dumps XML trees, and makes the altered texts and expected messages that XML reader
 * tests need. The comparisons look at a node before its children and stop at the first difference,
 * so an empty string means that none was found. The text helpers scan UTF-16 units directly,
 * without parsing. The loading helpers record failures as gtest expectations and carry on, so
 * callers still get a result after a failed one.
 */
#include "xmltestsupport.h"

#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmlcharacters.h"
#include "foundation/xml/xmlio.h"
#include "foundation/xml/xmltextcodec.h"
#include "testenvironment.h"

#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>

namespace grundora::test {

namespace {
void dumpInto(QString &out, const zandrel::TXmlNode &node, int level)
{
    for (const zandrel::TXmlNodePtr &child : node.children) {
        out += QString(level * 2, QLatin1Char(' ')) + QString::number(child->kind) + QLatin1Char(' ') + child->name;
        if (!child->attribute.rawText.isEmpty())
            out += QStringLiteral(" [") + child->attribute.rawText + QLatin1Char(']');
        if (!child->text.isEmpty())
            out += QStringLiteral(" \"") + child->text + QLatin1Char('"');
        out += QLatin1Char('\n');
        dumpInto(out, *child, level + 1);
    }
}

QString describe(const zandrel::TXmlNode &node)
{
    return QStringLiteral("%1 <%2> [%3] \"%4\" (%5 children)")
        .arg(node.kind)
        .arg(node.name, node.attribute.rawText, node.text)
        .arg(node.children.size());
}

QString pathOf(const zandrel::TXmlNode &node)
{
    // Climbs the parent links, putting each name in front: node c in b in a gives "/a/b/c".
    QString path;
    for (const zandrel::TXmlNode *n = &node; n; n = n->parent)
        path.prepend(QLatin1Char('/') + n->name);
    return path;
}
} // namespace

QString dumpXmlTree(const zandrel::TXmlNode &root)
{
    QString out;
    dumpInto(out, root, 0);
    return out;
}

QString firstXmlDifference(const zandrel::TXmlNode &left, const zandrel::TXmlNode &right)
{
    if (left.kind != right.kind || left.name != right.name || left.text != right.text
        || left.attribute.rawText != right.attribute.rawText || left.children.size() != right.children.size())
        return pathOf(left) + QStringLiteral(": ") + describe(left) + QStringLiteral(" vs ") + describe(right);
    // The child counts are equal here, so one index serves both sides.
    for (size_t i = 0; i < left.children.size(); ++i) {
        const QString difference = firstXmlDifference(*left.children[i], *right.children[i]);
        if (!difference.isEmpty())
            return difference;
    }
    return QString();
}

QString firstPrefixDifference(const zandrel::TXmlNode &cut, const zandrel::TXmlNode &whole)
{
    if (cut.kind != whole.kind || cut.name != whole.name || !whole.text.startsWith(cut.text)
        || cut.attribute.rawText != whole.attribute.rawText || cut.children.size() > whole.children.size())
        return pathOf(cut) + QStringLiteral(": ") + describe(cut) + QStringLiteral(" is no prefix of ") +
               describe(whole);
    for (size_t i = 0; i < cut.children.size(); ++i) {
        // Only the last child can have been open at the cut; its earlier siblings were complete
        // and must match exactly. With `<a><b>12</b><c>3` cut from a text where c holds 34, b is
        // compared in full and c as a prefix. The same holds again one level down.
        const bool last = i + 1 == cut.children.size();
        const QString difference = last ? firstPrefixDifference(*cut.children[i], *whole.children[i])
                                        : firstXmlDifference(*cut.children[i], *whole.children[i]);
        if (!difference.isEmpty())
            return difference;
    }
    return QString();
}

std::vector<bool> cutsInsideATag(const QString &text)
{
    // Entry n describes the cut after n characters, hence one entry more than the text has. `<a>b`
    // gives false, true, true, false, false.
    std::vector<bool> inside(size_t(text.size()) + 1, false);
    bool inTag = false;
    // Null while no quote is open. Only the same character closes it, so an apostrophe between
    // double quotes changes nothing.
    QChar quote;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!inTag)
            inTag = c == u'<';
        else if (!quote.isNull())
            quote = c == quote ? QChar() : quote;
        else if (c == u'"' || c == u'\'')
            quote = c;
        else
            inTag = c != u'>';
        inside[size_t(i) + 1] = inTag;
    }
    return inside;
}

QString withTextsInCdata(const QString &text, int *count)
{
    // The name pattern admits no blanks, so elements with attributes are left alone. The
    // back-reference requires the matching end tag right after the text, and excluding < and &
    // keeps out child elements and references.
    static const QRegularExpression leaf(QStringLiteral("<([^!?/\\s>]+)>([^<&]+)</\\1>"));
    QString changed;
    qsizetype copied = 0;
    int sections = 0;
    for (auto it = leaf.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString value = match.captured(2);
        // Text whose blanks a reader might treat differently outside CDATA stays as it is; copied
        // does not move, so a later step copies it unchanged.
        if (value != value.trimmed() || value.contains(QStringLiteral("  ")) || value.contains(u'\t')
            || value.contains(u'\r') || value.contains(u'\n'))
            continue;
        // Copies everything since the last wrapped value, up to this one. For `<a>x</a>` that is
        // `<a>`; then comes the section, and the rest is added after the loop.
        changed += QStringView(text).sliced(copied, match.capturedStart(2) - copied);
        changed += QStringLiteral("<![CDATA[%1]]>").arg(value);
        copied = match.capturedEnd(2);
        ++sections;
    }
    if (count)
        *count = sections;
    changed += QStringView(text).sliced(copied);
    return changed;
}

QString placeText(const QString &text, qsizetype at)
{
    qsizetype line = 1;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < at; ++i) {
        if (text[i] == u'\n' || (text[i] == u'\r' && text[i + 1] != u'\n')) {
            ++line;
            lineStart = i + 1;
        }
    }
    const QStringView before = QStringView(text).sliced(lineStart, at - lineStart);
    // Each surrogate pair has one low half, which is taken off again: a pair and one letter before
    // the character are three units, but give column 3.
    const qsizetype column =
        1 + before.size() - std::count_if(before.begin(), before.end(), [](QChar c) { return c.isLowSurrogate(); });
    return QStringLiteral("（%1行目、%2文字目）").arg(line).arg(column);
}

QString nameRefusal(const QString &text, qsizetype at, const QString &where)
{
    return QStringLiteral("名前に使えない文字（%1）が%2にあります")
               .arg(zandrel::forbiddenXmlCharacterCode(text[at].unicode()), where)
           + placeText(text, at);
}

QStringList xmlFilesIn(const QDir &folder)
{
    const QStringList files =
        folder.entryList({QStringLiteral("*.xml"), QStringLiteral("*.XML")}, QDir::Files, QDir::Name);
    // This records the failure without stopping the test, so the caller still receives the empty
    // list.
    if (files.isEmpty())
        ADD_FAILURE() << "no XML file found in the folder " << folder.absolutePath().toStdString();
    return files;
}

const std::vector<XmlVariantEncoding> &xmlVariantEncodings()
{
    // Both UTF-16 entries declare the same name; only code tells their byte orders apart.
    static const std::vector<XmlVariantEncoding> encodings = {
        {"utf8", "UTF-8", zandrel::TXmlData::Utf8},
        {"shift_jis", "Shift_JIS", zandrel::TXmlData::ShiftJis},
        {"utf16le", "UTF-16", zandrel::TXmlData::Utf16LE},
        {"utf16be", "UTF-16", zandrel::TXmlData::Utf16BE},
    };
    return encodings;
}

std::vector<PublicXmlText> firstMiddleLastPublicTexts()
{
    const QDir folder(publicDataDir(QStringLiteral("boring-xml")));
    QStringList files = xmlFilesIn(folder);
    // Five files give indexes 0, 2 and 4. With fewer than three files, one is taken more than
    // once.
    files = {files.first(), files[files.size() / 2], files.last()};
    std::vector<PublicXmlText> loaded;
    for (const QString &file : files) {
        const QByteArray bytes = readFile(folder.filePath(file));
        // The load works on a copy, so the decoding below sees the bytes exactly as read from the
        // file.
        QByteArray copy = bytes;
        zandrel::TXmlData read;
        PublicXmlText text{file, {}};
        // The load must come first, because it finds the encoding that the decoding uses.
        EXPECT_TRUE(zandrel::loadXmlFromBytes(copy, read, 0)
                    && zandrel::decodeXmlDocumentText(bytes, read.encodingCode, text.text))
            << file.toStdString();
        loaded.push_back(text);
    }
    return loaded;
}

QString declaringEncoding(QString text, const XmlVariantEncoding &encoding)
{
    // Either kind of quote matches, and the back-reference makes the closing one agree. A text
    // that names no encoding comes back unchanged.
    static const QRegularExpression declaration(QStringLiteral("encoding=([\"'])[^\"']*\\1"));
    return text.replace(declaration, QStringLiteral("encoding=\"%1\"").arg(QLatin1String(encoding.declared)));
}

bool loadInEncoding(const QString &text, const XmlVariantEncoding &encoding, zandrel::TXmlData &data,
                    QStringList &errors)
{
    QByteArray bytes;
    EXPECT_TRUE(zandrel::encodeXmlText(text, encoding.code, bytes));
    // Capturing starts after the encoding step, so errors receives only what the load reports. A
    // failed load is returned rather than recorded as a test failure, which lets tests expect one,
    // but the detected encoding is checked either way.
    const zandrel::TErrorCapture capture;
    const bool loaded = zandrel::loadXmlFromBytes(bytes, data, 0);
    errors = capture.errors();
    EXPECT_EQ(data.encodingCode, encoding.code);
    return loaded;
}

} // namespace grundora::test
