// U+0000 is no character of XML, nor are the other control characters but tab, line feed and carriage return,
// U+FFFE, U+FFFF and a lone surrogate. Read as a name or a text they reached the tree, and messages that quote
// names; they are refused where they stand, with their code, line and column, whatever the file's encoding. The
// program's own containers keep them, and a document holding one is not saved as XML.

#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlcharacters.h"
#include "foundation/xml/xmlio.h"
#include "foundation/xml/xmltextcodec.h"
#include "platform/failurereasons.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <vector>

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

// A name the parser quotes into its message shows a control character by its code (where such names are kept: else
// the first is refused).
TEST(XmlZeroCharacter, AQuotedNameShowsAControlCharacterByItsCode)
{
    const zandrel::TErrorCapture errors;
    TXmlData data;
    data.keepsForbiddenCharacters = true;
    EXPECT_FALSE(data.Parse(QStringLiteral("<a\x01>x</a\x02>"), TXmlData::Utf8));
    EXPECT_EQ(errors.errors(), QStringList{QStringLiteral("終了タグが一致しません(a[U+0002])")});
}

// "@" in text becomes the character.
QString withCharacter(const char *text, char16_t character)
{
    return QString::fromUtf8(text).replace(u'@', QChar(character));
}

QString characterReason(char16_t character, const char *where, int line, int column)
{
    return QStringLiteral("XMLで使えない文字（%1）が%2にあります（%3行目、%4文字目）")
        .arg(zandrel::forbiddenXmlCharacterCode(character), QString::fromUtf8(where))
        .arg(line)
        .arg(column);
}

// Every other character XML forbids is refused as U+0000 is, in each encoding that can carry it: the controls in
// all, U+FFFE and U+FFFF in UTF-8 and UTF-16, a lone surrogate in UTF-16.
TEST(XmlForbiddenCharacters, AreRefusedWhereTheyStandWithTheirCode)
{
    const char *const head = "<?xml version=\"1.0\" encoding=\"%1\"?>\r\n";
    const struct
    {
        const char *label;
        const char *body; // after the declaration, from line 2
        const char *where;
        int line;
        int column;
    } cases[] = {
        {"element_name", "<情報>\r\n  <調@査名>日本</調@査名>\r\n</情報>\r\n", "タグ名", 3, 5},
        {"empty_element_name", "<情報>\r\n  <調@査名/>\r\n</情報>\r\n", "タグ名", 3, 5},
        {"element_name_with_attribute", "<情報>\r\n  <調査名@ 種別=\"a\">日本</調査名>\r\n</情報>\r\n", "タグ名", 3, 7},
        {"end_tag_name", "<情報>\r\n  <調査名>日本</調査@名>\r\n</情報>\r\n", "タグ名", 3, 14},
        {"text", "<情報>\r\n  <調査名>日本@語</調査名>\r\n</情報>\r\n", "「調査名」の文字列", 3, 10},
        {"text_alone", "<情報>\r\n  <調査名>@</調査名>\r\n</情報>\r\n", "「調査名」の文字列", 3, 8},
        {"text_start", "<情報>\r\n  <調査名>@日本</調査名>\r\n</情報>\r\n", "「調査名」の文字列", 3, 8},
        {"text_end", "<情報>\r\n  <調査名>日本@ </調査名>\r\n</情報>\r\n", "「調査名」の文字列", 3, 10},
        {"text_with_reference", "<情報>\r\n  <調査名>a&amp;b@</調査名>\r\n</情報>\r\n", "「調査名」の文字列", 3, 15},
        {"blanks_between_tags", "<情報>\r\n @ <調査名>日本</調査名>\r\n</情報>\r\n", "「情報」の文字列", 3, 2},
        {"blanks_after_the_same_blanks", "<情報>\r\n  <a>1</a>\r\n  <b>2</b>\r\n @<c>3</c>\r\n</情報>\r\n", "「情報」の文字列", 5, 2},
        {"long_blanks", "<情報>\r\n                    \t\t\t\t@<調査名>日本</調査名>\r\n</情報>\r\n", "「情報」の文字列", 3, 25},
        {"blanks_after_a_text", "<情報>\r\n  <調査名>日本 \t @\t </調査名>\r\n</情報>\r\n", "「調査名」の文字列", 3, 13},
        {"attribute_value", "<情報>\r\n  <調査名 種別=\"a@\">日本</調査名>\r\n</情報>\r\n", "「調査名」の属性", 3, 13},
        {"attribute_name", "<情報>\r\n  <調査名 種@別=\"a\">日本</調査名>\r\n</情報>\r\n", "「調査名」の属性", 3, 9},
        {"attribute_edge", "<情報>\r\n  <調査名 種別=\"a\" @>日本</調査名>\r\n</情報>\r\n", "「調査名」の属性", 3, 15},
        {"before_the_root", "@<情報>\r\n</情報>\r\n", "要素の外の文字列", 2, 1},
    };
    const struct
    {
        const char *name;
        int code;
        std::vector<char16_t> characters;
    } encodings[] = {
        {"UTF-8", TXmlData::Utf8, {0x01, 0x08, 0x0B, 0x0C, 0x0E, 0x1F, 0xFFFE, 0xFFFF}},
        {"Shift_JIS", TXmlData::ShiftJis, {0x01, 0x08, 0x0B, 0x0C, 0x0E, 0x1F}},
        {"UTF-16", TXmlData::Utf16LE, {0x01, 0x0B, 0x1F, 0xFFFE, 0xFFFF, 0xD800, 0xDBFF, 0xDC00, 0xDFFF}},
        {"UTF-16BE", TXmlData::Utf16BE, {0x01, 0x1F, 0xFFFF, 0xDFFF}},
    };
    for (const auto &encoding : encodings) {
        for (const char16_t character : encoding.characters) {
            for (const auto &c : cases) {
                SCOPED_TRACE(std::string(encoding.name) + " " + c.label + " "
                             + zandrel::forbiddenXmlCharacterCode(character).toStdString());
                const QString text =
                    QString::fromUtf8(head).arg(QLatin1String(encoding.name)) + withCharacter(c.body, character);
                QByteArray bytes;
                ASSERT_TRUE(zandrel::encodeXmlText(text, encoding.code, bytes));
                const QString reason = characterReason(character, c.where, c.line, c.column);
                const platform::MessageRecorder messages;
                const zandrel::TErrorCapture errors;
                const platform::TFailureReasons reasons;
                TXmlData data;
                EXPECT_FALSE(zandrel::loadXmlFromBytes(bytes, data, 0));
                EXPECT_EQ(errors.errors(), QStringList{reason});
                EXPECT_EQ(messages.messages(), QStringList{kParseFailure});
                EXPECT_EQ(reasons.texts(), QStringList{reason});
            }
        }
    }
    // What XML allows around them still loads: the three blanks, a surrogate pair, U+FFFD, and a forbidden
    // character in a comment or after the root, which nothing keeps.
    const QString allowed = QStringLiteral(
        "<情報>\t\r\n <a b=\"\t1\">x\ty\r\nz</a><!-- \x01 --><c>\U0002000B\uFFFD\uFFFC</c></情報>\x02");
    for (const int code : {TXmlData::Utf8, TXmlData::Utf16LE}) {
        SCOPED_TRACE(code);
        QByteArray bytes;
        ASSERT_TRUE(zandrel::encodeXmlText(allowed, code, bytes));
        const zandrel::TErrorCapture errors;
        TXmlData data;
        ASSERT_TRUE(zandrel::loadXmlFromBytes(bytes, data, code));
        EXPECT_TRUE(errors.errors().isEmpty());
        zandrel::TXmlNode *root = data.document.FindChild(u"情報");
        ASSERT_NE(root, nullptr);
        ASSERT_NE(root->FindChild(u"c"), nullptr);
        EXPECT_EQ(root->FindChild(u"c")->text, QStringLiteral("\U0002000B\uFFFD\uFFFC"));
    }
}

// Control characters that open the text, with nothing before them (a fuzzer's find: the trim of the blanks after
// them ran off the start of the text). Where the document keeps them, they are still text before the root.
TEST(XmlForbiddenCharacters, AtTheVeryStartOfTheText)
{
    const QString text = QStringLiteral("\x01\x03\x02<a>1</a>");
    {
        const zandrel::TErrorCapture errors;
        TXmlData data;
        EXPECT_FALSE(data.Parse(text, TXmlData::Utf8));
        EXPECT_EQ(errors.errors(), QStringList{characterReason(0x01, "要素の外の文字列", 1, 1)});
    }
    const zandrel::TErrorCapture errors;
    TXmlData kept;
    kept.keepsForbiddenCharacters = true;
    EXPECT_FALSE(kept.Parse(text, TXmlData::Utf8));
    EXPECT_EQ(errors.errors(), QStringList{QStringLiteral("ルート要素の前に文字列があります（1行目、1文字目）")});
}

// The program's own containers keep every character as saved, at the ends of a text too, where blanks are trimmed.
TEST(XmlForbiddenCharacters, AreKeptWhereTheDocumentKeepsThem)
{
    for (const char16_t character : {char16_t(0x01), char16_t(0x1F), char16_t(0xFFFE), char16_t(0xD800)}) {
        SCOPED_TRACE(int(character));
        const QString value = QString(QChar(character)) + QStringLiteral("値") + QChar(character);
        const QString name = QStringLiteral("名") + QChar(character);
        const QString attribute = QStringLiteral("a=\"") + QChar(character) + QStringLiteral("\"");
        TXmlData saved;
        saved.keepsForbiddenCharacters = true;
        zandrel::TXmlNode *node = saved.document.AddChild(name, value);
        node->attribute.rawText = attribute;
        QByteArray bytes;
        ASSERT_TRUE(zandrel::saveXmlToBytes(bytes, saved, TXmlData::Utf16LE, true));
        TXmlData read;
        read.keepsForbiddenCharacters = true;
        ASSERT_TRUE(zandrel::loadXmlFromBytes(bytes, read, TXmlData::Utf16LE));
        ASSERT_NE(read.document.FindChild(name), nullptr);
        EXPECT_EQ(read.document.FindChild(name)->text, value);
        EXPECT_EQ(read.document.FindChild(name)->attribute.rawText, attribute);
    }
}

// A document holding one is not saved as XML: the save names the first element that holds it and the character.
TEST(XmlForbiddenCharacters, ADocumentHoldingOneIsNotSaved)
{
    const struct
    {
        const char *label;
        char16_t character;
        bool inName;
        bool inAttribute;
    } cases[] = {
        {"text_control", 0x01, false, false},    {"text_unit_separator", 0x1F, false, false},
        {"text_noncharacter", 0xFFFE, false, false}, {"text_lone_surrogate", 0xDC00, false, false},
        {"attribute", 0x0B, false, true},        {"name", 0x0C, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        TXmlData document;
        zandrel::TXmlNode *root = document.document.AddChild(QStringLiteral("情報"));
        root->AddChild(QStringLiteral("番号"), QStringLiteral("1"));
        const QString name = c.inName ? QStringLiteral("調査") + QChar(c.character) : QStringLiteral("調査名");
        zandrel::TXmlNode *node = root->AddChild(name, c.inName || c.inAttribute ? QStringLiteral("日本")
                                                                                  : QStringLiteral("日") + QChar(c.character));
        if (c.inAttribute)
            node->attribute.rawText = QStringLiteral("a=\"") + QChar(c.character) + QStringLiteral("\"");
        for (const int code : {TXmlData::Utf8, TXmlData::ShiftJis}) {
            const platform::TFailureReasons reasons;
            QByteArray bytes;
            EXPECT_FALSE(zandrel::saveXmlToBytes(bytes, document, code, true));
            const QString shownName = c.inName ? QStringLiteral("調査[%1]").arg(zandrel::forbiddenXmlCharacterCode(c.character)) : name;
            EXPECT_EQ(reasons.texts(), QStringList{QStringLiteral("「%1」にXMLで使えない文字（%2）があるため、書き出せません")
                                                       .arg(shownName, zandrel::forbiddenXmlCharacterCode(c.character))});
        }
    }
}

} // namespace

// The program's own containers give back every text as saved: the parse trims the blanks at a text's ends, folds a
// blank after a blank and makes a carriage return a line feed, so the save writes those as references; a control
// character at the start of a text that also holds a reference or a run of blanks was once trimmed on its way. So do
// attribute values: one ending in a backslash once hid the attributes after it.
TEST(XmlForbiddenCharacters, OurContainersGiveBackEveryTextAsSaved)
{
    const std::vector<QString> values{
        QStringLiteral("\x01" "a&b"),
        QStringLiteral("\x01" "a  b"),
        QStringLiteral("a&b\x02"),
        QStringLiteral("\x03 \t x  "),
        QStringLiteral("  前後の空白  "),
        QStringLiteral("a \t\t b"),
        QStringLiteral("\tタブ\t"),
        QStringLiteral("一行目\r\n二行目\r三行目\n"),
        QStringLiteral("\n\r\n"),
        QStringLiteral(" "),
        QStringLiteral("&amp; &#32;"),
        QStringLiteral("C:\\"),
        QStringLiteral("\\\"\\"),
    };
    for (const int code : {TXmlData::Utf16LE, TXmlData::Utf8}) {
        for (const QString &value : values) {
            SCOPED_TRACE(value.toUtf8().toPercentEncoding().toStdString() + " " + std::to_string(code));
            TXmlData saved;
            saved.keepsForbiddenCharacters = true;
            zandrel::TXmlNode *savedRoot = saved.document.AddChild(QStringLiteral("root"));
            savedRoot->AddChild(QStringLiteral("v"), value);
            savedRoot->attribute.SetValue(u"a", value);
            savedRoot->attribute.SetValue(u"b", value);
            QByteArray bytes;
            ASSERT_TRUE(zandrel::saveXmlToBytes(bytes, saved, code, true));
            TXmlData read;
            read.keepsForbiddenCharacters = true;
            ASSERT_TRUE(zandrel::loadXmlFromBytes(bytes, read, code));
            zandrel::TXmlNode *root = read.document.FindChild(u"root");
            ASSERT_NE(root, nullptr);
            ASSERT_NE(root->FindChild(u"v"), nullptr);
            EXPECT_EQ(root->FindChild(u"v")->text, value);
            EXPECT_EQ(root->attribute.GetValue(u"a"), value);
            EXPECT_EQ(root->attribute.GetValue(u"b"), value);
        }
    }
}

// A file for other readers keeps its usual form: the blanks of a text are written as they are.
TEST(XmlForbiddenCharacters, AFileForOtherReadersWritesBlanksAsTheyAre)
{
    TXmlData saved;
    saved.document.AddChild(QStringLiteral("v"), QStringLiteral(" a  b "));
    QByteArray bytes;
    ASSERT_TRUE(zandrel::saveXmlToBytes(bytes, saved, TXmlData::Utf8, true));
    EXPECT_TRUE(bytes.contains("<v> a  b </v>")) << bytes.toStdString();
}

// The scan passes a text or an attribute text a word at a time: a forbidden character is found at every place in a
// word and across two (U+FFFF is EF BF BF in UTF-8), and the characters beside it that XML allows (the full-width
// forms U+FF08 and U+FFE5, EF BF A5 in UTF-8; U+FFFD; a surrogate pair) are kept.
TEST(XmlForbiddenCharacters, AreFoundAtEveryPlaceOfAWord)
{
    const QString allowed = QStringLiteral("（\uFFE5\uFFFD\U00020B9F");
    for (const int code : {TXmlData::Utf8, TXmlData::Utf16LE}) {
        for (const char16_t character : {char16_t(0x01), char16_t(0xFFFE), char16_t(0xFFFF), char16_t(0xDC00)}) {
            if (code == TXmlData::Utf8 && character == 0xDC00)
                continue; // UTF-8 has no lone surrogate
            for (int place = 0; place < 12; ++place) {
                for (const bool inAttribute : {false, true}) {
                    SCOPED_TRACE(std::to_string(code) + " " + std::to_string(int(character)) + " "
                                 + std::to_string(place) + (inAttribute ? " attribute" : " text"));
                    const QString value = QString(place, QLatin1Char('a')) + QChar(character) + allowed;
                    const QString text = inAttribute ? QStringLiteral("<r v=\"%1\">x</r>").arg(value)
                                                     : QStringLiteral("<r>%1</r>").arg(value);
                    QByteArray bytes;
                    ASSERT_TRUE(zandrel::encodeXmlText(text, code, bytes));
                    const int column = 1 + (inAttribute ? 6 : 3) + place;
                    const char *where = inAttribute ? "「r」の属性" : "「r」の文字列";
                    {
                        const zandrel::TErrorCapture errors;
                        TXmlData refused;
                        EXPECT_FALSE(zandrel::loadXmlFromBytes(bytes, refused, code));
                        EXPECT_EQ(errors.errors(), QStringList{characterReason(character, where, 1, column)});
                    }
                    TXmlData kept;
                    kept.keepsForbiddenCharacters = true;
                    ASSERT_TRUE(zandrel::loadXmlFromBytes(bytes, kept, code));
                    zandrel::TXmlNode *root = kept.document.FindChild(u"r");
                    ASSERT_NE(root, nullptr);
                    EXPECT_EQ(inAttribute ? root->attribute.rawText : root->text,
                              inAttribute ? QStringLiteral("v=\"%1\"").arg(value) : value);
                }
            }
            TXmlData plain;
            QByteArray bytes;
            ASSERT_TRUE(zandrel::encodeXmlText(QStringLiteral("<r>ab%1</r>").arg(allowed), code, bytes));
            EXPECT_TRUE(zandrel::loadXmlFromBytes(bytes, plain, code));
        }
    }
}
