// A tab, line feed or carriage return inside an element's or an attribute's name, alone or in a run of blanks.
// XML allows them between the parts of a tag, never in a name: in an element's name one cut the name at the tab
// and the file was refused at the end tag without a place, or read with a name it did not state; in an
// attribute's name it was read without a word, the attribute lost. Each is refused where it stands (the first
// of a run), with its code as the file holds it, line and column, as the characters XML forbids are.

#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmlcharacters.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlio.h"
#include "foundation/xml/xmltextcodec.h"

#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <string>

namespace {

using zandrel::TXmlData;

QString breakReason(char16_t character, const QString &where, qsizetype line, qsizetype column)
{
    return QStringLiteral("名前に使えない文字（%1）が%2にあります（%3行目、%4文字目）")
        .arg(zandrel::forbiddenXmlCharacterCode(character), where)
        .arg(line)
        .arg(column);
}

const char16_t kBreaks[] = {u'\t', u'\n', u'\r'};
// Runs of blanks that start with a tab or line break, told at their first character.
const char16_t *const kNameRuns[] = {u"\t", u"\n", u"\r", u"\r\n", u"\t\t\t", u"\n\n", u"\r\r", u"\t\r\n", u"\n "};

TEST(XmlNameBreaks, AreRefusedWhereTheyStandInEveryName)
{
    const char *const head = "<?xml version=\"1.0\" encoding=\"%1\"?>\r\n";
    // "@" stands for the character, from line 2.
    const struct
    {
        const char *label;
        const char *body;
        const char *where;
        int line;
        int column;
    } cases[] = {
        {"start_tag", "<情報>\r\n  <調@査名>日本</調査名>\r\n</情報>\r\n", "タグ名", 3, 5},
        {"start_tag_with_attribute", "<情報>\r\n  <調@査名 種別=\"a\">日本</調査名>\r\n</情報>\r\n", "タグ名", 3, 5},
        {"empty_element", "<情報>\r\n  <調@査名/>\r\n</情報>\r\n", "タグ名", 3, 5},
        {"empty_element_with_attribute", "<情報>\r\n  <調@査名 種別=\"a\"/>\r\n</情報>\r\n", "タグ名", 3, 5},
        {"root_start_tag", "<情@報>\r\n  <調査名>日本</調査名>\r\n</情報>\r\n", "タグ名", 2, 3},
        {"end_tag", "<情報>\r\n  <調査名>日本</調査@名>\r\n</情報>\r\n", "タグ名", 3, 14},
        {"end_tag_of_an_element_with_attribute", "<情報>\r\n  <調査名 種別=\"a\">日本</調@査名>\r\n</情報>\r\n", "タグ名", 3, 20},
        {"attribute_name", "<情報>\r\n  <調査名 種@別=\"a\">日本</調査名>\r\n</情報>\r\n", "「調査名」の属性名", 3, 9},
        {"second_attribute_name", "<情報>\r\n  <調査名 種別=\"a\" 番@号=\"1\">日本</調査名>\r\n</情報>\r\n", "「調査名」の属性名", 3, 16},
        {"attribute_name_of_an_empty_element", "<情報>\r\n  <調査名 種@別=\"a\"/>\r\n</情報>\r\n", "「調査名」の属性名", 3, 9},
        {"attribute_name_on_a_line_of_its_own", "<情報>\r\n  <調査名 種別=\"a\"\r\n    番@号=\"1\">日本</調査名>\r\n</情報>\r\n",
         "「調査名」の属性名", 4, 6},
        {"attribute_name_without_a_value", "<情報>\r\n  <調査名 種@別>日本</調査名>\r\n</情報>\r\n", "「調査名」の属性名", 3, 9},
    };
    const struct
    {
        const char *name;
        int code;
    } encodings[] = {
        {"UTF-8", TXmlData::Utf8},
        {"Shift_JIS", TXmlData::ShiftJis},
        {"UTF-16", TXmlData::Utf16LE},
        {"UTF-16", TXmlData::Utf16BE},
        {"UTF-7", TXmlData::Utf7},
    };
    // The file's own line breaks: a line ends at CR LF, a lone LF or a lone CR alike.
    const char16_t *const lineBreaks[] = {u"\r\n", u"\n", u"\r"};
    for (const auto &encoding : encodings) {
        for (const char16_t *lineBreak : lineBreaks) {
            for (const char16_t *run : kNameRuns) {
                // A UTF-16 or UTF-7 file is decoded whole before it is parsed, every line break made CR LF; the
                // message tells the character the file holds.
                const char16_t told = run[0];
                for (const auto &c : cases) {
                    SCOPED_TRACE(std::string(encoding.name) + " " + std::to_string(encoding.code) + " " + c.label + " "
                                 + QString::fromUtf16(lineBreak).toUtf8().toPercentEncoding().toStdString() + " "
                                 + QString::fromUtf16(run).toUtf8().toPercentEncoding().toStdString());
                    QString text = QString::fromUtf8(head).arg(QLatin1String(encoding.name));
                    text += QString::fromUtf8(c.body);
                    text.replace(QStringLiteral("\r\n"), QString::fromUtf16(lineBreak));
                    text.replace(u'@', QString::fromUtf16(run));
                    QByteArray bytes;
                    ASSERT_TRUE(zandrel::encodeXmlText(text, encoding.code, bytes));
                    const zandrel::TErrorCapture errors;
                    TXmlData data;
                    EXPECT_FALSE(zandrel::loadXmlFromBytes(bytes, data, 0));
                    EXPECT_EQ(errors.errors(),
                              QStringList{breakReason(told, QString::fromUtf8(c.where), c.line, c.column)});
                }
            }
        }
    }
}

// The text parser and the program's own containers, which keep the characters XML forbids, refuse them alike.
TEST(XmlNameBreaks, AreRefusedByTheTextParseAndWhereForbiddenCharactersAreKept)
{
    for (const bool keeps : {false, true}) {
        for (const char16_t *run : kNameRuns) {
            SCOPED_TRACE(std::to_string(keeps) + " "
                         + QString::fromUtf16(run).toUtf8().toPercentEncoding().toStdString());
            const zandrel::TErrorCapture errors;
            TXmlData data;
            data.keepsForbiddenCharacters = keeps;
            const QString text = QStringLiteral("<r>\r\n<a b@c=\"1\"/>\r\n</r>").replace(u'@', QString::fromUtf16(run));
            EXPECT_FALSE(data.Parse(text, TXmlData::Utf8));
            EXPECT_EQ(errors.errors(), QStringList{breakReason(run[0], QStringLiteral("「a」の属性名"), 2, 5)});
        }
    }
}

// Where XML allows them they load: between an element's name and its attributes, around "=", between attributes,
// before the ">" or "/>", in a value, a text, a comment, an instruction or a CDATA section. A line break right after
// an element's name was read as part of the name and refused.
TEST(XmlNameBreaks, LoadWhereXmlAllowsThem)
{
    const char *const texts[] = {
        "<r\t種別=\"a\">x</r\t>",
        "<r@種別=\"a\">x</r@>",
        "<r@@種別@=@\"a\"@@番号=\"1\"@>x</r@@>",
        "<r@>x</r>",
        "<r@@/>",
        "<r 種別=\"a\"@番号=\"1\"@/>",
        "<r 種別@=@\"a\"/>",
        "<r 種別=\"a@b\">c@d</r>",
        "<r><!-- a@b --><?pi a@b?><![CDATA[a@b]]></r>",
        "<r\t/>",
    };
    for (const char16_t character : kBreaks) {
        for (const char *body : texts) {
            const QString text = QString::fromUtf8(body).replace(u'@', QChar(character));
            SCOPED_TRACE(text.toStdString());
            const zandrel::TErrorCapture errors;
            TXmlData data;
            EXPECT_TRUE(data.Parse(text, TXmlData::Utf8));
            EXPECT_TRUE(errors.errors().isEmpty()) << errors.errors().join(u'\n').toStdString();
            ASSERT_NE(data.document.FindChild(u"r"), nullptr);
        }
    }
}

// Each name of a few public files with a tab, line feed or carriage return put after its first character: in
// a start tag, in an end tag and in an attribute's name. Every variant is refused at the character.
TEST(XmlNameBreaks, PublicFilesWithABreakInANameAreRefusedAtIt)
{
    const QDir folder(grundora::test::publicDataDir(QStringLiteral("boring-xml")));
    QStringList files = folder.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    ASSERT_GE(files.size(), 3);
    files = {files.first(), files[files.size() / 2], files.last()};
    const QRegularExpression startTags(QStringLiteral("<([^!?/\\s>][^\\s>/]+)([^>]*)>"));
    const QRegularExpression endTags(QStringLiteral("</([^\\s>]+)>"));
    const QRegularExpression attributeNames(QStringLiteral("\\s([^\\s=\"']{2,})\\s*="));
    constexpr int kPerKind = 10;
    int variants = 0;
    int told = 0;
    for (const QString &file : files) {
        QFile in(folder.filePath(file));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        QByteArray original = in.readAll();
        TXmlData read;
        ASSERT_TRUE(zandrel::loadXmlFromBytes(original, read, 0)) << file.toStdString();
        const int code = read.encodingCode;
        QString text;
        ASSERT_TRUE(zandrel::decodeXmlDocumentText(original, code, text));
        // Where a character goes (after a name's first), and the element whose attribute it is, if any.
        std::vector<std::pair<qsizetype, QString>> places;
        int count = 0;
        for (auto match = startTags.globalMatch(text); match.hasNext() && count < kPerKind; ++count)
            places.emplace_back(match.next().capturedStart(1) + 1, QString());
        count = 0;
        for (auto match = endTags.globalMatch(text); match.hasNext() && count < kPerKind; ++count)
            places.emplace_back(match.next().capturedStart(1) + 1, QString());
        count = 0;
        for (auto tag = startTags.globalMatch(text); tag.hasNext() && count < kPerKind;) {
            const QRegularExpressionMatch element = tag.next();
            auto match = attributeNames.globalMatch(element.captured(2));
            for (; match.hasNext() && count < kPerKind; ++count)
                places.emplace_back(element.capturedStart(2) + match.next().capturedStart(1) + 1, element.captured(1));
        }
        for (const auto &[at, element] : places) {
            for (const char16_t character : kBreaks) {
                SCOPED_TRACE(file.toStdString() + " " + std::to_string(at) + " " + std::to_string(int(character)));
                QString changed = text;
                changed.insert(at, QChar(character));
                QByteArray bytes;
                ASSERT_TRUE(zandrel::encodeXmlText(changed, code, bytes));
                const qsizetype lineStart = text.lastIndexOf(u'\n', at - 1) + 1;
                const QString reason = breakReason(character,
                                                   element.isEmpty() ? QStringLiteral("タグ名")
                                                                     : QStringLiteral("「%1」の属性名").arg(element),
                                                   text.first(at).count(u'\n') + 1, at - lineStart + 1);
                const zandrel::TErrorCapture errors;
                TXmlData data;
                ++variants;
                EXPECT_FALSE(zandrel::loadXmlFromBytes(bytes, data, 0));
                EXPECT_EQ(errors.errors(), QStringList{reason});
                told += errors.errors() == QStringList{reason} ? 1 : 0;
            }
        }
    }
    EXPECT_GE(variants, 150);
    EXPECT_EQ(told, variants);
}

} // namespace
