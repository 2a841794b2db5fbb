// What the loader says about bytes it could not take over: the reason a file was refused, and a warning with the
// element and byte position for every stretch that became U+FFFD; the saver's warning before it writes one back.

#include "foundation/xml/xmlloadreasons.h"

#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlencodingdetection.h"
#include "foundation/xml/xmlio.h"
#include "foundation/xml/xmltextcodec.h"
#include "platform/failurereasons.h"
#include "platform/messages.h"
#include "testenvironment.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using zandrel::TXmlData;
using zandrel::TXmlNode;

const QString kReasonParseFailed = QStringLiteral("XMLファイルの解析に失敗しました");

QByteArray shiftJis(const QString &text)
{
    QByteArray bytes;
    EXPECT_TRUE(zandrel::encodeXmlText(text, TXmlData::ShiftJis, bytes));
    return bytes;
}

// Every refusal carries its reason; the parser's own box comes only where the bytes reached it.
TEST(XmlLoadReasons, RefusedBytesSayWhy)
{
    const QByteArray cutUtf8 = QByteArray("\xEF\xBB\xBF<a>") + QStringLiteral("あい").toUtf8().chopped(1);
    const struct
    {
        const char *label;
        QByteArray bytes;
        int code;
        QString reason;
        bool parserBox;
    } cases[] = {
        {"empty", {}, 0, QStringLiteral("ファイルが空です"), false},
        {"blanks", QByteArray(200, ' '), 0, QStringLiteral("空白だけのファイルで、XMLの要素がありません"), false},
        {"line_breaks_and_tabs", "\r\n\t \r\n", 0, QStringLiteral("空白だけのファイルで、XMLの要素がありません"), false},
        {"binary", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), 0,
         QStringLiteral("テキストではないデータです。文字コードを判別できません"), false},
        {"plain_text", "Soil test results, 2021\r\n", 0,
         QStringLiteral("XMLではないテキストです。先頭に「<」も文字コードの印もなく、文字コードを判別できません"), false},
        {"utf8_cut_inside_a_character", cutUtf8, 0,
         QStringLiteral("UTF-8の文字の途中でファイルが終わっています（10バイト目から）"), true},
        {"utf8_stray_byte", "\xEF\xBB\xBF<a>\xFF</a>", 0, QStringLiteral("UTF-8として読めないバイトがあります（7バイト目: FF）"),
         true},
        {"utf16_single_byte", "<", TXmlData::Utf16LE, QStringLiteral("UTF-16のファイルなのに1バイトしかありません"), true},
        {"utf16_mark_and_a_single_byte", "\xFF\xFE<", 0, QStringLiteral("UTF-16のファイルなのに1バイトしかありません"), true},
        {"lone_less_than", "<", 0, QStringLiteral("1バイトだけのファイルで、XMLの要素がありません"), false},
        {"lone_letter", "a", 0, QStringLiteral("1バイトだけのファイルで、XMLの要素がありません"), false},
        {"lone_control_byte", "\x01", 0, QStringLiteral("1バイトだけのファイルで、XMLの要素がありません"), false},
        {"one_blank", " ", 0, QStringLiteral("空白だけのファイルで、XMLの要素がありません"), false},
        {"one_line_break", "\n", 0, QStringLiteral("空白だけのファイルで、XMLの要素がありません"), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const platform::MessageRecorder messages;
        const zandrel::TErrorCapture errors;
        const platform::TFailureReasons reasons;
        QByteArray bytes = c.bytes;
        TXmlData data;
        EXPECT_FALSE(zandrel::loadXmlFromBytes(bytes, data, c.code));
        EXPECT_EQ(reasons.texts(), QStringList{c.reason});
        EXPECT_EQ(messages.messages(), c.parserBox ? QStringList{kReasonParseFailed} : QStringList{});
    }
}

QByteArray utf16(const QString &text, bool bigEndian)
{
    QByteArray bytes;
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        bytes.append(bigEndian ? high : low).append(bigEndian ? low : high);
    }
    return bytes;
}

// Without a byte-order mark the detection starts a file only on "<" or a space. A UTF-16 file that starts with a
// line break or a tab was told it was no text, and a file of single bytes starting so that it was no XML; each
// is told its first character. A file that starts with a space and a line break before its root is told the byte
// that stopped the detection, as one without them.
TEST(XmlLoadReasons, AFileNotStartingOnALessThanOrASpaceIsToldItsFirstCharacter)
{
    const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-16\"?>\r\n<情報>日本</情報>\r\n");
    const QString undeclared = QStringLiteral("<情報>日本</情報>\r\n");
    const auto utf16Reason = [](const char *name, const char *character, const char *bytes) {
        return QStringLiteral("バイト順マークのない%1のファイルで、先頭の文字が%2のため、文字コードを判別できません。"
                              "マークのない%1は「<」か空白から始まるものだけを読めます（1バイト目: %3）")
            .arg(QString::fromUtf8(name), QString::fromUtf8(character), QString::fromUtf8(bytes));
    };
    const auto singleByteReason = [](const char *character, const char *bytes) {
        return QStringLiteral("ファイルの先頭が%1のため、文字コードを判別できません。"
                              "バイト順マークのないファイルは「<」か空白から始まるものだけを読めます（1バイト目: %2）")
            .arg(QString::fromUtf8(character), QString::fromUtf8(bytes));
    };
    const struct
    {
        const char *label;
        QByteArray bytes;
        QString reason;
    } cases[] = {
        {"utf16le_line_feed", utf16(u'\n' + xml, false), utf16Reason("UTF-16", "改行", "0A 00")},
        {"utf16le_cr_lf", utf16(QStringLiteral("\r\n") + xml, false), utf16Reason("UTF-16", "改行", "0D 00")},
        {"utf16le_tab", utf16(u'\t' + xml, false), utf16Reason("UTF-16", "タブ", "09 00")},
        {"utf16le_line_feed_undeclared", utf16(u'\n' + undeclared, false), utf16Reason("UTF-16", "改行", "0A 00")},
        {"utf16le_letter", utf16(QStringLiteral("a") + xml, false), utf16Reason("UTF-16", "「a」", "61 00")},
        {"utf16be_line_feed", utf16(u'\n' + xml, true), utf16Reason("UTF-16BE", "改行", "00 0A")},
        {"utf16be_cr_lf_undeclared", utf16(QStringLiteral("\r\n") + undeclared, true),
         utf16Reason("UTF-16BE", "改行", "00 0D")},
        {"utf16be_tab", utf16(u'\t' + xml, true), utf16Reason("UTF-16BE", "タブ", "00 09")},
        // 30 00 reads as "0" in UTF-16LE too; the markup's units tell.
        {"utf16be_ideographic_space", utf16(u'\u3000' + xml, true), utf16Reason("UTF-16BE", "「\u3000」", "30 00")},
        {"utf16le_odd_length", utf16(u'\n' + xml, false) + "x", utf16Reason("UTF-16", "改行", "0A 00")},
        {"single_bytes_line_feed", "\n<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>", singleByteReason("改行", "0A")},
        {"single_bytes_tab_and_blanks", "\t \r\n<a/>", singleByteReason("タブ", "09")},
        {"utf32be", QByteArray("\0\0\0<\0\0\0a\0\0\0/\0\0\0>", 16),
         QStringLiteral("UTF-32のファイルのようです。UTF-32は読めません（1バイト目: 00 00 00 3C）")},
        {"utf32be_with_its_mark", QByteArray("\0\0\xFE\xFF\0\0\0<\0\0\0a", 12),
         QStringLiteral("UTF-32のファイルのようです。UTF-32は読めません（1バイト目: 00 00 FE FF）")},
        {"jis_text_first", "\x1B$B$\"\x1B(B<a/>",
         QStringLiteral("ISO-2022-JPの文字で始まるファイルで、文字コードを判別できません。"
                        "バイト順マークのないファイルは「<」か空白から始まるものだけを読めます（1バイト目: 1B 24 42）")},
        {"space_and_line_feed_then_a_stray_byte", " \n<a>\x80</a>",
         QStringLiteral("UTF-8として読めないバイトがあります（6バイト目: 80）")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const platform::MessageRecorder messages;
        const zandrel::TErrorCapture errors;
        const platform::TFailureReasons reasons;
        QByteArray bytes = c.bytes;
        TXmlData data;
        EXPECT_FALSE(zandrel::loadXmlFromBytes(bytes, data, 0));
        EXPECT_EQ(reasons.texts(), QStringList{c.reason});
        EXPECT_TRUE(messages.messages().isEmpty());
    }
}

QByteArray utf32(const QString &text, bool bigEndian, bool mark)
{
    QByteArray bytes;
    const QList<uint> characters = (mark ? QString(QChar::ByteOrderMark) + text : text).toUcs4();
    for (const uint c : characters) {
        const char units[] = {char(c >> 24), char(c >> 16 & 0xFF), char(c >> 8 & 0xFF), char(c & 0xFF)};
        for (int k = 0; k < 4; ++k)
            bytes.append(units[bigEndian ? k : 3 - k]);
    }
    return bytes;
}

// UTF-32 is no encoding the loader reads, and a file in it is told so in either byte order, with its mark or
// without, declared or not. In little-endian order it starts like UTF-16 (FF FE, "<" 00) and was read as UTF-16
// holding U+0000 after every character, then refused for nesting too deep under a name of U+0000.
TEST(XmlLoadReasons, Utf32IsToldInEitherByteOrder)
{
    const QString declared = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-32\"?>\r\n<情報>日本</情報>\r\n");
    const QString undeclared = QStringLiteral("<情報>日本</情報>\r\n");
    const QString spaced = QStringLiteral("  <情報>日本</情報>\r\n");
    const QString publicFile = QString::fromUtf8(grundora::test::readFile(
        QDir(grundora::test::publicDataDir(QStringLiteral("boring-xml-encoding"))).filePath(QStringLiteral("no-declaration-short.xml"))));
    ASSERT_FALSE(publicFile.isEmpty());
    const auto reason = [](const char *bytes) {
        return QStringLiteral("UTF-32のファイルのようです。UTF-32は読めません（1バイト目: %1）").arg(QLatin1String(bytes));
    };
    const struct
    {
        const char *label;
        QString text;
        bool bigEndian;
        bool mark;
        const char *firstBytes;
    } cases[] = {
        {"le_mark_declared", declared, false, true, "FF FE 00 00"},
        {"le_mark_undeclared", undeclared, false, true, "FF FE 00 00"},
        {"le_declared", declared, false, false, "3C 00 00 00"},
        {"le_undeclared", undeclared, false, false, "3C 00 00 00"},
        {"le_spaces_first", spaced, false, false, "20 00 00 00"},
        {"le_line_feed_first", u'\n' + undeclared, false, false, "0A 00 00 00"},
        {"le_public_file", publicFile, false, false, "3C 00 00 00"},
        {"le_public_file_with_mark", publicFile, false, true, "FF FE 00 00"},
        {"be_mark_declared", declared, true, true, "00 00 FE FF"},
        {"be_mark_undeclared", undeclared, true, true, "00 00 FE FF"},
        {"be_declared", declared, true, false, "00 00 00 3C"},
        {"be_undeclared", undeclared, true, false, "00 00 00 3C"},
        {"be_spaces_first", spaced, true, false, "00 00 00 20"},
        {"be_public_file", publicFile, true, false, "00 00 00 3C"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const platform::MessageRecorder messages;
        const zandrel::TErrorCapture errors;
        const platform::TFailureReasons reasons;
        QByteArray bytes = utf32(c.text, c.bigEndian, c.mark);
        EXPECT_EQ(zandrel::detectXmlEncoding(bytes), 0);
        TXmlData data;
        EXPECT_FALSE(zandrel::loadXmlFromBytes(bytes, data, 0));
        EXPECT_EQ(reasons.texts(), QStringList{reason(c.firstBytes)});
        EXPECT_TRUE(errors.errors().isEmpty());
        EXPECT_TRUE(messages.messages().isEmpty());
    }
    // UTF-16 with its mark is still UTF-16, however short.
    for (const QByteArray &utf16Start : {QByteArray("\xFF\xFE<\0a\0/\0>\0", 10), QByteArray("\xFF\xFE<", 3)})
        EXPECT_EQ(zandrel::detectXmlEncoding(utf16Start), TXmlData::Utf16LE);
}

// "<情報>" and a comment in UTF-8 ("情報" rules Shift_JIS out), the first `inside` bytes of character ending at
// offset 255, where the encoding check stops looking; loads as it stands.
QByteArray utf8CutByTheCheck(const QByteArray &character, int inside, const QByteArray &mark = {})
{
    QByteArray text = mark + QStringLiteral("<情報><!-- ").toUtf8();
    text += QByteArray(256 - inside - text.size(), 'b');
    return text + character + QStringLiteral(" --></情報>").toUtf8();
}

// The check of a file's encoding looks at its first 256 bytes. A character cut there is no fault of the file, a
// file that starts with "<" is never told it has none, and a bad byte is told with its position whether or not the
// file declares its encoding: the same text its declared twin (nothing before the root but the declaration) gets.
TEST(XmlLoadReasons, UndeclaredEncodingIsSettledOrRefusedWithTheBadByte)
{
    const QByteArray bom("\xEF\xBB\xBF");
    const QByteArray declaredUtf8("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    const QByteArray declaredSjis("<?xml version=\"1.0\" encoding=\"shift_jis\"?>");
    const QByteArray root = QStringLiteral("<情報>").toUtf8();
    const QByteArray rootEnd = QStringLiteral("</情報>").toUtf8();
    const QByteArray sjisRoot = shiftJis(QStringLiteral("<情報>"));
    const QByteArray sjisRootEnd = shiftJis(QStringLiteral("</情報>"));
    const QByteArray strayAt53 = QByteArray("<a><!-- ") + QByteArray(44, 'b') + "\xFF -->" + "</a>";
    const struct
    {
        const char *label;
        QByteArray bytes;
        int code;       // the encoding a file that loads is read in; 0 for a file refused
        QString reason; // why a file is refused
    } cases[] = {
        {"utf8_two_bytes_cut_after_one", utf8CutByTheCheck("\xC4\x80", 1), TXmlData::Utf8, {}},
        {"utf8_three_bytes_cut_after_one", utf8CutByTheCheck("\xE5\xA0\xB1", 1), TXmlData::Utf8, {}},
        {"utf8_three_bytes_cut_after_two", utf8CutByTheCheck("\xE5\xA0\xB1", 2), TXmlData::Utf8, {}},
        {"utf8_four_bytes_cut_after_three", utf8CutByTheCheck("\xF0\x9F\x98\x80", 3), TXmlData::Utf8, {}},
        {"utf8_mark_and_a_cut", utf8CutByTheCheck("\xE5\xA0\xB1", 2, bom), TXmlData::Utf8, {}},
        {"utf8_stray_byte", strayAt53, 0, QStringLiteral("UTF-8として読めないバイトがあります（53バイト目: FF）")},
        {"utf8_stray_byte_declared", declaredUtf8 + strayAt53, 0,
         QStringLiteral("UTF-8として読めないバイトがあります（91バイト目: FF）")},
        {"utf8_stray_byte_after_text", root + "\xE5\xA0\xB1\xC0" + rootEnd, 0,
         QStringLiteral("UTF-8として読めないバイトがあります（12バイト目: C0）")},
        {"utf8_stray_byte_after_text_declared", declaredUtf8 + root + "\xE5\xA0\xB1\xC0" + rootEnd, 0,
         QStringLiteral("UTF-8として読めないバイトがあります（50バイト目: C0）")},
        {"utf8_mark_and_a_stray_byte", bom + strayAt53, 0,
         QStringLiteral("UTF-8として読めないバイトがあります（56バイト目: FF）")},
        {"utf8_file_ending_inside_a_character", root + "\xE5\xA0", 0,
         QStringLiteral("UTF-8の文字の途中でファイルが終わっています（9バイト目から）")},
        {"utf8_file_ending_inside_a_character_declared", declaredUtf8 + root + "\xE5\xA0", 0,
         QStringLiteral("UTF-8の文字の途中でファイルが終わっています（47バイト目から）")},
        {"spaces_before_the_root", QByteArray(3, ' ') + strayAt53, 0,
         QStringLiteral("UTF-8として読めないバイトがあります（56バイト目: FF）")},
        {"too_many_spaces_before_the_root", QByteArray(200, ' ') + "<a/>", 0,
         QStringLiteral("先頭の空白が多すぎて（200バイト）、文字コードを判別できません")},
        {"shift_jis", sjisRoot + shiftJis(QStringLiteral("日本")) + sjisRootEnd, TXmlData::ShiftJis, {}},
        {"cp932_nec_characters", sjisRoot + shiftJis(QStringLiteral("①㈱")) + sjisRootEnd, TXmlData::ShiftJis, {}},
        // Characters of code page 932 the check does not take for Shift_JIS (here 髙, FB FC) need the declaration.
        {"cp932_ibm_characters", sjisRoot + shiftJis(QStringLiteral("髙橋")) + sjisRootEnd, 0,
         QStringLiteral("文字コードの宣言がなく、Shift_JISと判別できないバイトがあります（7バイト目: FB FC）")},
        {"cp932_ibm_characters_declared", declaredSjis + sjisRoot + shiftJis(QStringLiteral("髙橋")) + sjisRootEnd,
         TXmlData::ShiftJis, {}},
        {"cp932_ibm_character_first", QByteArray("<a>\xFA\x40\x81\x40</a>"), 0,
         QStringLiteral("文字コードの宣言がなく、Shift_JISと判別できないバイトがあります（4バイト目: FA 40）")},
        {"shift_jis_stray_byte", sjisRoot + shiftJis(QStringLiteral("日本")) + "\xFF" + sjisRootEnd, 0,
         QStringLiteral("文字コードの宣言がなく、Shift_JISと判別できないバイトがあります（11バイト目: FF）")},
        {"seven_bit_then_a_byte_of_neither", QByteArray("<a>\x80</a>"), 0,
         QStringLiteral("UTF-8として読めないバイトがあります（4バイト目: 80）")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const platform::MessageRecorder messages;
        const zandrel::TErrorCapture errors;
        const platform::TFailureReasons reasons;
        QByteArray bytes = c.bytes;
        TXmlData data;
        EXPECT_EQ(zandrel::loadXmlFromBytes(bytes, data, 0), c.code != 0);
        EXPECT_EQ(reasons.texts(), c.reason.isEmpty() ? QStringList{} : QStringList{c.reason});
        if (c.code != 0) {
            EXPECT_EQ(data.encodingCode, c.code);
            EXPECT_TRUE(messages.messages().isEmpty());
        }
    }
}

// Two public files without a declaration: the first 256 bytes of one end inside a character, those of its one byte
// shorter twin do not. Both read as UTF-8.
TEST(XmlLoadReasons, PublicFilesWithoutDeclarationCutOrNotReadAsUtf8)
{
    const QDir folder(grundora::test::publicDataDir(QStringLiteral("boring-xml-encoding")));
    for (const char *name : {"no-declaration-cut-probe.xml", "no-declaration-short.xml"}) {
        SCOPED_TRACE(name);
        QByteArray bytes = grundora::test::readFile(folder.filePath(QString::fromLatin1(name)));
        ASSERT_GT(bytes.size(), 256);
        const platform::TFailureReasons reasons;
        TXmlData data;
        ASSERT_TRUE(zandrel::loadXmlFromBytes(bytes, data, 0));
        EXPECT_EQ(data.encodingCode, TXmlData::Utf8);
        EXPECT_TRUE(reasons.texts().isEmpty());
        EXPECT_NE(data.document.FindChild(u"ボーリング情報"), nullptr);
    }
}

// A declaration that names another encoding than the bytes are in is told, with both names and the first byte that
// does not fit the declaration; the file is read as its bytes are. Once a UTF-8 file declaring Shift_JIS whose
// first 256 bytes were seven-bit text was read as Shift_JIS without a word, and a Shift_JIS file declaring UTF-8
// was refused as bad UTF-8.
TEST(XmlLoadReasons, ADeclarationTheBytesDoNotFitIsToldWithItsFirstUnfittingByte)
{
    const QByteArray declaredUtf8("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    const QByteArray declaredSjis("<?xml version=\"1.0\" encoding=\"shift_jis\"?>");
    const QByteArray declaredEuc("<?xml version=\"1.0\" encoding=\"euc-jp\"?>");
    const QByteArray declaredUtf16("<?xml version=\"1.0\" encoding=\"utf-16\"?>");
    // 309 bytes of seven-bit text: what follows lies past the first 256 bytes of any of the files below.
    const QByteArray comment = QByteArray("<!-- ") + QByteArray(300, 'c') + " -->";
    const QString text = QStringLiteral("<情報>日本</情報>");
    const struct
    {
        const char *label;
        QByteArray bytes;
        int code;
        QString warning;
    } cases[] = {
        {"utf8_declared_shift_jis_past_the_probe", declaredSjis + comment + text.toUtf8(), TXmlData::Utf8,
         QStringLiteral("文字コードの宣言はShift_JISですが、ファイルはUTF-8で書かれています（353バイト目: E6 83 85）。"
                        "UTF-8として読みました")},
        {"utf8_declared_shift_jis", declaredSjis + text.toUtf8(), TXmlData::Utf8,
         QStringLiteral("文字コードの宣言はShift_JISですが、ファイルはUTF-8で書かれています（44バイト目: E6 83 85）。"
                        "UTF-8として読みました")},
        {"shift_jis_declared_utf8_past_the_probe", declaredUtf8 + comment + shiftJis(text), TXmlData::ShiftJis,
         QStringLiteral("文字コードの宣言はUTF-8ですが、ファイルはShift_JISで書かれています（349バイト目: 8F EE）。"
                        "Shift_JISとして読みました")},
        {"shift_jis_declared_utf8", declaredUtf8 + shiftJis(text), TXmlData::ShiftJis,
         QStringLiteral("文字コードの宣言はUTF-8ですが、ファイルはShift_JISで書かれています（40バイト目: 8F EE）。"
                        "Shift_JISとして読みました")},
        {"shift_jis_declared_euc", declaredEuc + shiftJis(text), TXmlData::ShiftJis,
         QStringLiteral("文字コードの宣言はEUC-JPですが、ファイルはShift_JISで書かれています（41バイト目: 8F EE）。"
                        "Shift_JISとして読みました")},
        {"shift_jis_declared_utf16", declaredUtf16 + shiftJis(text), TXmlData::ShiftJis,
         QStringLiteral("文字コードの宣言はUTF-16ですが、ファイルはShift_JISで書かれています（2バイト目: 3F）。"
                        "Shift_JISとして読みました")},
        {"utf8_declared_utf8", declaredUtf8 + comment + text.toUtf8(), TXmlData::Utf8, {}},
        {"shift_jis_declared_shift_jis", declaredSjis + comment + shiftJis(text), TXmlData::ShiftJis, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const platform::MessageRecorder messages;
        const zandrel::TErrorCapture errors;
        const platform::TFailureReasons reasons;
        QByteArray bytes = c.bytes;
        TXmlData data;
        ASSERT_TRUE(zandrel::loadXmlFromBytes(bytes, data, 0));
        EXPECT_EQ(data.encodingCode, c.code);
        const TXmlNode *root = data.document.FindChild(u"情報");
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->text, QStringLiteral("日本"));
        EXPECT_EQ(errors.warnings(), c.warning.isEmpty() ? QStringList{} : QStringList{c.warning});
        EXPECT_TRUE(reasons.texts().isEmpty());
        EXPECT_TRUE(messages.messages().isEmpty());
    }
}

// A file refused after its declaration was found not to fit its bytes has both reasons on the read: the bad byte
// of the encoding the bytes were read in, and what the declaration said. The name of UTF-16 in a file of single
// bytes whose bytes fit no other encoding is told before the byte that stopped the detection.
TEST(XmlLoadReasons, ARefusalAfterAnUnfittingDeclarationTellsBoth)
{
    const QByteArray declaredSjis("<?xml version=\"1.0\" encoding=\"shift_jis\"?>");
    const QByteArray declaredUtf16("<?xml version=\"1.0\" encoding=\"utf-16\"?>");
    const QString mismatch = QStringLiteral("文字コードの宣言はShift_JISですが、ファイルはUTF-8で書かれています（44バイト目: E6 83 85）。"
                                            "UTF-8として読みました");
    const struct
    {
        const char *label;
        QByteArray bytes;
        QStringList reasons;
        QStringList warnings;
    } cases[] = {
        {"utf8_with_a_stray_byte_declared_shift_jis",
         declaredSjis + QStringLiteral("<情報>").toUtf8() + QByteArray(300, 'x') + "\xFF"
             + QStringLiteral("</情報>").toUtf8(),
         {QStringLiteral("UTF-8として読めないバイトがあります（351バイト目: FF）"), mismatch},
         {mismatch}},
        {"utf16_declared_over_bytes_of_no_encoding", declaredUtf16 + "<a>\x80\x80</a>",
         {QStringLiteral("文字コードの宣言はUTF-16ですが、ファイルはUTF-16で書かれていません（2バイト目: 3F）。"
                         "UTF-8として読めないバイトがあります（43バイト目: 80）")},
         {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const zandrel::TErrorCapture errors;
        const platform::TFailureReasons reasons;
        QByteArray bytes = c.bytes;
        TXmlData data;
        EXPECT_FALSE(zandrel::loadXmlFromBytes(bytes, data, 0));
        EXPECT_EQ(reasons.texts(), c.reasons);
        EXPECT_EQ(errors.warnings(), c.warnings);
    }
}

// A survey name with bytes that are no code page 932 character: the text keeps U+FFFD where they stood, and a
// warning names the element and the position of the bytes in the file.
TEST(XmlLoadReasons, UndecodableShiftJisBytesAreWarnedWithElementAndPosition)
{
    const struct
    {
        const char *label;
        QByteArray bad;
        QString text;      // 調査名 as read
        QString badBytes;  // the bytes named, as the warning writes them
        qsizetype skipped; // bytes of bad that decode after the named ones
    } cases[] = {
        {"invalid_trail_byte", "\x81\x20", QStringLiteral("AB\uFFFD CD"), QStringLiteral("81"), 1},
        {"bytes_no_character_starts_with", "\xFF\xA0\xFD", QStringLiteral("AB\uFFFD\uFFFD\uFFFDCD"),
         QStringLiteral("FF A0 FD"), 0},
        {"unassigned_row", "\x85\x40", QStringLiteral("AB\uFFFD@CD"), QStringLiteral("85"), 1},
        {"lone_lead_byte_before_markup", "\x81", QStringLiteral("AB\uFFFD"), QStringLiteral("81"), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const QByteArray tail = QByteArray(c.label) == "lone_lead_byte_before_markup" ? QByteArray() : "CD";
        QByteArray bytes = shiftJis(QStringLiteral("<?xml version=\"1.0\" encoding=\"shift_jis\"?>\r\n"
                                                   "<ボーリング情報>\r\n  <標題情報>\r\n    <調査名>AB@</調査名>\r\n"
                                                   "  </標題情報>\r\n</ボーリング情報>\r\n"));
        const qsizetype at = bytes.indexOf('@');
        bytes.replace(at, 1, c.bad + tail);
        const zandrel::TErrorCapture errors;
        TXmlData data;
        qsizetype unmappable = 0;
        ASSERT_TRUE(zandrel::loadXmlFromBytes(bytes, data, 0, &unmappable));
        EXPECT_EQ(unmappable, c.bad.size() - c.skipped);
        TXmlNode *root = data.document.FindChild(u"ボーリング情報");
        ASSERT_NE(root, nullptr);
        TXmlNode *title = root->FindChild(u"標題情報");
        ASSERT_NE(title, nullptr);
        TXmlNode *name = title->FindChild(u"調査名");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text, c.text);
        EXPECT_EQ(errors.warnings(),
                  QStringList{QStringLiteral("調査名の%1バイト目のバイト（%2）はShift_JISの文字として読めないため、「\uFFFD」に置き換えました")
                                  .arg(at + 1)
                                  .arg(c.badBytes)});
        EXPECT_EQ(zandrel::WarningList().front().secondArgument, QStringLiteral("調査名"));
    }
}

// Where the bytes stand decides the element named: an attribute names its tag, text after a closed element
// names the element around it, and each stretch is told once, in file order.
TEST(XmlLoadReasons, EachStretchNamesTheElementItStandsIn)
{
    QByteArray bytes = shiftJis(QStringLiteral("<?xml version=\"1.0\" encoding=\"shift_jis\"?>\r\n<!-- 注記 -->\r\n"
                                               "<情報 名=\"x@\">\r\n  <空/>\r\n  <a>1</a>@\r\n  <記事>a<![CDATA[@]]></記事>\r\n"
                                               "</情報>\r\n"));
    std::vector<qsizetype> offsets;
    for (qsizetype at = bytes.indexOf('@'); at >= 0; at = bytes.indexOf('@', at + 1))
        offsets.push_back(at);
    bytes.replace('@', QByteArray("\x80"));
    const auto found = zandrel::findUndecodableShiftJis(bytes);
    ASSERT_EQ(found.size(), 3u);
    const QString elements[] = {QStringLiteral("情報"), QStringLiteral("情報"), QStringLiteral("記事")};
    for (std::size_t k = 0; k < found.size(); ++k) {
        EXPECT_EQ(found[k].offset, offsets[k]);
        EXPECT_EQ(found[k].bytes, QByteArray("\x80"));
        EXPECT_EQ(found[k].element, elements[k]);
    }
    EXPECT_TRUE(zandrel::findUndecodableShiftJis(shiftJis(QStringLiteral("<a>①㈱～</a>"))).empty());
}

// Saving in code page 932 writes U+FFFD as "&#xFFFD;" only after a warning naming the element; encodings that
// hold U+FFFD write it as it is, without a word.
TEST(XmlLoadReasons, SavingAReplacementCharacterWarnsFirst)
{
    TXmlData document;
    document.SetDeclaration(1, 0, TXmlData::ShiftJis);
    TXmlNode *root = document.document.AddChild(QStringLiteral("ボーリング情報"));
    root->AddChild(QStringLiteral("調査名"), QStringLiteral("AB\uFFFDCD"));
    root->AddChild(QStringLiteral("記事"), QStringLiteral("ok"));
    for (const int code : {int(TXmlData::ShiftJis), int(TXmlData::Utf8), int(TXmlData::Utf16LE)}) {
        SCOPED_TRACE(code);
        const zandrel::TErrorCapture errors;
        QByteArray bytes;
        ASSERT_TRUE(zandrel::saveXmlToBytes(bytes, document, code, true));
        if (code == TXmlData::ShiftJis) {
            EXPECT_TRUE(bytes.contains("AB&#xFFFD;CD"));
            EXPECT_EQ(errors.warnings(),
                      QStringList{QStringLiteral("調査名の「\uFFFD」は読み込めなかったバイトの置き換えで、元の文字が分からないため「&#xFFFD;」と書き出しました")});
        } else {
            EXPECT_TRUE(errors.warnings().isEmpty());
        }
    }
}

} // namespace
