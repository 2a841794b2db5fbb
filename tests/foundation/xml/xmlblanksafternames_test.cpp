// Tabs and line breaks after an element's name and inside one, in public files, in each encoding the loader reads
// as it stands or decodes. XML allows any run of blanks after an element's name (before its attributes, its ">" or
// "/>"): such a file was refused, the line break taken as part of the name. A run inside a name (one of a tag or
// of an attribute) was read as a shorter name without a word or refused at the end tag without a place. Each
// variant's verdict is the one xmllint gives it: the ones XML allows read to the tree of the file without the run;
// the others are refused at the run's first character, told as the file holds it.

#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlio.h"
#include "foundation/xml/xmltextcodec.h"

#include "testenvironment.h"
#include "xmltestsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zandrel::TXmlData;

struct BlankEncoding
{
    const char *label;
    const char *declared;
    int code;
};

const BlankEncoding kBlankEncodings[] = {
    {"utf8", "UTF-8", TXmlData::Utf8},
    {"shift_jis", "Shift_JIS", TXmlData::ShiftJis},
    {"utf16le", "UTF-16", TXmlData::Utf16LE},
    {"utf16be", "UTF-16", TXmlData::Utf16BE},
};

// Each starts with a tab or line break: inside a name it is refused at its first character.
const char16_t *const kBlankRuns[] = {u"\n",     u"\r",   u"\r\n",   u"\n\n",     u"\r\r",
                                      u"\r\n\r\n", u"\t\t\t", u"\t\n", u"\t\r\n", u"\r\n\t\t"};

// Where a run goes in a file's text: at (the index it is inserted at, or the start of the blanks it replaces),
// replaced (how many units it replaces), and for a run inside a name, what the message calls the name.
struct BlankPlace
{
    const char *label;
    qsizetype at;
    qsizetype replaced;
    QString where; // empty: a place XML allows blanks at
};

// A public file made ready for the variants: its text (line breaks CR LF) with one empty element, and the places.
struct BlankFixture
{
    QString name;
    QString text;
    std::vector<BlankPlace> places;
};

BlankFixture blankFixture(const QString &path)
{
    BlankFixture fixture;
    fixture.name = QFileInfo(path).fileName();
    const QByteArray bytes = grundora::test::readFile(path);
    TXmlData read;
    QByteArray copy = bytes;
    if (!zandrel::loadXmlFromBytes(copy, read, 0)
        || !zandrel::decodeXmlDocumentText(bytes, read.encodingCode, fixture.text))
        return fixture;
    QString &text = fixture.text;
    // An element without content written as an empty element's tag, where the file has no such tag.
    static const QRegularExpression emptyTag(QStringLiteral("<([^!?/\\s>]+)/>"));
    static const QRegularExpression emptyPair(QStringLiteral("<([^!?/\\s>]+)></\\1>"));
    if (!emptyTag.match(text).hasMatch()) {
        if (const QRegularExpressionMatch pair = emptyPair.match(text); pair.hasMatch())
            text.replace(pair.capturedStart(), pair.capturedLength(),
                         QLatin1Char('<') + pair.captured(1) + QStringLiteral("/>"));
    }
    static const QRegularExpression root(QStringLiteral("<([^!?/\\s>]+)(\\s+)([^\\s=]+)\\s*="));
    static const QRegularExpression leaf(QStringLiteral("<([^!?/\\s>]+)>[^<]*</\\1>"));
    std::vector<BlankPlace> &places = fixture.places;
    if (const QRegularExpressionMatch match = root.match(text); match.hasMatch()) {
        const QString tagName = QStringLiteral("タグ名");
        places.push_back({"root_before_attribute", match.capturedStart(2), match.capturedLength(2), {}});
        places.push_back({"inside_root_name", match.capturedStart(1) + 1, 0, tagName});
        places.push_back({"inside_root_attribute_name", match.capturedStart(3) + 1, 0,
                          QStringLiteral("「%1」の属性名").arg(match.captured(1))});
    }
    if (const QRegularExpressionMatch match = leaf.match(text); match.hasMatch()) {
        const qsizetype nameSize = match.capturedLength(1);
        const qsizetype endName = match.capturedEnd() - 1 - nameSize;
        places.push_back({"start_tag_before_close", match.capturedEnd(1), 0, {}});
        places.push_back({"end_tag_before_close", match.capturedEnd() - 1, 0, {}});
        places.push_back({"inside_start_tag_name", match.capturedStart(1) + 1, 0, QStringLiteral("タグ名")});
        places.push_back({"inside_end_tag_name", endName + 1, 0, QStringLiteral("タグ名")});
    }
    if (const QRegularExpressionMatch match = emptyTag.match(text); match.hasMatch()) {
        places.push_back({"empty_tag_before_close", match.capturedEnd(1), 0, {}});
        places.push_back({"inside_empty_tag_name", match.capturedStart(1) + 1, 0, QStringLiteral("タグ名")});
    }
    return fixture;
}

// The text declaring encoding.
QString declaring(QString text, const BlankEncoding &encoding)
{
    static const QRegularExpression declaration(QStringLiteral("encoding=([\"'])[^\"']*\\1"));
    return text.replace(declaration, QStringLiteral("encoding=\"%1\"").arg(QLatin1String(encoding.declared)));
}

// Every run at every place of the first, the middle and the last public file, in every encoding: how many variants
// there were, and how many gave their verdict (counted in tally).
struct BlankTally
{
    int variants = 0;
    int asExpected = 0;
};

void checkBlankVariants(bool allowed, BlankTally &tally)
{
    const QDir folder(grundora::test::publicDataDir(QStringLiteral("boring-xml")));
    QStringList files = grundora::test::xmlFilesIn(folder);
    files = {files.first(), files[files.size() / 2], files.last()};
    for (const QString &file : files) {
        const BlankFixture fixture = blankFixture(folder.filePath(file));
        EXPECT_EQ(fixture.places.size(), 9U) << file.toStdString();
        for (const BlankEncoding &encoding : kBlankEncodings) {
            const QString text = declaring(fixture.text, encoding);
            const qsizetype shift = text.size() - fixture.text.size(); // the places lie after the declaration
            QByteArray baseBytes;
            ASSERT_TRUE(zandrel::encodeXmlText(text, encoding.code, baseBytes));
            TXmlData base;
            ASSERT_TRUE(zandrel::loadXmlFromBytes(baseBytes, base, 0)) << file.toStdString();
            ASSERT_EQ(base.encodingCode, encoding.code);
            for (const BlankPlace &place : fixture.places) {
                if (place.where.isEmpty() != allowed)
                    continue;
                for (const char16_t *run : kBlankRuns) {
                    const QString runText = QString::fromUtf16(run);
                    QString changed = text;
                    changed.replace(place.at + shift, place.replaced, runText);
                    SCOPED_TRACE(file.toStdString() + " " + encoding.label + " " + place.label + " "
                                 + runText.toUtf8().toPercentEncoding().toStdString());
                    QByteArray bytes;
                    ASSERT_TRUE(zandrel::encodeXmlText(changed, encoding.code, bytes));
                    const zandrel::TErrorCapture errors;
                    TXmlData data;
                    const bool loaded = zandrel::loadXmlFromBytes(bytes, data, 0);
                    ++tally.variants;
                    if (allowed) {
                        const QString difference = grundora::test::firstXmlDifference(base.document, data.document);
                        EXPECT_TRUE(loaded);
                        EXPECT_EQ(errors.errors(), QStringList());
                        EXPECT_EQ(difference, QString());
                        tally.asExpected += loaded && errors.errors().isEmpty() && difference.isEmpty() ? 1 : 0;
                    } else {
                        const QStringList expected{grundora::test::nameRefusal(changed, place.at + shift, place.where)};
                        EXPECT_FALSE(loaded);
                        EXPECT_EQ(errors.errors(), expected);
                        tally.asExpected += !loaded && errors.errors() == expected ? 1 : 0;
                    }
                }
            }
        }
    }
}

TEST(XmlBlanksAfterNames, PublicFilesReadWithARunAfterAnElementsNameInEveryEncoding)
{
    BlankTally tally;
    checkBlankVariants(true, tally);
    // Three files, four places (before the root's attribute, before a start tag's, an end tag's and an empty
    // element's close), ten runs, four encodings.
    EXPECT_EQ(tally.variants, 3 * 4 * 10 * 4);
    EXPECT_EQ(tally.asExpected, tally.variants);
}

TEST(XmlBlanksAfterNames, PublicFilesWithARunInsideANameAreRefusedAtItsFirstCharacter)
{
    BlankTally tally;
    checkBlankVariants(false, tally);
    // Inside the root's name and its attribute's, a start tag's, an end tag's and an empty element's name.
    EXPECT_EQ(tally.variants, 3 * 5 * 10 * 4);
    EXPECT_EQ(tally.asExpected, tally.variants);
}

} // namespace

// A writer that puts each attribute on a line of its own, the declaration's, the DOCTYPE's and the root's too: every
// value is found where it stands, the declaration and the DOCTYPE known as such.
TEST(XmlBlanksAfterNames, AttributesOnLinesOfTheirOwnAreFound)
{
    const QDir folder(grundora::test::publicDataDir(QStringLiteral("boring-xml")));
    const QString file = grundora::test::xmlFilesIn(folder).first();
    const BlankFixture fixture = blankFixture(folder.filePath(file));
    for (const char16_t *run : {u"\n", u"\r\n", u"\r", u"\n\t"}) {
        const QString br = QString::fromUtf16(run);
        SCOPED_TRACE(br.toUtf8().toPercentEncoding().toStdString());
        QString text = declaring(fixture.text, kBlankEncodings[0]);
        text.replace(QStringLiteral("<?xml version=\"1.0\" encoding="),
                     QStringLiteral("<?xml%1version=\"1.0\"%1encoding=").arg(br));
        static const QRegularExpression docType(QStringLiteral("(<!DOCTYPE [^\\s>]+) SYSTEM "));
        text.replace(docType, QStringLiteral("\\1%1SYSTEM%1").arg(br));
        text.replace(QStringLiteral("<!DOCTYPE "), QStringLiteral("<!DOCTYPE%1").arg(br));
        static const QRegularExpression rootAttribute(QStringLiteral("(<[^!?/\\s>]+)\\s+(DTD_version=\"[^\"]*\")"));
        text.replace(rootAttribute, QStringLiteral("\\1%1\\2%1x=\"1\"%1").arg(br));
        QByteArray bytes;
        ASSERT_TRUE(zandrel::encodeXmlText(text, TXmlData::Utf8, bytes));
        const zandrel::TErrorCapture errors;
        TXmlData data;
        ASSERT_TRUE(zandrel::loadXmlFromBytes(bytes, data, 0)) << errors.errors().join(u'\n').toStdString();
        EXPECT_EQ(data.encodingCode, TXmlData::Utf8);
        const zandrel::TXmlNode *root = data.GetRootElement();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->attribute.GetValue(u"DTD_version"), QStringLiteral("3.00"));
        EXPECT_EQ(root->attribute.GetValue(u"x"), QStringLiteral("1"));
        ASSERT_FALSE(data.document.children.empty());
        EXPECT_EQ(data.document.children.front()->name, QStringLiteral("xml"));
    }
}
