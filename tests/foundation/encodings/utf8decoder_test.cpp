#include "foundation/encodings/utf8decoder.h"

#include "qtprinters.h"

#include <QStringDecoder>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

QByteArray hexBytes(const char *text)
{
    return QByteArray::fromHex(text);
}

// decodeWellFormedUtf8WithCrLf into a text.
QString wellFormedWithCrLf(QByteArrayView bytes)
{
    std::vector<char16_t> buffer(size_t(2 * bytes.size() + 1));
    const qsizetype length = zandrel::decodeWellFormedUtf8WithCrLf(bytes, buffer.data());
    return QString(reinterpret_cast<const QChar *>(buffer.data()), length);
}

// decodeUtf8WithCrLf into a text; nothing for bytes it refuses.
std::optional<QString> checkedWithCrLf(QByteArrayView bytes)
{
    std::vector<char16_t> buffer(size_t(2 * bytes.size() + 1));
    const qsizetype length = zandrel::decodeUtf8WithCrLf(bytes, buffer.data());
    if (length < 0)
        return std::nullopt;
    return QString(reinterpret_cast<const QChar *>(buffer.data()), length);
}

// Every CR LF, lone CR and lone LF made CR LF.
QString withCrLf(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return text;
}

// The code codeUnits as written, byte-order marks included.
QString codeUnits(const char16_t *text)
{
    return QStringView(text).toString();
}

// Runs of ASCII longer than the eight-byte blocks put the sequences before, inside and across block edges.
TEST(Utf8Decoder, DecodesWellFormedSequences)
{
    const struct
    {
        const char *label;
        const char *bytes; // hex
        const char16_t *text;
    } cases[] = {
        {"control_and_delete", "01 7f", u"\x0001\x007F"},
        {"two_byte_bounds", "c280 dfbf", u"\x0080\x07FF"},
        {"three_byte_bounds", "e0a080 ed9fbf ee8080 efbfbf", u"\x0800\xD7FF\xE000\xFFFF"},
        {"four_byte_bounds_as_pairs", "f0908080 f48fbfbf", u"\xD800\xDC00\xDBFF\xDFFF"},
        {"marks_are_characters", "efbbbf 41 efbbbf", u"\xFEFF" u"A\xFEFF"},
        {"own_replacement_character", "efbfbd", u"\xFFFD"},
        {"ascii_blocks_then_japanese", "30313233343536373839 e697a5 e69cac 41", u"0123456789日本A"},
        {"japanese_at_a_block_edge", "30313233343536 e697a5 3031323334353637", u"0123456日01234567"},
        {"four_byte_after_a_block", "3031323334353637 f09f9880", u"01234567\xD83D\xDE00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        QString text = QStringLiteral("old");
        ASSERT_TRUE(zandrel::decodeUtf8Strict(hexBytes(c.bytes), text));
        EXPECT_EQ(text, codeUnits(c.text));
        EXPECT_TRUE(zandrel::isWellFormedUtf8(hexBytes(c.bytes)));
        EXPECT_EQ(wellFormedWithCrLf(hexBytes(c.bytes)), text);
        EXPECT_EQ(checkedWithCrLf(hexBytes(c.bytes)).value_or(QStringLiteral("refused")), text);
    }
    QString text = QStringLiteral("old");
    EXPECT_TRUE(zandrel::decodeUtf8Strict(QByteArrayView(), text));
    EXPECT_TRUE(text.isEmpty());
}

TEST(Utf8Decoder, RefusesIllFormedSequences)
{
    const struct
    {
        const char *label;
        const char *bytes; // hex
    } cases[] = {
        {"stray_continuation", "80"},
        {"stray_continuation_after_a_block", "3031323334353637 bf"},
        {"overlong_two_byte", "c080"},
        {"overlong_two_byte_c1", "c1bf"},
        {"overlong_three_byte", "e09fbf"},
        {"overlong_four_byte", "f08fbfbf"},
        {"surrogate_low_end", "eda080"},
        {"surrogate_high_end", "edbfbf"},
        {"above_the_last_code_point", "f4908080"},
        {"lead_byte_f5", "f5808080"},
        {"byte_ff", "ff"},
        {"two_byte_cut_off", "41 c2"},
        {"three_byte_cut_off", "e697"},
        {"four_byte_cut_off", "f09f98"},
        {"second_byte_not_continuation", "c241"},
        {"third_byte_not_continuation", "e69741"},
        {"fourth_byte_not_continuation", "f09f9841"},
        {"invalid_inside_a_japanese_run", "e697a5 e6 e697a5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        QString text = QStringLiteral("old");
        EXPECT_FALSE(zandrel::decodeUtf8Strict(hexBytes(c.bytes), text));
        EXPECT_TRUE(text.isEmpty());
        EXPECT_FALSE(zandrel::isWellFormedUtf8(hexBytes(c.bytes)));
        EXPECT_FALSE(checkedWithCrLf(hexBytes(c.bytes)));
    }
}

// Every lead byte with every second byte (and continuations after), against the platform's strict decoder.
TEST(Utf8Decoder, AgreesWithThePlatformDecoderOnEveryLeadAndSecondByte)
{
    int disagreements = 0;
    for (int lead = 0x80; lead <= 0xFF; ++lead) {
        for (int second = 0; second <= 0xFF; ++second) {
            const char raw[] = {char(lead), char(second), char(0x80), char(0x80), 'A'};
            const QByteArrayView bytes(raw, sizeof raw);
            QStringDecoder reference(QStringConverter::Utf8, QStringConverter::Flag::Stateless
                                                                  | QStringConverter::Flag::ConvertInitialBom);
            const QString expected = reference.decode(bytes);
            QString text;
            const bool decoded = zandrel::decodeUtf8Strict(bytes, text);
            const std::optional<QString> checked = checkedWithCrLf(bytes);
            const bool consistent = zandrel::isWellFormedUtf8(bytes) == decoded && checked.has_value() == decoded
                                    && (!decoded || (wellFormedWithCrLf(bytes) == text && *checked == text));
            if (decoded == reference.hasError() || (decoded && text != expected) || !consistent) {
                ADD_FAILURE() << "bytes " << bytes.toByteArray().toHex(' ').constData();
                if (++disagreements > 10)
                    return;
            }
        }
    }
}

// A run of Japanese text is checked four characters at a time: any byte of the run replaced by any value must
// still be judged as the platform's decoder judges it, wherever it stands in the run.
TEST(Utf8Decoder, JudgesEveryByteOfAJapaneseRunLikeThePlatformDecoder)
{
    const QByteArray run = QByteArray::fromHex("e697a5e69cace8aa9eefbc91e4b880e382a2");
    int disagreements = 0;
    for (qsizetype position = 0; position < run.size(); ++position) {
        for (int value = 0; value <= 0xFF; ++value) {
            QByteArray bytes = "<a>" + run;
            bytes[3 + position] = char(value);
            bytes += "</a>";
            QStringDecoder reference(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
            const QString expected = reference.decode(bytes);
            const std::optional<QString> checked = checkedWithCrLf(bytes);
            if (zandrel::isWellFormedUtf8(bytes) == reference.hasError() || checked.has_value() == reference.hasError()
                || (checked && *checked != expected)) {
                ADD_FAILURE() << "bytes " << bytes.toHex(' ').constData();
                if (++disagreements > 10)
                    return;
            }
        }
    }
}

TEST(Utf8Decoder, ReportsLineBreaksThatAreNotCrLf)
{
    const struct
    {
        const char *label;
        const char *bytes; // hex
        bool irregular;
    } cases[] = {
        {"none", "41", false},
        {"cr_lf", "41 0d0a 42", false},
        {"cr_lf_across_a_block_edge", "30313233343536 0d 0a 3031323334353637", false},
        {"cr_lf_after_japanese", "e697a5 0d0a", false},
        {"lone_lf", "41 0a 42", true},
        {"lone_lf_inside_a_block", "3031323334 0a 3031323334353637", true},
        {"lone_cr", "41 0d 42", true},
        {"cr_at_the_end", "41 0d", true},
        {"cr_cr_lf", "0d 0d0a", true},
        {"lf_cr", "0a0d", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        QString text;
        bool irregular = !c.irregular;
        ASSERT_TRUE(zandrel::decodeUtf8Strict(hexBytes(c.bytes), text, &irregular));
        EXPECT_EQ(irregular, c.irregular);
        EXPECT_EQ(text, QString::fromUtf8(hexBytes(c.bytes)));
        EXPECT_EQ(wellFormedWithCrLf(hexBytes(c.bytes)), withCrLf(text));
        EXPECT_EQ(checkedWithCrLf(hexBytes(c.bytes)).value_or(QStringLiteral("refused")), withCrLf(text));
    }
}

} // namespace
