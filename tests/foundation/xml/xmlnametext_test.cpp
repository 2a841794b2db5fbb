#include "foundation/xml/xmlnametext_p.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

using zandrel::xmlname::sameNameText;

// A name of size units, Japanese and ASCII mixed as in the exchange files' element names.
QString nameOf(qsizetype size)
{
    static const QString units = QStringLiteral("標準貫入試験_下端深度Nabc打撃回数0123456789");
    return units.first(size);
}

// Lengths 0 to 17 cover no whole word, one, several, and each tail of 0 to 3 units after them. A copy in its own
// memory is the same name; a unit changed anywhere, in its low byte or its high byte, is another.
TEST(XmlNameText, AUnitChangedAtAnyPositionMakesAnotherName)
{
    for (qsizetype size = 0; size <= 17; ++size) {
        const QString name = nameOf(size);
        const QString copy(name.constData(), name.size()); // not sharing the text
        if (size > 0) {
            ASSERT_NE(name.constData(), copy.constData());
        }
        EXPECT_TRUE(sameNameText(name, copy)) << size;
        for (qsizetype at = 0; at < size; ++at) {
            for (const char16_t flip : {char16_t(0x0001), char16_t(0x0100), char16_t(0x8000)}) {
                QString changed = copy;
                changed[at] = QChar(char16_t(changed[at].unicode() ^ flip));
                EXPECT_FALSE(sameNameText(name, changed)) << size << " at " << at << " flip " << int(flip);
                EXPECT_FALSE(sameNameText(changed, name)) << size << " at " << at << " flip " << int(flip);
            }
        }
    }
}

// A name is never the same as a longer or shorter one, even where one begins the other.
TEST(XmlNameText, NamesOfOtherLengthsDiffer)
{
    for (qsizetype size = 0; size <= 17; ++size) {
        for (qsizetype other = 0; other <= 17; ++other) {
            EXPECT_EQ(sameNameText(nameOf(size), nameOf(other)), size == other) << size << " " << other;
        }
    }
}

TEST(XmlNameText, EmptyNamesAreTheSameWhereverTheyLie)
{
    const QString text = QStringLiteral("abc");
    EXPECT_TRUE(sameNameText(QStringView(), QStringView()));
    EXPECT_TRUE(sameNameText(QString(), QStringLiteral("")));
    EXPECT_TRUE(sameNameText(QStringView(text).first(0), QStringView(text).sliced(2, 0)));
    EXPECT_FALSE(sameNameText(QStringView(), text));
    EXPECT_FALSE(sameNameText(text, QString()));
}

// A view into a longer text (at any offset, so its words lie at any alignment) compares its own units only: what
// follows it in its text does not count, whatever it is.
TEST(XmlNameText, ViewsCompareTheirOwnUnitsOnly)
{
    const QString name = nameOf(17);
    for (qsizetype offset = 0; offset < 4; ++offset) {
        const QString before(offset, u'*');
        const QString longer = before + name + QStringLiteral("X標準");
        const QString otherwise = before + name + QStringLiteral("Y試験");
        for (qsizetype size = 0; size <= 17; ++size) {
            const QStringView own = QStringView(longer).sliced(offset, size);
            const QStringView other = QStringView(otherwise).sliced(offset, size);
            EXPECT_TRUE(sameNameText(own, other)) << offset << " " << size;
            EXPECT_TRUE(sameNameText(own, nameOf(size))) << offset << " " << size;
            // Views that start at one place are one name only at one length.
            EXPECT_FALSE(sameNameText(own, QStringView(longer).sliced(offset, size + 1))) << offset << " " << size;
            // One unit more of each is the same too, but past the name it takes in the units that differ.
            EXPECT_EQ(sameNameText(QStringView(longer).sliced(offset, size + 1),
                                   QStringView(otherwise).sliced(offset, size + 1)),
                      size < 17)
                << offset << " " << size;
        }
    }
}

} // namespace
