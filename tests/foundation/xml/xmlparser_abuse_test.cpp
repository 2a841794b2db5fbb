// The abuse set of the XML text parser and writer: every cut of a good text, and a second save of what was read.

#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"

#include "testenvironment.h"
#include "xmltestsupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <vector>

namespace {

using zandrel::TXmlData;

// Every node form the parser knows, quotes that hide ">" and references, Japanese names and texts.
const char *const kGoodText = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                              "<!DOCTYPE ボーリング情報 SYSTEM \"BED0300.DTD\">\r\n"
                              "<ボーリング情報 DTD_version=\"3.00\">\r\n"
                              "  <!-- note 'q' -->\r\n"
                              "  <標題情報 a=\"1>2\" b='\"'>\r\n"
                              "    <調査名>①試験　A &amp; B &lt;2&gt;</調査名>\r\n"
                              "    <空 />\r\n"
                              "    <空2/>\r\n"
                              "    <?pi data?>\r\n"
                              "    <c><![CDATA[x y]]></c>\r\n"
                              "  </標題情報>\r\n"
                              "  blank   runs\t\tshrink\r\n"
                              "</ボーリング情報>\r\n";

// A text that was written from a good document can be cut inside a tag, between tags while the root is open, or
// before the root opens or after it closed: the first fails with the unclosed-tag message (a comment, instruction
// or CDATA section with its own, at its start), the second with the cut-file message, and only the last reads, as
// the beginning of the whole tree.
TEST(XmlParseAbuse, EveryPrefixOfAGoodTextThatCutsTheRootFails)
{
    const QString text = QString::fromUtf8(kGoodText);
    TXmlData whole;
    ASSERT_TRUE(whole.Parse(text, TXmlData::Utf8));
    const std::vector<bool> inside = grundora::test::cutsInsideATag(text);
    const qsizetype rootOpens = text.indexOf(QStringLiteral("<ボーリング情報 "));
    const qsizetype rootCloses = text.indexOf(QStringLiteral("</ボーリング情報>")) + QStringLiteral("</ボーリング情報>").size();
    for (qsizetype length = 0; length <= text.size(); ++length) {
        SCOPED_TRACE(length);
        zandrel::TErrorCapture errors;
        TXmlData data;
        const bool parsed = data.Parse(text.first(length), TXmlData::Utf8);
        if (inside[size_t(length)]) {
            const qsizetype start = text.lastIndexOf(u'<', length - 1);
            const QStringView opened = QStringView(text).sliced(start, length - start);
            QString expected = QStringLiteral("タグが閉じていません");
            if (opened.startsWith(u"<!--"))
                expected = QStringLiteral("コメントが閉じていません") + grundora::test::placeText(text, start);
            else if (opened.startsWith(u"<?"))
                expected = QStringLiteral("処理命令が閉じていません") + grundora::test::placeText(text, start);
            else if (opened.startsWith(u"<![CDATA["))
                expected = QStringLiteral("CDATAセクションが閉じていません") + grundora::test::placeText(text, start);
            EXPECT_FALSE(parsed);
            EXPECT_EQ(errors.errors(), QStringList{expected});
        } else if (length > rootOpens && length < rootCloses) {
            EXPECT_FALSE(parsed);
            ASSERT_EQ(errors.errors().size(), 1);
            EXPECT_TRUE(errors.errors().front().startsWith(QStringLiteral("ファイルが途中で終わっています(")));
        } else {
            EXPECT_TRUE(parsed);
            EXPECT_TRUE(errors.errors().isEmpty());
            EXPECT_EQ(grundora::test::firstPrefixDifference(data.document, whole.document), "");
        }
    }
}

// Entities whose expansion would outgrow the file many times over (each value ten of the one before, a large value
// used again and again) are refused at the reference as too large, not expanded; values nested deeper than any
// document needs as too deep (they were told as too large); the same entities used within bounds read.
TEST(XmlParseAbuse, EntityExpansionBombsAreRefused)
{
    QString laughs = QStringLiteral("<!ENTITY l0 \"lol\">");
    for (int level = 1; level <= 9; ++level)
        laughs += QStringLiteral("<!ENTITY l%1 \"%2\">").arg(level).arg(QStringLiteral("&l%1;").arg(level - 1).repeated(10));
    QString chain;
    for (int level = 0; level < 40; ++level)
        chain += QStringLiteral("<!ENTITY c%1 \"&c%2;\">").arg(level).arg(level + 1);
    chain += QStringLiteral("<!ENTITY c40 \"x\">");
    const QString large = QStringLiteral("<!ENTITY big \"%1\">").arg(QString(100'000, u'x'));
    const struct
    {
        const char *label;
        QString subset;
        QString text;
        const char *reference;
        QString fault;
    } bombs[] = {
        {"ten_times_each_level", laughs, QStringLiteral("&l9;"), "l9", QStringLiteral("の展開が大きすぎます")},
        {"ten_times_each_level_in_an_attribute", laughs, QStringLiteral("<a b='&l8;'/>"), "l8",
         QStringLiteral("の展開が大きすぎます")},
        {"large_value_used_again_and_again", large, QStringLiteral("&big;").repeated(100), "big",
         QStringLiteral("の展開が大きすぎます")},
        {"nested_too_deep", chain, QStringLiteral("&c0;"), "c0", QStringLiteral("の入れ子が深すぎます")},
        {"nested_too_deep_in_an_attribute", chain, QStringLiteral("<a b='&c0;'/>"), "c0",
         QStringLiteral("の入れ子が深すぎます")},
    };
    for (const auto &bomb : bombs) {
        SCOPED_TRACE(bomb.label);
        const QString text = QStringLiteral("<!DOCTYPE r [%1]>\n<r>%2</r>").arg(bomb.subset, bomb.text);
        zandrel::TErrorCapture errors;
        TXmlData data;
        EXPECT_FALSE(data.Parse(text, TXmlData::Utf8));
        ASSERT_EQ(errors.errors().size(), 1);
        EXPECT_TRUE(errors.errors().front().startsWith(
            QStringLiteral("実体参照（&%1;）%2（2行目、").arg(QLatin1String(bomb.reference), bomb.fault)))
            << errors.errors().front().toStdString();
    }
    const QString withinBounds = QStringLiteral("<!DOCTYPE r [%1%2%3]>\n<r>&l4;&big;&big;&c20;</r>").arg(laughs, large, chain);
    zandrel::TErrorCapture errors;
    TXmlData data;
    ASSERT_TRUE(data.Parse(withinBounds, TXmlData::Utf8));
    EXPECT_EQ(data.document.FindChild(u"r")->text, QStringLiteral("lol").repeated(10'000) + QString(200'000, u'x') + u'x');
}

// Writes what text parses to, parses the writing and writes again: both writings and both trees must agree.
void expectStableSecondSave(const QString &text)
{
    zandrel::TErrorCapture errors;
    TXmlData read;
    ASSERT_TRUE(read.Parse(text, TXmlData::Utf8)) << errors.errors().join(u'\n').toStdString();
    QString first;
    read.ToText(first, QStringLiteral("  "), true);
    TXmlData again;
    ASSERT_TRUE(again.Parse(first, TXmlData::Utf8)) << errors.errors().join(u'\n').toStdString();
    EXPECT_EQ(grundora::test::firstXmlDifference(again.document, read.document), "");
    QString second;
    again.ToText(second, QStringLiteral("  "), true);
    EXPECT_EQ(second, first);
}

TEST(XmlParseAbuse, ASecondSaveGivesTheSameText)
{
    expectStableSecondSave(QString::fromUtf8(kGoodText));
    expectStableSecondSave(QStringLiteral("<?pi?><r><?q?></r>"));
}

// The real files that declare UTF-8 can be read as text directly; the others need the file loader's decoding.
TEST(XmlParseAbuse, ASecondSaveOfARealUtf8FileGivesTheSameText)
{
    const QDir folder(grundora::test::publicDataDir(QStringLiteral("boring-xml"), "GRUNDORA_TEST_XML_DIR"));
    int utf8Files = 0;
    for (const QString &name : grundora::test::xmlFilesIn(folder)) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = file.readAll();
        if (!bytes.first(qMin(bytes.size(), qsizetype(100))).toLower().contains("encoding=\"utf-8\""))
            continue;
        SCOPED_TRACE(name.toStdString());
        ++utf8Files;
        expectStableSecondSave(QString::fromUtf8(bytes));
    }
    // The project's folder holds some; another may hold none.
    if (qEnvironmentVariableIsEmpty("GRUNDORA_TEST_XML_DIR")) {
        EXPECT_GT(utf8Files, 0) << "no UTF-8 file in " << folder.path().toStdString();
    } else if (utf8Files == 0) {
        GTEST_SKIP() << "no UTF-8 file in " << folder.path().toStdString();
    }
}

} // namespace
