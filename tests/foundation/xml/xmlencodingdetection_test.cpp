#include "foundation/xml/xmlencodingdetection.h"

#include "qtprinters.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace {

QByteArray bytes(const char *text)
{
    return QByteArray(text);
}

QByteArray raw(std::initializer_list<unsigned char> values)
{
    QByteArray out;
    for (unsigned char v : values)
        out.append(char(v));
    return out;
}

// "日本" in UTF-8 (E6 97 A5 E6 9C AC): the bytes also read as Shift_JIS pairs and katakana.
const QByteArray kNihonUtf8 = QByteArray("\xE6\x97\xA5\xE6\x9C\xAC");
// "日本" in Shift_JIS.
const QByteArray kNihonSjis = QByteArray("\x93\xFA\x96\x7B");
// 亜 and 堯 in EUC-JP: the leading B0 is no UTF-8 lead byte, F4 rules out Shift_JIS.
const QByteArray kEucText = QByteArray("\xB0\xA1\xF4\xA1");

// A declaration naming utf-8, then Japanese UTF-8 text whose character at offset 254 is cut by the end of the
// probe (its third byte lies at offset 256).
QByteArray utf8CutByTheProbe()
{
    QByteArray text = bytes("<?xml version=\"1.0\" encoding=\"utf-8\"?><a>");
    while ((254 - text.size()) % 3 != 0)
        text += ' ';
    while (text.size() < 300)
        text += kNihonUtf8.first(3);
    return text;
}

// "<情報>" and a comment in UTF-8 without a declaration ("情報" rules Shift_JIS out), with the first `inside` bytes
// of character ending the probe at offset 255 and the rest after it.
QByteArray undeclaredUtf8AtProbeEnd(const QByteArray &character, int inside)
{
    QByteArray text = QStringLiteral("<情報><!-- ").toUtf8();
    text += QByteArray(256 - inside - text.size(), 'b');
    return text + character + QStringLiteral(" --></情報>").toUtf8();
}

struct DetectionCase
{
    const char *label;
    QByteArray probe;
    int expected;
};

class XmlEncodingDetection : public testing::TestWithParam<DetectionCase>
{
};

TEST_P(XmlEncodingDetection, GivesTheExpectedCode)
{
    EXPECT_EQ(zandrel::detectXmlEncoding(GetParam().probe), GetParam().expected);
}

const QByteArray kDeclUtf8 = bytes("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<a>");
const QByteArray kDeclUtf16 = bytes("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<a>");
// Seven-bit text that takes the first character above seven bits past the first 256 bytes.
const QByteArray kLongComment = bytes("<!-- ") + QByteArray(300, 'c') + bytes(" -->");
// "あい" in EUC-JP: every byte also reads as a half-width katakana of Shift_JIS.
const QByteArray kAiEuc = QByteArray("\xA4\xA2\xA4\xA4");
// 髙 (FB FC), an IBM extension character of code page 932 that the Shift_JIS check rules out and that also passes
// for an EUC-JP pair.
const QByteArray kTakaSjis = QByteArray("\xFB\xFC");
const QByteArray kDeclSjis = bytes("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<a>");
const QByteArray kDeclEuc = bytes("<?xml version=\"1.0\" encoding=\"euc-jp\"?>\r\n<a>");
const QByteArray kNoDecl = bytes("<?xml version=\"1.0\"?>\r\n<a>");

const DetectionCase kCases[] = {
    {"empty", {}, 0},
    {"utf16le_mark_whatever_the_declaration", raw({0xFF, 0xFE}) + kDeclUtf8, 1},
    {"utf16be_mark", raw({0xFE, 0xFF, 0x00, 0x3C}), 2},
    {"utf8_mark_over_a_shift_jis_declaration", raw({0xEF, 0xBB, 0xBF}) + kDeclSjis, 3},
    {"ff_without_fe", raw({0xFF, 0x3C}), 0},
    {"fe_without_ff", raw({0xFE, 0x3C}), 0},
    {"ef_bb_without_bf", raw({0xEF, 0xBB, 0x3C}), 0},
    {"ef_41", raw({0xEF, 0x41}), 4},
    {"utf16le_without_mark", raw({0x3C, 0x00, 0x3F, 0x00}), 1},
    {"utf16be_without_mark", raw({0x00, 0x3C, 0x00, 0x3F}), 2},
    {"utf16be_space_first", raw({0x00, 0x20, 0x00, 0x3C}), 2},
    {"utf16le_space_first", raw({0x20, 0x00, 0x3C, 0x00}), 1},
    {"zero_then_other", raw({0x00, 0x41}), 0},
    // A single byte is no XML: the bytes after the end are not UTF-16's zero bytes.
    {"lone_less_than", bytes("<"), 0},
    {"lone_space", bytes(" "), 0},
    {"utf7_less_than", bytes("+ADw-?xml version=+ACI-1.0+ACI-"), 4},
    {"utf7_after_spaces", bytes("   +ADw-a+AD4-"), 4},
    {"plus_without_a", bytes("+B"), 0},
    {"other_first_byte", bytes("a<x/>"), 0},
    {"seven_bit_declared_utf8", kDeclUtf8, 3},
    {"seven_bit_declared_utf8_lower", bytes("<?xml version='1.0' encoding = 'utf_8' ?><a>"), 3},
    {"seven_bit_declared_euc", kDeclEuc, 7},
    // UTF-16 is read by its zero bytes; its name in a file of single bytes fits nothing, and the bytes decide.
    {"seven_bit_declared_utf16be_is_single_bytes", bytes("<?xml version=\"1.0\" encoding=\"UTF-16BE\"?>"), 5},
    {"utf16_declared_over_shift_jis", kDeclUtf16 + kNihonSjis, 5},
    {"utf16_declared_over_bytes_of_no_encoding", kDeclUtf16 + raw({0x80, 0x80}), 0},
    {"seven_bit_without_declaration", bytes("<a>x</a>"), 5},
    {"seven_bit_declaration_without_encoding", kNoDecl, 5},
    {"seven_bit_unknown_name", bytes("<?xml version=\"1.0\" encoding=\"latin1\"?><a/>"), 5},
    {"name_with_blank_is_unknown", bytes("<?xml version=\"1.0\" encoding=\" utf-8\"?><a/>"), 5},
    {"encoding_inside_quotes_is_no_pseudo_attribute",
     bytes("<?xml version=\"1.0 encoding='utf-8'\"?><a/>"), 5},
    {"encoding_after_declaration_end", bytes("<?xml version=\"1.0\"?><a encoding=\"utf-8\"/>"), 5},
    {"xml_without_blank", bytes("<?xml\tversion=\"1.0\" encoding=\"utf-8\"?>"), 5},
    {"value_not_closed_by_offset_255",
     bytes("<?xml version=\"1.0\" encoding=\"utf-8") + QByteArray(300, 'x'), 5},
    {"declaration_after_spaces", bytes("   <?xml version=\"1.0\" encoding=\"utf-8\"?>"), 3},
    {"spaces_then_text_without_tag", bytes("   text"), 5},
    {"spaces_200_then_xml", QByteArray(200, ' ') + kDeclUtf8, 0},
    {"spaces_127_then_xml", QByteArray(127, ' ') + bytes("<?xml version=\"1.0\" encoding=\"utf-8\"?>"), 3},
    {"jis_escape_over_a_utf8_declaration", kDeclUtf8 + bytes("\x1B$B0!\x1B(B"), 6},
    // A file of seven-bit bytes is JIS wherever its escape stands.
    {"jis_escape_after_the_probe", QByteArray(300, 'x').prepend('<') + bytes("\x1B$B0!"), 6},
    {"shift_jis_text", kDeclSjis + kNihonSjis, 5},
    {"shift_jis_text_declared_euc", kDeclEuc + kNihonSjis, 5},
    {"shift_jis_text_declared_utf8_is_not_utf8", kDeclUtf8 + kNihonSjis, 5},
    {"euc_text_without_declaration", bytes("<a>") + kEucText, 7},
    {"utf8_text_failing_shift_jis", bytes("<a>\xC4\x80</a>"), 3},
    // Bytes that are UTF-8 throughout are UTF-8, though the first of them also read as Shift_JIS.
    {"utf8_text_looking_like_shift_jis_without_declaration", bytes("<a>") + kNihonUtf8, 3},
    {"utf8_text_looking_like_shift_jis_declared_sjis", kDeclSjis + kNihonUtf8, 3},
    {"utf8_text_looking_like_shift_jis_declared_utf8", kDeclUtf8 + kNihonUtf8, 3},
    {"utf8_declared_character_cut_by_the_probe", utf8CutByTheProbe(), 3},
    {"nothing_fits_falls_back_to_declaration", kDeclEuc + raw({0x80, 0x80}), 7},
    {"nothing_fits_without_declaration", bytes("<a>") + raw({0x80, 0x80}), 0},
    // The probe may end inside a character of an undeclared UTF-8 file; the file does not.
    {"utf8_undeclared_two_bytes_cut_after_one", undeclaredUtf8AtProbeEnd("\xC4\x80", 1), 3},
    {"utf8_undeclared_three_bytes_cut_after_one", undeclaredUtf8AtProbeEnd("\xE5\xA0\xB1", 1), 3},
    {"utf8_undeclared_three_bytes_cut_after_two", undeclaredUtf8AtProbeEnd("\xE5\xA0\xB1", 2), 3},
    {"utf8_undeclared_four_bytes_cut_after_three", undeclaredUtf8AtProbeEnd("\xF0\x9F\x98\x80", 3), 3},
    {"utf8_undeclared_character_ending_at_the_probe_end", undeclaredUtf8AtProbeEnd("\xE5\xA0\xB1", 3), 3},
    // What lies inside the probe must still be UTF-8.
    {"utf8_undeclared_cut_character_with_a_bad_second_byte", undeclaredUtf8AtProbeEnd("\xE5\x41\xB1", 2), 0},
    {"utf8_undeclared_stray_byte", QStringLiteral("<情報>").toUtf8() + raw({0xFF}), 0},
    // A file that itself ends inside a character within the probe is cut; the zero bytes after it are no text.
    {"utf8_undeclared_file_ending_inside_a_character", QStringLiteral("<情報>").toUtf8() + raw({0xE5, 0xA0}), 0},
    // First 256 bytes of seven-bit text settle nothing: the bytes from the first one above seven bits do.
    {"utf8_past_the_probe_without_declaration", bytes("<a>") + kLongComment + kNihonUtf8 + bytes("</a>"), 3},
    {"utf8_past_the_probe_after_spaces", bytes("  <a>") + kLongComment + kNihonUtf8 + bytes("</a>"), 3},
    {"shift_jis_past_the_probe_without_declaration", bytes("<a>") + kLongComment + kNihonSjis + bytes("</a>"), 5},
    {"ibm_character_past_the_probe_without_declaration", bytes("<a>") + kLongComment + kTakaSjis + bytes("</a>"),
     5},
    {"euc_past_the_probe_without_declaration_stays_shift_jis", bytes("<a>") + kLongComment + kEucText, 5},
    {"bytes_of_no_encoding_past_the_probe_stay_shift_jis", bytes("<a>") + kLongComment + raw({0x80, 0x80}), 5},
    {"utf8_past_the_probe_declared_sjis", kDeclSjis + kLongComment + kNihonUtf8, 3},
    {"shift_jis_past_the_probe_declared_utf8", kDeclUtf8 + kLongComment + kNihonSjis, 5},
    {"bad_utf8_past_the_probe_declared_utf8", kDeclUtf8 + kLongComment + kNihonUtf8 + raw({0xFF}), 3},
    {"euc_past_the_probe_declared_euc", kDeclEuc + kLongComment + kEucText, 7},
    // A declaration the bytes fit throughout is taken at its word.
    {"euc_declared_and_reading_as_shift_jis_katakana", kDeclEuc + kAiEuc, 7},
    {"euc_declared_over_shift_jis", kDeclEuc + kNihonSjis, 5},
    {"ibm_character_declared_sjis", kDeclSjis + kTakaSjis + bytes("</a>"), 5},
};

INSTANTIATE_TEST_SUITE_P(Probes, XmlEncodingDetection, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<DetectionCase> &info) { return info.param.label; });

// The declared code comes with the detected one, so that the loader can tell a declaration the bytes do not fit.
TEST(XmlEncodingDetectionProbe, TheDeclaredCodeComesWithTheChoice)
{
    const struct
    {
        QByteArray bytes;
        int code;
        int declared;
    } cases[] = {
        {kDeclUtf8 + kNihonUtf8, 3, 3},
        {kDeclSjis + kLongComment + kNihonUtf8, 3, 5},
        {kDeclUtf8 + kLongComment + kNihonSjis, 5, 3},
        {bytes("<a>") + kLongComment + kNihonUtf8, 3, 0},
        {raw({0xEF, 0xBB, 0xBF}) + kDeclSjis, 3, 0},
        {kDeclUtf16 + raw({0x80, 0x80}), 0, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bytes.first(qMin(c.bytes.size(), qsizetype(60))).toStdString());
        const zandrel::TXmlEncodingChoice choice = zandrel::chooseXmlEncoding(c.bytes);
        EXPECT_EQ(choice.code, c.code);
        EXPECT_EQ(choice.declared, c.declared);
    }
}

TEST(XmlEncodingDetectionProbe, CutCharacterFixtureReallyStraddlesTheProbeEnd)
{
    const QByteArray probe = utf8CutByTheProbe();
    ASSERT_GT(probe.size(), 256);
    EXPECT_EQ(static_cast<unsigned char>(probe[254]), 0xE6);
}

TEST(XmlEncodingDetectionProbe, CutCharactersReallyStraddleTheProbeEnd)
{
    const struct
    {
        QByteArray character;
        int inside;
    } cuts[] = {{"\xC4\x80", 1}, {"\xE5\xA0\xB1", 1}, {"\xE5\xA0\xB1", 2}, {"\xF0\x9F\x98\x80", 3}};
    for (const auto &cut : cuts) {
        const QByteArray text = undeclaredUtf8AtProbeEnd(cut.character, cut.inside);
        EXPECT_EQ(text.mid(256 - cut.inside, cut.character.size()), cut.character);
    }
}

// Where the detection rules Shift_JIS out: a byte no character starts with, or the lead of a pair that does not fit.
TEST(XmlEncodingDetectionProbe, FirstNonShiftJisOffset)
{
    EXPECT_EQ(zandrel::firstNonShiftJisOffset(bytes("<a>") + kNihonSjis), -1);
    EXPECT_EQ(zandrel::firstNonShiftJisOffset(bytes("<a>") + kNihonSjis + raw({0xFA, 0x40})), 7);
    EXPECT_EQ(zandrel::firstNonShiftJisOffset(bytes("<a>") + raw({0x81, 0x20})), 3);
    EXPECT_EQ(zandrel::firstNonShiftJisOffset(QStringLiteral("<情報>").toUtf8()), 5);
    EXPECT_EQ(zandrel::firstNonShiftJisOffset(QByteArray(255, 'a') + raw({0xFF})), -1) << "beyond offset 254";
}

TEST(XmlEncodingNames, TableIsExactAfterLowerCasingAscii)
{
    EXPECT_EQ(zandrel::encodingCodeOfName("SJIS"), 5);
    EXPECT_EQ(zandrel::encodingCodeOfName("Shift-JIS"), 5);
    EXPECT_EQ(zandrel::encodingCodeOfName("ISO-2022-JP"), 6);
    EXPECT_EQ(zandrel::encodingCodeOfName("EUC"), 7);
    EXPECT_EQ(zandrel::encodingCodeOfName("utf16le"), 1);
    EXPECT_EQ(zandrel::encodingCodeOfName("utf_16be"), 2);
    EXPECT_EQ(zandrel::encodingCodeOfName("utf-7"), 0);
    EXPECT_EQ(zandrel::encodingCodeOfName("euc_jp"), 0);
    EXPECT_EQ(zandrel::encodingCodeOfName(""), 0);
}

} // namespace
