/*
 * Checks the cipher against a second, slower calculation of its key stream and against the
 * matching encipherer. The tests start with the substitution table and the stretched key, on which
 * the stream rests, then run whole texts through SetKey and Decrypt. The remaining tests fix the
 * calling rules: where a stream starts, how much of the key text counts, and what happens without
 * a key.
 */
#include "classification/simplecrypt.h"
#include "classification/simplecrypt_p.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using zandrel::TSimpleCrypt;
namespace simplecrypt = zandrel::simplecrypt;

QByteArray decrypt(const TSimpleCrypt &cipher, const QByteArray &source)
{
    QByteArray plain(source.size(), '\0');
    EXPECT_TRUE(cipher.Decrypt(reinterpret_cast<quint8 *>(plain.data()),
                               reinterpret_cast<const quint8 *>(source.constData()), source.size()));
    return plain;
}

QByteArray sampleBytes(int size)
{
    QByteArray bytes;
    // 37 is odd, so 256 bytes in a row take every byte value once; i = 7 gives 270, which wraps to
    // 14.
    for (int i = 0; i < size; ++i)
        bytes.append(char((i * 37 + 11) & 0xFF));
    return bytes;
}

// The key stream as the cipher describes it from the outside: the byte at working position p, used for the
// (r+1)-th time, is the table applied r+1 times to the stretched key byte at p.
QByteArray decryptByKeyStream(const QString &keyText, const QByteArray &source)
{
    // The key must yield at least one byte, since back() is read below.
    const std::vector<quint8> key = simplecrypt::KeyBytes(keyText, 0);
    std::vector<quint8> working = key;
    working.push_back(quint8(key.back() + 1));
    // Two bytes per character plus one is odd, so the remainder is never 0 and the divisions below
    // are defined.
    const size_t cycle = working.size() % 256;
    const auto &table = simplecrypt::SubstitutionTable();
    QByteArray plain;
    for (qsizetype i = 0; i < source.size(); ++i) {
        quint8 stream = working[size_t(i) % cycle];
        // With a cycle of 3, byte 7 uses position 1 for the third time (7 / 3 = 2), so the table
        // is applied three times.
        for (size_t use = 0; use <= size_t(i) / cycle; ++use)
            stream = table[stream];
        plain.append(char(table[quint8(quint8(source[i]) - stream)]));
    }
    return plain;
}

// Decryption ends with a table lookup, so two equal entries would make different enciphered bytes
// decipher alike and leave nothing to invert.
TEST(SimpleCrypt, TheTableIsAPermutationWithoutFixedPoints)
{
    const auto &table = simplecrypt::SubstitutionTable();
    std::set<int> values;
    for (int v = 0; v < 256; ++v) {
        EXPECT_NE(table[size_t(v)], v);
        values.insert(table[size_t(v)]);
    }
    EXPECT_EQ(values.size(), 256u);
}

// Each character gives its low byte first, so 岩 (U+5CA9) becomes A9 5C. The added byte is the last
// one plus 1, and wraps from FF to 00.
TEST(SimpleCrypt, TheKeyIsStretchedByOneByteToAnOddLength)
{
    const struct
    {
        const char *label;
        QString text;
        std::vector<quint8> working;
    } cases[] = {
        {"one_character", QStringLiteral("A"), {0x41, 0x00, 0x01}},
        {"four_characters", QStringLiteral("ab岩d"), {0x61, 0x00, 0x62, 0x00, 0xA9, 0x5C, 0x64, 0x00, 0x01}},
        {"last_byte_255", QString(QChar(0xFF41)), {0x41, 0xFF, 0x00}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        quint8 cycle = 0;
        EXPECT_EQ(simplecrypt::ExpandKey(simplecrypt::KeyBytes(c.text, 0), cycle), c.working);
        EXPECT_EQ(cycle, c.working.size());
    }
}

TEST(SimpleCrypt, DecryptFollowsTheKeyStreamAndUndoesTheEncipherer)
{
    // Long enough for the 145-byte cycle to start again eight times, so repeated table steps are
    // covered for the longest key too.
    const QByteArray source = sampleBytes(1200);
    const QString keys[] = {QStringLiteral("A"), QStringLiteral("岩g相7"), QString(QChar(0xFF41)),
                            QString(200, QChar(u'k'))}; // 401 working bytes: only the first 145 take part
    for (const QString &key : keys) {
        SCOPED_TRACE(key.size());
        TSimpleCrypt cipher;
        ASSERT_TRUE(cipher.SetKey(key));
        EXPECT_EQ(decrypt(cipher, source), decryptByKeyStream(key, source));
        EXPECT_EQ(decrypt(cipher, simplecrypt::Encipher(key, source)), source);
    }
}

TEST(SimpleCrypt, EveryCallStartsTheKeyStreamAfresh)
{
    TSimpleCrypt cipher;
    ASSERT_TRUE(cipher.SetKey(QStringLiteral("岩g相7")));
    const QByteArray source = sampleBytes(100);
    const QByteArray whole = decrypt(cipher, source);
    EXPECT_EQ(decrypt(cipher, source), whole) << "the key itself never changes";

    const QByteArray firstHalf = decrypt(cipher, source.first(50));
    // Started afresh, this half begins at working position 0 in its first use. Within the whole,
    // byte 50 falls on position 5 of the 9-byte cycle in its sixth use, so a text deciphered in
    // pieces does not match one deciphered at once.
    const QByteArray secondHalf = decrypt(cipher, source.sliced(50));
    EXPECT_EQ(firstHalf, whole.first(50));
    EXPECT_EQ(secondHalf, decryptByKeyStream(QStringLiteral("岩g相7"), source.sliced(50)));
    EXPECT_NE(secondHalf, whole.sliced(50));
}

// The length counts characters, not bytes, and a zero character ends the text: all three keys
// amount to "ab".
TEST(SimpleCrypt, KeyTextAndLength)
{
    TSimpleCrypt byLength;
    ASSERT_TRUE(byLength.SetKey(QStringLiteral("abcd"), 2));
    TSimpleCrypt shortText;
    ASSERT_TRUE(shortText.SetKey(QStringLiteral("ab")));
    TSimpleCrypt toTheZero;
    ASSERT_TRUE(toTheZero.SetKey(QStringLiteral("ab") + QChar(0) + QStringLiteral("cd")));
    const QByteArray source = sampleBytes(40);
    EXPECT_EQ(decrypt(byLength, source), decrypt(shortText, source));
    EXPECT_EQ(decrypt(toTheZero, source), decrypt(shortText, source));
}

TEST(SimpleCrypt, WithoutKeyNothingIsWritten)
{
    const quint8 source[3] = {1, 2, 3};
    // Filled with 7 so that a write by a refused call would show.
    quint8 destination[3] = {7, 7, 7};
    TSimpleCrypt cipher;
    EXPECT_FALSE(cipher.Decrypt(destination, source, 3));
    EXPECT_FALSE(cipher.SetKey(QString()));
    // A zero character in front leaves no key text, so this is refused like the empty one.
    EXPECT_FALSE(cipher.SetKey(QString(QChar(0)) + QStringLiteral("x")));
    EXPECT_FALSE(cipher.Decrypt(destination, source, 3));
    EXPECT_EQ(destination[0], 7);

    ASSERT_TRUE(cipher.SetKey(QStringLiteral("k")));
    EXPECT_FALSE(cipher.SetKey(QString())) << "an empty text keeps the key";
    EXPECT_TRUE(cipher.Decrypt(destination, source, 0));
    EXPECT_EQ(destination[0], 7) << "a count of 0 writes nothing";
    EXPECT_TRUE(cipher.Decrypt(destination, source, 3));
}

} // namespace
