#include "foundation/encodings/cp932codec.h"
#include "foundation/encodings/iconvcodec.h"

#include "testenvironment.h"

#include <QDir>

#include <gtest/gtest.h>

// The table converters must give what iconv gives, for every code and on real files.
namespace {

using zandrel::Cp932Decoder;
using zandrel::Cp932Encoder;
using zandrel::IconvDecoder;
using zandrel::IconvEncoder;

struct Decoded
{
    QString text;
    qsizetype invalid = 0;
};

// The bytes decoded in the pieces given (one call each), then finished.
template <typename Decoder>
Decoded decodeInPieces(Decoder &decoder, const QList<QByteArray> &pieces)
{
    Decoded decoded;
    for (const QByteArray &piece : pieces)
        decoder.decode(piece, decoded.text);
    decoder.finish(decoded.text);
    decoded.invalid = decoder.invalidCount();
    return decoded;
}

Decoded tableDecoded(const QList<QByteArray> &pieces)
{
    Cp932Decoder decoder;
    return decodeInPieces(decoder, pieces);
}

Decoded iconvDecoded(const QList<QByteArray> &pieces)
{
    IconvDecoder decoder("CP932");
    return decodeInPieces(decoder, pieces);
}

struct Encoded
{
    QByteArray bytes;
    qsizetype invalid = 0;
    qsizetype references = 0;
};

template <typename Encoder>
Encoded encodeInPieces(Encoder &encoder, const QList<QString> &pieces)
{
    Encoded encoded;
    for (const QString &piece : pieces)
        encoder.encode(piece, encoded.bytes);
    encoder.finish(encoded.bytes);
    encoded.invalid = encoder.invalidCount();
    encoded.references = encoder.referenceCount();
    return encoded;
}

Encoded tableEncoded(const QList<QString> &pieces, IconvEncoder::Substitute substitute)
{
    Cp932Encoder encoder(substitute);
    return encodeInPieces(encoder, pieces);
}

Encoded iconvEncoded(const QList<QString> &pieces, IconvEncoder::Substitute substitute)
{
    IconvEncoder encoder("CP932", substitute);
    return encodeInPieces(encoder, pieces);
}

void expectSameDecoding(const QList<QByteArray> &pieces)
{
    const Decoded table = tableDecoded(pieces);
    const Decoded iconv = iconvDecoded(pieces);
    EXPECT_EQ(table.text, iconv.text);
    EXPECT_EQ(table.invalid, iconv.invalid);
}

void expectSameEncoding(const QList<QString> &pieces)
{
    for (const auto substitute : {IconvEncoder::Substitute::QuestionMark, IconvEncoder::Substitute::CharacterReference}) {
        const Encoded table = tableEncoded(pieces, substitute);
        const Encoded iconv = iconvEncoded(pieces, substitute);
        EXPECT_EQ(table.bytes, iconv.bytes);
        EXPECT_EQ(table.invalid, iconv.invalid);
        EXPECT_EQ(table.references, iconv.references);
    }
}

// Every byte alone and every byte pair, each one followed by "A" so that a pair that makes no character shows how
// its second byte is read on. Whole rows go through one call, so that a mismatch names its lead byte.
TEST(Cp932Codec, EveryByteAndBytePairDecodesAsIconvDoes)
{
    QByteArray singles;
    for (int byte = 0; byte < 256; ++byte) {
        singles.append(char(byte));
        singles.append('A');
    }
    expectSameDecoding({singles});
    // The count alone (what a load reports) agrees with the decoder's, a byte cut off at the end included.
    EXPECT_EQ(zandrel::countCp932Invalid(singles), tableDecoded({singles}).invalid);
    for (int lead = 0x80; lead < 256; ++lead) {
        SCOPED_TRACE(lead);
        QByteArray row;
        for (int second = 0; second < 256; ++second) {
            row.append(char(lead));
            row.append(char(second));
            row.append('A');
        }
        const Decoded table = tableDecoded({row});
        const Decoded iconv = iconvDecoded({row});
        ASSERT_EQ(table.text, iconv.text);
        ASSERT_EQ(table.invalid, iconv.invalid);
        ASSERT_EQ(zandrel::countCp932Invalid(row), table.invalid);
        const QByteArray alone(1, char(lead));
        ASSERT_EQ(zandrel::countCp932Invalid(alone), tableDecoded({alone}).invalid);
    }
}

// Every UTF-16 code unit outside the surrogates, with both substitutes: one text each of 256 characters.
TEST(Cp932Codec, EveryCodeUnitEncodesAsIconvDoes)
{
    for (int high = 0; high < 256; ++high) {
        if (high >= 0xD8 && high <= 0xDF)
            continue;
        SCOPED_TRACE(high);
        QString row;
        for (int low = 0; low < 256; ++low)
            row.append(QChar(char16_t(high << 8 | low)));
        for (const auto substitute :
             {IconvEncoder::Substitute::QuestionMark, IconvEncoder::Substitute::CharacterReference}) {
            const Encoded table = tableEncoded({row}, substitute);
            const Encoded iconv = iconvEncoded({row}, substitute);
            ASSERT_EQ(table.bytes, iconv.bytes);
            ASSERT_EQ(table.invalid, iconv.invalid);
            ASSERT_EQ(table.references, iconv.references);
        }
    }
}

QString units(const char16_t *text)
{
    return QStringView(text).toString();
}

// Sequences cut between calls, surrogates alone and in pairs, and the characters beyond U+FFFF that iconv drops.
TEST(Cp932Codec, SplitSequencesAndSurrogatesConvertAsIconvDoes)
{
    const struct
    {
        const char *label;
        QList<QByteArray> pieces;
    } byteCases[] = {
        {"pair_split_across_calls", {"A\x88", "\x9f\x87", "\x40"}},
        {"lead_byte_at_the_end", {"A\x88"}},
        {"lead_byte_then_empty_call", {"\x88", "", "\x9f"}},
        {"invalid_pair_split_across_calls", {"\x85", "\x81" "a"}},
        {"lead_byte_alone_in_each_call", {"\x88", "\x88", "\x88"}},
        {"ascii_stretch_after_a_pair", {"\x95\x5c" "abcdefghijklmnop\x95\x5c"}},
    };
    for (const auto &c : byteCases) {
        SCOPED_TRACE(c.label);
        expectSameDecoding(c.pieces);
    }
    const struct
    {
        const char *label;
        QList<QString> pieces;
    } textCases[] = {
        {"pair_beyond_the_code_page", {units(u"a\xD842\xDF9F" u"b")}},
        {"pair_split_across_calls", {units(u"a\xD842"), units(u"\xDF9F" u"b")}},
        {"high_surrogate_at_the_end", {units(u"a\xD842")}},
        {"high_surrogate_then_empty_call", {units(u"\xD842"), QString(), units(u"\xDF9F")}},
        {"high_surrogate_then_high_surrogate", {units(u"\xD842"), units(u"\xD842\xDF9F")}},
        {"lone_low_surrogate", {units(u"a\xDC00" u"b")}},
        {"high_surrogate_before_a_character", {units(u"\xD842" u"亜")}},
        {"language_tag_dropped", {units(u"a\xDB40\xDC01" u"b")}},
        {"language_tag_split_across_calls", {units(u"\xDB40"), units(u"\xDC7F")}},
    };
    for (const auto &c : textCases) {
        SCOPED_TRACE(c.label);
        expectSameEncoding(c.pieces);
    }
}

// Every public exchange file, whatever its encoding, decoded whole and in pieces of an odd size; its text encoded
// back the same two ways.
TEST(Cp932Codec, PublicFilesConvertAsIconvDoes)
{
    int files = 0;
    for (const char *subfolder : {"boring-xml", "boring-xml-fidelity", "boring-xml-samples"}) {
        const QDir folder(grundora::test::publicDataDir(QString::fromLatin1(subfolder)));
        for (const QString &name : folder.entryList(QDir::Files)) {
            SCOPED_TRACE(name.toStdString());
            const QByteArray bytes = grundora::test::readFile(folder.filePath(name));
            QList<QByteArray> pieces;
            for (qsizetype at = 0; at < bytes.size(); at += 257)
                pieces.append(bytes.mid(at, 257));
            expectSameDecoding({bytes});
            expectSameDecoding(pieces);
            const QString text = iconvDecoded({bytes}).text;
            QList<QString> textPieces;
            for (qsizetype at = 0; at < text.size(); at += 129)
                textPieces.append(text.mid(at, 129));
            expectSameEncoding({text});
            expectSameEncoding(textPieces);
            ++files;
        }
    }
    EXPECT_GT(files, 64);
}

} // namespace
