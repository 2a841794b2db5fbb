/*
 * Checks how XML bytes become text and text becomes bytes for a numeric encoding code, and how the
 * two iconv wrappers and the line-break normalizer behave on their own. Tables give bytes as hex
 * and text as UTF-16 code units, so lone surrogates and byte-order marks can be stated exactly.
 * Each row runs under its label, and results go into variables that the callee has to overwrite.
 * The iconv tests feed one converter several pieces and then call finish, because a character cut
 * between two calls is completed by the next call or, at the end, reported by finish.
 */
#include "foundation/xml/xmltextcodec.h"

#include "foundation/encodings/iconvcodec.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

namespace {

QByteArray hex(const char *text)
{
    // fromHex skips characters that are not hex digits, so the spaces in the tables only group the
    // bytes.
    return QByteArray::fromHex(text);
}

// The code units as written, byte-order marks included (QString::fromUtf16 would drop a leading one).
QString units(const char16_t *text)
{
    // The length is found by searching for the terminating null, so a table text cannot hold
    // U+0000 itself.
    return QStringView(text).toString();
}

// Used by both decoding tables. A row that gives no fifth value expects a count of zero.
struct DecodeCase
{
    const char *label;
    // In these tables 1 and 2 are UTF-16 little and big endian, 3 is UTF-8, 4 is UTF-7 and 5 is
    // code page 932.
    int code;
    const char *bytes; // hex
    const char16_t *text;
    qsizetype unmappable = 0;
};

// A single leading mark is dropped and a second one stays as U+FEFF. A mark of the other byte
// order is plain data: fe ff read little endian is the unit 0xFFFE.
TEST(XmlTextCodec, DecodesEachCode)
{
    // The count is separate from U+FFFD in the text. The odd UTF-16 byte leaves no replacement but
    // counts 1, while a U+FFFD encoded in the UTF-8 input itself counts 0.
    const DecodeCase cases[] = {
        {"utf16le_mark_skipped", 1, "fffe 3c00 e565", u"<日"},
        {"utf16le_without_mark", 1, "3c00 e565", u"<日"},
        {"utf16le_other_mark_kept", 1, "feff", u"\xFFFE"},
        {"utf16le_unpaired_surrogate_as_it_comes", 1, "00d8 4100", u"\xD800" u"A"},
        {"utf16le_odd_byte_dropped", 1, "4100 42", u"A", 1},
        {"utf16be", 2, "feff 003c 65e5", u"<日"},
        {"utf8_mark_skipped", 3, "efbbbf 3ce697a5", u"<日"},
        {"utf8_second_mark_kept", 3, "efbbbf efbbbf 41", u"\xFEFF" u"A"},
        {"utf8_own_replacement_character", 3, "41 efbfbd 42", u"A\xFFFD" u"B"},
        {"utf7", 4, "2b414477 2d 61 2b4144342d", u"<a>"},
        {"utf7_japanese", 4, "2b5a65566e4c412d", u"日本"},
        {"cp932_extensions", 5, "8740 878a 8755 8160 815f", u"①㈱Ⅱ～＼"},
        {"cp932_half_width_katakana", 5, "b1 41", u"ｱA"},
        {"cp932_unmappable_byte", 5, "41 80 42", u"A\xFFFD" u"B", 1},
        {"cp932_lead_byte_at_the_end", 5, "41 88", u"A\xFFFD", 1},
        {"empty", 5, "", u""},
    };
    for (const DecodeCase &c : cases) {
        SCOPED_TRACE(c.label);
        // Stale values in both outputs show that they are replaced even for the empty input, which
        // must give an empty text and a count of 0.
        QString text = QStringLiteral("old");
        qsizetype unmappable = -1;
        ASSERT_TRUE(zandrel::decodeXmlBytes(hex(c.bytes), c.code, text, &unmappable));
        EXPECT_EQ(text, units(c.text));
        EXPECT_EQ(unmappable, c.unmappable);
    }
}

// UTF-8 is strict where code page 932 is lenient: one bad byte refuses the whole input instead of
// becoming U+FFFD. UTF-16 is refused when no complete code unit is there, so 41 alone fails
// although 41 00 42 decodes with its last byte dropped.
TEST(XmlTextCodec, DecodingFailures)
{
    const struct
    {
        const char *label;
        int code;
        const char *bytes;
    } cases[] = {
        {"utf16_single_byte", 1, "41"},
        {"utf16_mark_and_single_byte", 1, "fffe 41"},
        {"utf8_invalid_byte_late", 3, "3c613e 41 ff 3c2f613e"},
        {"utf8_cut_off_at_the_end", 3, "3c613e e697"},
        {"utf8_overlong", 3, "c0af"},
        {"utf8_invalid_beside_own_replacement_character", 3, "efbfbd ff"},
        {"utf8_surrogate", 3, "eda080"},
        {"code_6_is_not_decoded_directly", 6, "41"},
        {"code_0", 0, "41"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        QString text;
        EXPECT_FALSE(zandrel::decodeXmlBytes(hex(c.bytes), c.code, text));
        // In the late-error row four good bytes come before 0xFF; none of them may be left in the
        // text after the failure.
        EXPECT_TRUE(text.isEmpty());
    }
}

// The parser's text is the decoded text with CR LF line breaks, whatever the encoding and wherever the breaks lie.
TEST(XmlTextCodec, DocumentTextHasCrLfLineBreaks)
{
    // Normalizing must not disturb the rest: a last line without a break stays open, and 80 0a
    // still counts one unmappable byte after its lone LF has become CR LF.
    const DecodeCase cases[] = {
        {"utf8_crlf_kept", 3, "efbbbf 61 0d0a 62", u"a\r\nb"},
        {"utf8_lone_lf", 3, "61 0a e697a5 0a", u"a\r\n日\r\n"},
        {"utf8_lone_cr_last", 3, "61 0d", u"a\r\n"},
        {"utf8_unterminated_last_line_kept", 3, "61 0d0a 62", u"a\r\nb"},
        {"utf8_second_mark_kept", 3, "efbbbf efbbbf 0a", u"\xFEFF\r\n"},
        {"utf16le_lone_lf", 1, "fffe 6100 0a00", u"a\r\n"},
        {"cp932_lone_cr", 5, "889f 0d 41", u"亜\r\nA"},
        {"cp932_unmappable_counted", 5, "80 0a", u"\xFFFD\r\n", 1},
    };
    for (const DecodeCase &c : cases) {
        SCOPED_TRACE(c.label);
        QString text = QStringLiteral("old");
        qsizetype unmappable = -1;
        ASSERT_TRUE(zandrel::decodeXmlDocumentText(hex(c.bytes), c.code, text, &unmappable));
        EXPECT_EQ(text, units(c.text));
        EXPECT_EQ(unmappable, c.unmappable);
    }
    // Starting from "old" shows that a failure empties the text, here after a valid first line.
    QString text = QStringLiteral("old");
    EXPECT_FALSE(zandrel::decodeXmlDocumentText(hex("61 0a ff"), 3, text));
    EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(zandrel::decodeXmlDocumentText(hex("41"), 1, text));
}

// The reverse of DecodeCase: text goes in, and the bytes expected include the mark where the code
// writes one.
struct EncodeCase
{
    const char *label;
    int code;
    const char16_t *text;
    const char *bytes; // hex
    qsizetype unmappable = 0;
};

// Codes 1 to 3 begin with a byte-order mark, 4 and 5 do not. A lone surrogate is replaced and
// counted, by EF BF BD in UTF-8 and by "?" in code page 932, whereas a character kept as a
// reference loses nothing and is not counted: ä becomes &#xE4; with a count of 0.
TEST(XmlTextCodec, EncodesEachCodeWithItsMark)
{
    const EncodeCase cases[] = {
        {"utf16le", 1, u"<日", "fffe 3c00 e565"},
        {"utf16be", 2, u"<日", "feff 003c 65e5"},
        {"utf8", 3, u"<日", "efbbbf 3c e697a5"},
        {"utf8_lone_surrogate", 3, u"a\xDC00", "efbbbf 61 efbfbd", 1},
        {"utf7_closes_its_shifted_run", 4, u"<a>", "2b414477 2d 61 2b4144342d"},
        {"utf7_plus", 4, u"1+1", "312b2d31"},
        {"cp932", 5, u"亜①～", "889f 8740 8160"},
        // A character code page 932 lacks is kept as one reference with its code point, a pair as one.
        {"cp932_without_the_character", 5, u"aäb", "61 26237845343b 62"},
        {"cp932_pair_without_the_character", 5, u"\xD842\xDF9F", "26 23 78 32 30 42 39 46 3b"},
        {"cp932_lone_surrogate", 5, u"a\xD800" u"b", "61 3f 62", 1},
    };
    for (const EncodeCase &c : cases) {
        SCOPED_TRACE(c.label);
        QByteArray bytes;
        qsizetype unmappable = -1;
        ASSERT_TRUE(zandrel::encodeXmlText(units(c.text), c.code, bytes, &unmappable));
        EXPECT_EQ(bytes, hex(c.bytes));
        EXPECT_EQ(unmappable, c.unmappable);
    }
    // The codes refused here, 6 and 0, are also refused when decoding.
    QByteArray bytes;
    EXPECT_FALSE(zandrel::encodeXmlText(u"a", 6, bytes));
    EXPECT_FALSE(zandrel::encodeXmlText(u"a", 0, bytes));
}

// The encoder has to hold the high surrogate until the next call; written at once it would count
// as invalid. The pair gives 0x10000 + (0x42 << 10) + 0x39F = 0x20B9F.
TEST(XmlTextCodec, CharacterReferenceSplitAcrossCallsIsOne)
{
    zandrel::IconvEncoder encoder("CP932", zandrel::IconvEncoder::Substitute::CharacterReference);
    const QString pair = units(u"\xD842\xDF9F");
    QByteArray bytes;
    encoder.encode(pair.first(1), bytes);
    encoder.encode(pair.sliced(1), bytes);
    encoder.finish(bytes);
    EXPECT_EQ(bytes, "&#x20B9F;");
    EXPECT_EQ(encoder.referenceCount(), 1);
    EXPECT_EQ(encoder.invalidCount(), 0);
}

// The substitute falls between two characters that UTF-7 writes in base64. A bare "?" put into the
// run would end it, and the letters of the second character would then be read as plain text.
TEST(XmlTextCodec, Utf7SubstituteInsideAShiftedRunRoundTrips)
{
    QByteArray bytes;
    qsizetype unmappable = 0;
    ASSERT_TRUE(zandrel::encodeXmlText(units(u"日\xDC00本"), 4, bytes, &unmappable));
    EXPECT_EQ(unmappable, 1);
    QString text;
    ASSERT_TRUE(zandrel::decodeXmlBytes(bytes, 4, text));
    EXPECT_EQ(text, units(u"日?本"));
}

// Both cuts fall inside a character: 88 9F is 亜 and 87 40 is ①. Each call appends to the text, so
// the pieces join up without a gap.
TEST(IconvCodec, SequenceSplitAcrossCallsConvertsWhole)
{
    zandrel::IconvDecoder decoder("CP932");
    ASSERT_TRUE(decoder.isValid());
    QString text;
    decoder.decode(hex("41 88"), text);
    decoder.decode(hex("9f 87"), text);
    decoder.decode(hex("40"), text);
    decoder.finish(text);
    EXPECT_EQ(text, units(u"A亜①"));
    EXPECT_EQ(decoder.invalidCount(), 0);

    // A lead byte still waiting at finish becomes one U+FFFD and is counted. The decoder goes on
    // working after an earlier finish, and its count carries over from there.
    decoder.decode(hex("88"), text);
    decoder.finish(text);
    EXPECT_EQ(text, units(u"A亜①\xFFFD"));
    EXPECT_EQ(decoder.invalidCount(), 1);
}

// Long ASCII stretches of code page 932 text bypass iconv; a double-byte character whose second byte is ASCII
// (0x95 0x5C is 表) must never be cut there, within one call or across two.
TEST(IconvCodec, CodePage932AsciiStretchesKeepDoubleByteCharactersWhole)
{
    const QByteArray as(40, 'a');
    const QByteArray bs(40, 'b');
    struct Case { const char *label; QList<QByteArray> calls; QString expected; qsizetype invalid; };
    // In the rows with the invalid pair, 0x85 alone gives U+FFFD and the first "a" is used up by
    // ∥, so 39 of the 40 letters remain and the count is 1. In the katakana row 0xB1 is a
    // character by itself, while 0x80 and 0xFD are the two invalid bytes.
    const Case cases[] = {
        {"trail_byte_is_a_backslash", {as + "\x95\x5c" + bs + "\x95\x5c"},
         QString::fromLatin1(as) + units(u"表") + QString::fromLatin1(bs) + units(u"表"), 0},
        {"character_split_after_a_stretch", {as + "\x95", QByteArray("\x5c") + bs},
         QString::fromLatin1(as) + units(u"表") + QString::fromLatin1(bs), 0},
        {"half_width_katakana_and_bad_bytes", {as + "\xb1\x80" + bs + "\xfd"},
         QString::fromLatin1(as) + units(u"ｱ\xFFFD") + QString::fromLatin1(bs) + units(u"\xFFFD"), 2},
        {"short_ascii_between_characters", {QByteArray("\x88\x9f<a>\x88\x9f")}, units(u"亜<a>亜"), 0},
        // 0x85 0x81 is no character; iconv then reads 0x81 with the "a" after it (0x81 0x61 is ∥), and so must the
        // stretch that follows, even when the text goes on in another call.
        {"invalid_pair_whose_second_byte_leads", {QByteArray("\x85\x81") + as},
         units(u"\xFFFD∥") + QString::fromLatin1(as.sliced(1)), 1},
        {"invalid_pair_then_another_call", {QByteArray("\x85\x81") + as, QByteArray("\x40")},
         units(u"\xFFFD∥") + QString::fromLatin1(as.sliced(1)) + u'@', 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        zandrel::IconvDecoder decoder("CP932");
        QString text;
        // No finish between the calls, as it would turn a waiting lead byte into U+FFFD.
        for (const QByteArray &bytes : c.calls)
            decoder.decode(bytes, text);
        decoder.finish(text);
        EXPECT_EQ(text, c.expected);
        EXPECT_EQ(decoder.invalidCount(), c.invalid);
    }
}

// Neither half of the pair is a character alone, so a count of 0 and an unchanged round trip show
// that the halves were joined before conversion.
TEST(IconvCodec, SurrogatePairSplitAcrossCallsEncodesWhole)
{
    zandrel::IconvEncoder encoder("UTF-7");
    ASSERT_TRUE(encoder.isValid());
    const QString pair = units(u"\xD83D\xDE00");
    QByteArray bytes;
    encoder.encode(pair.first(1), bytes);
    encoder.encode(pair.sliced(1), bytes);
    encoder.finish(bytes);
    EXPECT_EQ(encoder.invalidCount(), 0);
    QString text;
    ASSERT_TRUE(zandrel::decodeXmlBytes(bytes, 4, text));
    EXPECT_EQ(text, pair);
}

// Construction with an unknown name gives no error; the caller learns of it from isValid, and
// decode then adds nothing.
TEST(IconvCodec, UnknownEncodingIsInvalid)
{
    zandrel::IconvDecoder decoder("NO-SUCH-ENCODING");
    EXPECT_FALSE(decoder.isValid());
    QString text;
    decoder.decode("abc", text);
    EXPECT_TRUE(text.isEmpty());
}

// Without a second argument the last line is terminated too, but an empty text stays empty.
// "a\r\r\nb\n\n" holds a lone CR, a CR LF and two lone LFs, which makes four line ends.
TEST(LineBreaks, EveryLineEndsWithCrLf)
{
    const struct
    {
        const char *input;
        const char *expected;
    } cases[] = {
        {"", ""},
        {"a", "a\r\n"},
        {"a\r\n", "a\r\n"},
        {"a\nb", "a\r\nb\r\n"},
        {"a\rb\r", "a\r\nb\r\n"},
        {"a\r\r\nb\n\n", "a\r\n\r\nb\r\n\r\n"},
        {"\n", "\r\n"},
        {"a\r\nb", "a\r\nb\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(zandrel::normalizeLineBreaks(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected));
        // The line ends counted are the carriage returns of the result, whether it was mended or given back.
        qsizetype lineEnds = -1;
        zandrel::normalizeLineBreaks(QString::fromUtf8(c.input), zandrel::LastLine::Terminated, &lineEnds);
        EXPECT_EQ(lineEnds, QString::fromUtf8(c.expected).count(u'\r'));
    }
    using zandrel::LastLine;
    // Unterminated leaves an open last line open, yet a lone CR at the end is still completed to
    // CR LF.
    EXPECT_EQ(zandrel::normalizeLineBreaks(QStringLiteral("a\nb"), LastLine::Unterminated), "a\r\nb");
    EXPECT_EQ(zandrel::normalizeLineBreaks(QStringLiteral("a\nb\r"), LastLine::Unterminated), "a\r\nb\r\n");
}

} // namespace
