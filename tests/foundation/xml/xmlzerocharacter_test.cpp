// U+0000 is no character of XML. Read as a name or a text it reached the tree, and messages that quote names; it is
// refused where it stands, with its line and column, whatever the file's encoding.

#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlio.h"
#include "foundation/xml/xmltextcodec.h"
#include "platform/failurereasons.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

namespace {

using zandrel::TXmlData;

const QString kParseFailure = QStringLiteral("XMLファイルの解析に失敗しました");

// "@" in text becomes U+0000.
QString withZero(const char *text)
{
    return QString::fromUtf8(text).replace(u'@', QChar(0));
}

QString zeroReason(const char *where, int line, int column)
{
    return QStringLiteral("XMLで使えない文字（U+0000）が%1にあります（%2行目、%3文字目）")
        .arg(QString::fromUtf8(where))
        .arg(line)
        .arg(column);
}

TEST(XmlZeroCharacter, IsRefusedWhereItStandsInEveryEncoding)
{
    const char *const head = "<?xml version=\"1.0\" encoding=\"%1\"?>\r\n";
    const struct
    {
        const char *label;
        const char *body; // after the declaration, from line 2
        QString reason;
    } cases[] = {
        {"element_name", "<情報>\r\n  <調@査名>日本</調@査名>\r\n</情報>\r\n", zeroReason("タグ名", 3, 5)},
        {"empty_element_name", "<情報>\r\n  <調@査名/>\r\n</情報>\r\n", zeroReason("タグ名", 3, 5)},
        {"end_tag_name", "<情報>\r\n  <調査名>日本</調査@名>\r\n</情報>\r\n", zeroReason("タグ名", 3, 14)},
        {"text", "<情報>\r\n  <調査名>日本@語</調査名>\r\n</情報>\r\n", zeroReason("「調査名」の文字列", 3, 10)},
        {"text_alone", "<情報>\r\n  <調査名>@</調査名>\r\n</情報>\r\n", zeroReason("「調査名」の文字列", 3, 8)},
        {"blanks_between_tags", "<情報>\r\n @ <調査名>日本</調査名>\r\n</情報>\r\n", zeroReason("「情報」の文字列", 3, 2)},
        {"attribute", "<情報>\r\n  <調査名 種別=\"a@\">日本</調査名>\r\n</情報>\r\n", zeroReason("「調査名」の属性", 3, 13)},
        {"before_the_root", "@<情報>\r\n</情報>\r\n", zeroReason("要素の外の文字列", 2, 1)},
    };
    const struct
    {
        const char *name;
        int code;
    } encodings[] = {
        {"UTF-8", TXmlData::Utf8},
        {"Shift_JIS", TXmlData::ShiftJis},
        {"UTF-16", TXmlData::Utf16LE},
        {"UTF-16BE", TXmlData::Utf16BE},
    };
    for (const auto &encoding : encodings) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(encoding.name) + " " + c.label);
            const QString text = QString::fromUtf8(head).arg(QLatin1String(encoding.name)) + withZero(c.body);
            QByteArray bytes;
            ASSERT_TRUE(zandrel::encodeXmlText(text, encoding.code, bytes));
            const platform::MessageRecorder messages;
            const zandrel::TErrorCapture errors;
            const platform::TFailureReasons reasons;
            TXmlData data;
            EXPECT_FALSE(zandrel::loadXmlFromBytes(bytes, data, 0));
            EXPECT_EQ(errors.errors(), QStringList{c.reason});
            EXPECT_EQ(messages.messages(), QStringList{kParseFailure});
            EXPECT_EQ(reasons.texts(), QStringList{c.reason});
        }
    }
}

// What follows the root's end tag is dropped unread, zero bytes of a padded file among it; a file whose markup
// holds none loads as before.
TEST(XmlZeroCharacter, ZerosAfterTheRootAreDroppedAsTheRestIs)
{
    QByteArray bytes = QStringLiteral("<情報><調査名 種別=\"a\">日本</調査名></情報>\r\n").toUtf8() + QByteArray(16, '\0');
    const zandrel::TErrorCapture errors;
    TXmlData data;
    ASSERT_TRUE(zandrel::loadXmlFromBytes(bytes, data, 0));
    EXPECT_TRUE(errors.errors().isEmpty());
    zandrel::TXmlNode *root = data.document.FindChild(u"情報");
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->FindChild(u"調査名"), nullptr);
    EXPECT_EQ(root->FindChild(u"調査名")->text, QStringLiteral("日本"));
}

// A name the parser quotes into its message shows a control character by its code.
TEST(XmlZeroCharacter, AQuotedNameShowsAControlCharacterByItsCode)
{
    const zandrel::TErrorCapture errors;
    TXmlData data;
    EXPECT_FALSE(data.Parse(QStringLiteral("<a\x01>x</a\x02>"), TXmlData::Utf8));
    EXPECT_EQ(errors.errors(), QStringList{QStringLiteral("終了タグが一致しません(a[U+0002])")});
}

} // namespace
