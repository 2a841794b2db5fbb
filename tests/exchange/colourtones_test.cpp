/*
 * Checks how colour tones, observation notes and observation lines are read from core elements and
 * written back under versions 110 to 400. readCore turns element text into a TBoringLogData,
 * familyWarnings tells what that read reported, and the written... helpers put the same data out
 * for a given version. Several tests change the data between reading and writing, to show which
 * texts of the file are kept and which are formed anew.
 */
#include "exchange/colourtones.h"

#include "familytestsupport.h"

#include <gtest/gtest.h>

namespace {

using namespace grundora::test;

// The code has two digits for each of the first four characters, in their order, and 00 where a
// character is missing or carries no colour. "暗灰色" gives 22, 08, 00 and a filling 00. In "暗灰褐色系"
// the fifth character no longer counts, which leaves 22, 08, 02, 00. For the name beyond the basic
// plane, counting UTF-16 units would push the 08 of "灰" from the second place to the third.
TEST(ColourTones, ColourCodeOf110WeighsTheFirstFourCharacters)
{
    const struct
    {
        const char *name;
        const char *code;
    } cases[] = {
        {"暗灰色", "22080000"},  {"暗灰褐色系", "22080200"}, {"黄褐色", "04020000"}, {"灰", "08000000"},
        {"", "00000000"},         {"斑帯雑濃", "26242523"},   {"緑ｸﾞﾚｰ", "05000000"},
        // A character beyond the basic plane is one character, not two.
        {"𠮟灰", "00080000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ColourCode110(QString::fromUtf8(c.name)), c.code) << c.name;
}

TEST(ColourTones, The110FormKeepsNoCodeAndWritesTheNamesCode)
{
    // The code 99999999 is deliberately not the one that belongs to the name, 22080000, so the
    // writes below show which of the two was used.
    TBoringLogData data = readCore(QStringLiteral("<色調><色調_コード>99999999</色調_コード><色調_下端深度>1.5</色調_下端深度>"
                                                  "<色調_状態>暗灰色</色調_状態></色調>"),
                                   110);
    ASSERT_EQ(data.colorTones.size(), 1u);
    EXPECT_EQ(data.colorTones[0].text, "暗灰色");
    // A code that disagrees with the name is accepted without a warning.
    EXPECT_TRUE(familyWarnings().isEmpty());
    // A 1.10 write gives the file's code back while the tone is unchanged; the extended form writes the name's
    // code and carries the file's one beside it.
    EXPECT_EQ(writtenRecords(data, 110, false, QStringLiteral("色調")),
              QStringList{QStringLiteral("色調_下端深度=1.50|色調_状態=暗灰色|色調_コード=99999999")});
    EXPECT_EQ(writtenRecords(data, 110, true, QStringLiteral("色調")),
              QStringList{QStringLiteral("色調_下端深度=1.50|色調_状態=暗灰色|色調_コード=22080000|保持テキスト=")})
        << "the version alone decides the form";
    // From 200 on the name has another child and there is no code child, so the file's code has no
    // place in the standard form.
    EXPECT_EQ(writtenRecords(data, 200, false, QStringLiteral("色調")),
              QStringList{QStringLiteral("色調_下端深度=1.50|色調_色調名=暗灰色")});
    // The code kept from the file holds only for the name it came with. After the edit it is
    // formed from the new name: 04 for "黄", 02 for "褐", 00 for "色".
    data.colorTones[0].text = QStringLiteral("黄褐色");
    EXPECT_EQ(writtenRecords(data, 110, false, QStringLiteral("色調")),
              QStringList{QStringLiteral("色調_下端深度=1.50|色調_状態=黄褐色|色調_コード=04020000")})
        << "an edited tone takes its name's code";
    // An empty name leaves the code child empty too, although ColourCode110 gives "00000000" for
    // an empty text.
    data.colorTones[0].text.clear();
    EXPECT_EQ(writtenRecords(data, 110, false, QStringLiteral("色調")),
              QStringList{QStringLiteral("色調_下端深度=1.50|色調_状態=|色調_コード=")})
        << "no name, no code";
}

TEST(ColourTones, EachFormReadsOnlyItsOwnNameChild)
{
    // Both name children in one element, with different texts, so that the result tells which one
    // was taken: 110 reads "色調_状態" and 300 reads "色調_色調名".
    const QString both = QStringLiteral("<色調><色調_下端深度>2</色調_下端深度><色調_状態>状態</色調_状態>"
                                        "<色調_色調名>名</色調_色調名><色調_コード>1</色調_コード></色調>");
    EXPECT_EQ(readCore(both, 110).colorTones.at(0).text, "状態");
    EXPECT_EQ(readCore(both, 300).colorTones.at(0).text, "名");
}

TEST(ColourTones, AnElementWithoutARequiredChildIsSkippedAlone)
{
    const struct
    {
        int version;
        const char *element;
        const char *missing;
    } cases[] = {
        {110, "<色調><色調_下端深度>1</色調_下端深度><色調_状態>灰</色調_状態></色調>", "色調_コード"},
        {110, "<色調><色調_下端深度>1</色調_下端深度><色調_コード>1</色調_コード></色調>", "色調_状態"},
        {400, "<色調><色調_色調名>灰</色調_色調名></色調>", "色調_下端深度"},
        {400, "<観察記事><観察記事_下端深度>1</観察記事_下端深度><観察記事_記事>a</観察記事_記事></観察記事>",
         "観察記事_上端深度"},
        {400, "<観察記事枠線/>", "観察記事枠線_下端深度"},
    };
    // One complete element of each of the three families. The tone carries both name children and
    // a code, so it is complete under 110 as well as under 400.
    const QString good = QStringLiteral("<色調><色調_下端深度>3</色調_下端深度><色調_状態>黒</色調_状態>"
                                        "<色調_色調名>黒</色調_色調名><色調_コード>1</色調_コード></色調>"
                                        "<観察記事><観察記事_上端深度>2</観察記事_上端深度><観察記事_下端深度>3</観察記事_下端深度>"
                                        "<観察記事_記事>b</観察記事_記事></観察記事>"
                                        "<観察記事枠線><観察記事枠線_下端深度>3</観察記事枠線_下端深度></観察記事枠線>");
    for (const auto &c : cases) {
        const QString element = QString::fromUtf8(c.element);
        SCOPED_TRACE(element.toStdString());
        // The faulty element comes first, so a reader that gave up at it would lose the good ones
        // behind it. One record in each list shows that it was skipped alone.
        const TBoringLogData data = readCore(element + good, c.version);
        EXPECT_EQ(data.colorTones.size(), 1u);
        EXPECT_EQ(data.observations.size(), 1u);
        EXPECT_EQ(data.observationLines.size(), 1u);
        // Takes the element's name from its opening tag. For "<観察記事枠線/>" the cut ends before the
        // closing bracket and still holds the slash, which remove() then drops.
        const QString family = element.mid(1, element.indexOf(u'>') - 1).remove(u'/');
        EXPECT_EQ(familyWarnings(), QStringList{family + QStringLiteral("を読み飛ばしました")});
    }
}

TEST(ColourTones, ANoteWithoutItsTextIsDemandedUpTo201)
{
    const QString note = QStringLiteral(
        "<観察記事><観察記事_上端深度>0</観察記事_上端深度><観察記事_下端深度>1</観察記事_下端深度></観察記事>");
    // 201 is the last version that demands the text and 210 the first that does not. The note
    // itself is kept in all of them, with an empty text.
    for (const int version : {110, 200, 201, 210, 300, 400}) {
        SCOPED_TRACE(version);
        const TBoringLogData data = readCore(note, version);
        ASSERT_EQ(data.observations.size(), 1u);
        EXPECT_EQ(data.observations[0].text, "");
        const QStringList expected = version <= 201 ? QStringList{QStringLiteral("観察記事_記事は必須です")} : QStringList{};
        EXPECT_EQ(familyWarnings(), expected);
    }
}

TEST(ColourTones, WritingSortsByDepthEmptyFirstAndWritesDepthsAsRead)
{
    // The families are mixed and out of order on purpose. The depth "x" is no number and sorts as
    // an empty one, ahead of 5; the line without a depth goes before 2.345. In the output the
    // tones come first, then the notes, then the lines, however the file mixed them.
    TBoringLogData data = readCore(
        QStringLiteral("<色調><色調_下端深度>5</色調_下端深度><色調_色調名>c</色調_色調名></色調>"
                       "<観察記事枠線><観察記事枠線_下端深度>2.345</観察記事枠線_下端深度></観察記事枠線>"
                       "<観察記事><観察記事_上端深度>4</観察記事_上端深度><観察記事_下端深度>8</観察記事_下端深度>"
                       "<観察記事_記事>n2</観察記事_記事></観察記事>"
                       "<観察記事><観察記事_上端深度>0</観察記事_上端深度><観察記事_下端深度>2</観察記事_下端深度>"
                       "<観察記事_記事>n1</観察記事_記事></観察記事>"
                       "<観察記事枠線><観察記事枠線_下端深度></観察記事枠線_下端深度></観察記事枠線>"
                       "<色調><色調_下端深度>x</色調_下端深度><色調_色調名>a</色調_色調名></色調>"),
        300);
    // Reading sorts too; written in another order they come back sorted.
    std::swap(data.colorTones[0], data.colorTones[1]);
    // The notes were sorted to start at 0 and 4; swapped, they go out right only if the writer
    // sorts for itself.
    std::swap(data.observations[0], data.observations[1]);
    std::swap(data.observationLines[0], data.observationLines[1]);
    // A depth that is no number and one with more decimals than a depth holds go out as the file gave them.
    EXPECT_EQ(writtenCoreDump(data, 300), QStringLiteral("0 色調\n"
                                                         "  0 色調_下端深度 \"x\"\n"
                                                         "  0 色調_色調名 \"a\"\n"
                                                         "0 色調\n"
                                                         "  0 色調_下端深度 \"5.00\"\n"
                                                         "  0 色調_色調名 \"c\"\n"
                                                         "0 観察記事\n"
                                                         "  0 観察記事_上端深度 \"0.00\"\n"
                                                         "  0 観察記事_下端深度 \"2.00\"\n"
                                                         "  0 観察記事_記事 \"n1\"\n"
                                                         "0 観察記事\n"
                                                         "  0 観察記事_上端深度 \"4.00\"\n"
                                                         "  0 観察記事_下端深度 \"8.00\"\n"
                                                         "  0 観察記事_記事 \"n2\"\n"
                                                         "0 観察記事枠線\n"
                                                         "  0 観察記事枠線_下端深度\n"
                                                         "0 観察記事枠線\n"
                                                         "  0 観察記事枠線_下端深度 \"2.345\"\n"));
}

TEST(ColourTones, EmptyListsWriteNothing)
{
    TBoringLogData data;
    // An empty list leaves no placeholder element, in the oldest version as in the latest.
    EXPECT_EQ(writtenFamilies(data, 110), QStringList{});
    EXPECT_EQ(writtenFamilies(data, 400), QStringList{});
}

} // namespace
