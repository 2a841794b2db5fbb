/*
 * Feeds small hand-built fragments of classification tables and judgements to the core reader
 * under a given version, then checks what was held, what was warned about and what each version
 * writes back. The string helpers build the elements, readCore turns them into a boring log, and
 * the written* helpers list the records or element names a version puts out. Reading and writing
 * versions often differ within a test, so a rule of the reader can be told from one of the writer.
 * familyWarnings takes no data and answers for the latest read, so it has to be asked before the
 * next readCore.
 */
#include "exchange/judgements.h"

#include "coretestsupport.h"
#include "familytestsupport.h"

#include <gtest/gtest.h>

namespace {

using namespace grundora::test;

// One table row with its code and symbol; category and description are absent unless passed as
// extra, which goes inside the row after the symbol. An empty code still gives an empty code
// element, so a test that needs the element absent has to cut it out of the text.
QString tableRow(const QString &n, const QString &code, const QString &symbol, const QString &extra = {})
{
    return QStringLiteral("<%1><%1_コード>%2</%1_コード><%1_記号>%3</%1_記号>%4</%1>").arg(n, code, symbol, extra);
}

// The class sits in a child that repeats the family name, so 割れ目区分 holds its value in 割れ目区分_割れ目区分.
QString judgement(const QString &n, const QString &depth, const QString &value)
{
    return QStringLiteral("<%1><%1_下端深度>%2</%1_下端深度><%1_%1>%3</%1_%1></%1>").arg(n, depth, value);
}

// The class child is left out altogether here, which the reader tells apart from the empty child
// that judgement() gives for an empty value.
QString judgementWithoutValue(const QString &n, const QString &depth)
{
    return QStringLiteral("<%1><%1_下端深度>%2</%1_下端深度></%1>").arg(n, depth);
}

// Fracture degree is the one judgement here that states a range, with a top and a bottom depth;
// the others give a bottom depth alone.
QString fractureDegree(const QString &top, const QString &bottom, const QString &value)
{
    return QStringLiteral("<破砕度><破砕度_上端深度>%1</破砕度_上端深度><破砕度_下端深度>%2</破砕度_下端深度>"
                          "<破砕度_破砕度>%3</破砕度_破砕度></破砕度>")
        .arg(top, bottom, value);
}

// The row lacks both children, so 110, 200 and 201 give two warnings while 210 and 300 give none.
// The row is kept either way, and its code 5 comes back out as 005.
TEST(Judgements, ATableRowDemandsCategoryAndDescriptionUpTo201)
{
    const QString row = tableRow(QStringLiteral("硬軟区分判定表"), QStringLiteral("5"), QStringLiteral("A"));
    for (const int version : {110, 200, 201, 210, 300}) {
        SCOPED_TRACE(version);
        TBoringLogData data = readCore(row, version);
        ASSERT_EQ(data.hardnessTable.size(), 1u);
        EXPECT_EQ(data.hardnessTable[0].code, 5);
        const QStringList expected =
            version <= 201 ? QStringList({QStringLiteral("硬軟区分判定表_区分は必須です"), QStringLiteral("硬軟区分判定表_説明は必須です")})
                           : QStringList{};
        EXPECT_EQ(familyWarnings(), expected);
        // 1.10 has no judgement tables: the standard form leaves the row out (and says so).
        EXPECT_EQ(writtenRecords(data, version, false, QStringLiteral("硬軟区分判定表")),
                  version == 110 ? QStringList{}
                                 : QStringList{QStringLiteral("硬軟区分判定表_コード=005|硬軟区分判定表_記号=A|"
                                                              "硬軟区分判定表_区分=|硬軟区分判定表_説明=")});
    }
}

// A child that is absent costs its own row or judgement and nothing around it. An empty depth is a
// different case: such a judgement is kept, as the test of the writing order shows.
TEST(Judgements, RowsAndJudgementsWithoutARequiredChildAreSkippedAlone)
{
    // Four rows and two judgements go in. Row 2 has no symbol, row d loses its code element and
    // the first judgement loses its depth element, which leaves rows a and c and one judgement.
    const QString n = QStringLiteral("割れ目区分判定表");
    TBoringLogData data = readCore(tableRow(n, "1", "a") + QStringLiteral("<割れ目区分判定表><割れ目区分判定表_コード>2</割れ目区分判定表_コード></割れ目区分判定表>")
                                       + tableRow(n, "3", "c") + tableRow(n, "", "d").remove(QStringLiteral("<割れ目区分判定表_コード></割れ目区分判定表_コード>"))
                                       + judgementWithoutValue(QStringLiteral("割れ目区分"), {}).remove(QStringLiteral("<割れ目区分_下端深度></割れ目区分_下端深度>"))
                                       + judgement(QStringLiteral("割れ目区分"), "2", "3"),
                                   300);
    ASSERT_EQ(data.crackTable.size(), 2u);
    // Symbol c in second place shows that reading went on past the skipped row 2.
    EXPECT_EQ(data.crackTable[1].symbol, "c");
    EXPECT_EQ(data.cracks.size(), 1u);
    // One warning for each skipped element, so the table name appears twice.
    EXPECT_EQ(familyWarnings(), QStringList({QStringLiteral("割れ目区分判定表を読み飛ばしました"),
                                             QStringLiteral("割れ目区分判定表を読み飛ばしました"),
                                             QStringLiteral("割れ目区分を読み飛ばしました")}));
}

TEST(Judgements, FourClassificationsTakeTheirLongNamesIn400)
{
    // Each pair names the same data: the short name is read and written in 300, the long one in
    // 400.
    const struct
    {
        const char *shortName;
        const char *longName;
    } names[] = {
        {"コア形状区分", "ボーリングコアの形状区分"},
        {"割れ目区分", "割れ目の状態区分"},
        {"風化区分", "風化の程度区分"},
        {"変質区分", "熱水変質の程度区分"},
    };
    for (const auto &name : names) {
        const QString shortName = QString::fromUtf8(name.shortName);
        const QString longName = QString::fromUtf8(name.longName);
        SCOPED_TRACE(longName.toStdString());
        // The short elements carry 1 and the long ones 2, so the numbers in a written record tell
        // which of the two was read.
        const QString both = tableRow(shortName + "判定表", "1", "s") + judgement(shortName, "1", "1")
            + tableRow(longName + "判定表", "2", "l") + judgement(longName, "2", "2");
        TBoringLogData data300 = readCore(both, 300);
        TBoringLogData data400 = readCore(both, 400);
        // value(0) gives an empty string for an empty list, so a family that was not written fails
        // the comparison instead of reading out of range.
        EXPECT_EQ(writtenRecords(data300, 300, false, shortName + "判定表").value(0),
                  QStringLiteral("%1判定表_コード=001|%1判定表_記号=s|%1判定表_区分=|%1判定表_説明=").arg(shortName));
        // Across versions the data keeps its numbers and changes its name: what 300 read as the
        // short name with class 1 goes out in 400 under the long name as 001, and the reverse
        // holds below.
        EXPECT_EQ(writtenRecords(data300, 400, false, longName).value(0),
                  QStringLiteral("%1_下端深度=1.00|%1_%1=001").arg(longName));
        EXPECT_EQ(writtenRecords(data400, 400, false, longName + "判定表").value(0),
                  QStringLiteral("%1判定表_コード=002|%1判定表_記号=l|%1判定表_区分=|%1判定表_説明=").arg(longName));
        EXPECT_EQ(writtenRecords(data400, 300, false, shortName).value(0),
                  QStringLiteral("%1_下端深度=2.00|%1_%1=002").arg(shortName));
        // Two families are one table and one judgement; had the short elements been read as well,
        // their values would show up in the lists.
        EXPECT_EQ(writtenFamilies(data400, 400).size(), 2) << "only the 4.00 elements were read";
    }
}

// Reading before 4.00 warns but still keeps the data, so a log read as 300 can be written in full
// as 400.
TEST(Judgements, FractureDegreeIsWarnedAboutBefore400AndWrittenOnlyIn400)
{
    const QString core = QStringLiteral("<破砕度判定表><破砕度判定表_項目名>項目</破砕度判定表_項目名></破砕度判定表>")
        + fractureDegree("0", "1", "1") + fractureDegree("1", "2", "2");
    TBoringLogData data = readCore(core, 300);
    EXPECT_EQ(data.fractureDegreeTables.size(), 1u);
    EXPECT_EQ(data.fractureDegrees.size(), 2u);
    // The two 破砕度 elements share one warning, as it is given per element name and not per
    // occurrence.
    EXPECT_EQ(familyWarnings(), QStringList({QStringLiteral("このバージョンにおいて破砕度判定表は定義されていません"),
                                             QStringLiteral("このバージョンにおいて破砕度は定義されていません")}));
    EXPECT_EQ(writtenFamilies(data, 300), QStringList{});
    EXPECT_EQ(writtenFamilies(data, 400), QStringList({QStringLiteral("破砕度判定表"), QStringLiteral("破砕度")}));

    // The result is dropped because this read is made for its warnings alone.
    readCore(core, 400);
    EXPECT_EQ(familyWarnings(), QStringList{});
    readCore({}, 300);
    EXPECT_EQ(familyWarnings(), QStringList{}) << "no warning without the elements";
}

// Unlike fracture degree, which an older version reads with a warning, rock grades in a 1.10 file
// are passed over silently and nothing is held. Writing 2.00 data as 1.10 leaves them out too.
TEST(Judgements, RockGradesBelongTo200On)
{
    const QString core = QStringLiteral("<岩級区分判定表><岩級区分判定表_判定><岩級区分判定表_コード>1</岩級区分判定表_コード>"
                                        "<岩級区分判定表_記号>A</岩級区分判定表_記号></岩級区分判定表_判定></岩級区分判定表>")
        + judgement(QStringLiteral("岩級区分"), "3", "950");
    TBoringLogData data110 = readCore(core, 110);
    EXPECT_TRUE(data110.rockGradeTables.empty());
    EXPECT_TRUE(data110.rockGrades.empty());
    EXPECT_EQ(familyWarnings(), QStringList{});
    TBoringLogData data200 = readCore(core, 200);
    EXPECT_EQ(data200.rockGradeTables.size(), 1u);
    ASSERT_EQ(data200.rockGrades.size(), 1u);
    EXPECT_EQ(data200.rockGrades[0].value, 950);
    EXPECT_EQ(writtenFamilies(data200, 110), QStringList{});
    EXPECT_EQ(writtenFamilies(data200, 200), QStringList({QStringLiteral("岩級区分判定表"), QStringLiteral("岩級区分")}));
}

// Whether the class child may be left out depends on the version: the cases up to 210 warn, those
// from 300 on do not. The judgement is kept in both, with NoValueInt as its class.
TEST(Judgements, AJudgementWithoutItsClassHasNoClass)
{
    const struct
    {
        const char *element;
        int version;
        bool warned;
    } cases[] = {
        {"硬軟区分", 210, true},  {"硬軟区分", 300, false}, {"コア形状区分", 200, true},
        {"ボーリングコアの形状区分", 400, false}, {"岩級区分", 201, true}, {"岩級区分", 400, false},
    };
    for (const auto &c : cases) {
        const QString n = QString::fromUtf8(c.element);
        SCOPED_TRACE(n.toStdString() + " " + std::to_string(c.version));
        TBoringLogData data = readCore(judgementWithoutValue(n, "1"), c.version);
        // Each case reads a single judgement, so just one of these lists is filled, and finding it
        // spares the cases a member pointer. The ASSERT_NE below must come before the iterator is
        // dereferenced.
        std::vector<zandrel::TDepthIntObject> *lists[] = {&data.hardnesses, &data.coreShapes, &data.rockGrades};
        const auto list = std::ranges::find_if(lists, [](auto *l) { return !l->empty(); });
        ASSERT_NE(list, std::end(lists));
        EXPECT_EQ((*list)->front().value, zandrel::NoValueInt);
        EXPECT_EQ(familyWarnings(), c.warned ? QStringList{n + u'_' + n + QStringLiteral("は必須です")} : QStringList{});
        // A version that lets the child be left out gets the judgement back as it was read, also through our own
        // form; one that demands it, and other versions, an empty child.
        const QString withEmptyClass = QStringLiteral("%1_下端深度=1.00|%1_%1=").arg(n);
        EXPECT_EQ(writtenRecords(data, c.version, false, n),
                  QStringList{c.warned ? withEmptyClass : QStringLiteral("%1_下端深度=1.00").arg(n)});
        // A trip through our own form must not lose whether the child was absent. Otherwise 硬軟区分
        // read in 300 would come back with an empty child it never had.
        TBoringLogData stored = roundTrip(data, 400, true);
        EXPECT_EQ(writtenRecords(stored, c.version, false, n), writtenRecords(data, c.version, false, n));
        if (n == u"硬軟区分") {
            // The other version lies across the 210 and 300 divide, and the empty child is
            // expected in both directions: an absent child is given back as absent only to the
            // version it was read in.
            const int other = c.version == 300 ? 210 : 300;
            EXPECT_EQ(writtenRecords(data, other, false, n), QStringList{withEmptyClass}) << other;
        }
    }
    // In a version that does not define 破砕度, the absent class adds no warning of its own to the
    // one about the element.
    TBoringLogData ranges = readCore(QStringLiteral("<破砕度><破砕度_上端深度>0</破砕度_上端深度><破砕度_下端深度>1</破砕度_下端深度></破砕度>"), 210);
    ASSERT_EQ(ranges.fractureDegrees.size(), 1u);
    EXPECT_EQ(ranges.fractureDegrees[0].value, zandrel::NoValueInt);
    EXPECT_EQ(familyWarnings(), QStringList{QStringLiteral("このバージョンにおいて破砕度は定義されていません")});
}

// Three digits is a least width, not a limit: 5 becomes 005 and 1234 stays whole. The sign is not
// counted, so -1 becomes -001 in the extended form, while the standard form writes it empty. Text
// that is no number, such as abc, also ends up empty.
TEST(Judgements, ClassValuesAreWrittenWithThreeDigitsNoClassEmptyInTheStandardForm)
{
    const struct
    {
        const char *value;
        bool extended;
        const char *written;
    } cases[] = {
        {"-1", false, ""}, {"-1", true, "-001"}, {"", false, ""}, {"", true, ""},
        {"0", false, "000"}, {"5", true, "005"}, {"1234", false, "1234"}, {"abc", false, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.value) + (c.extended ? " extended" : ""));
        // The extended flag is used for the read as well as for both writes, so each case stays
        // within one form.
        TBoringLogData data = readCore(judgement(QStringLiteral("硬軟区分"), "1", QString::fromUtf8(c.value))
                                           + fractureDegree("0", "1", QString::fromUtf8(c.value)),
                                       400, c.extended);
        EXPECT_EQ(writtenRecords(data, 300, c.extended, QStringLiteral("硬軟区分")).value(0),
                  QStringLiteral("硬軟区分_下端深度=1.00|硬軟区分_硬軟区分=") + QString::fromUtf8(c.written));
        // Fracture degree has to be written as 400, since 300 leaves it out; hardness goes out as
        // 300 above.
        EXPECT_EQ(writtenRecords(data, 400, c.extended, QStringLiteral("破砕度")).value(0),
                  QStringLiteral("破砕度_上端深度=0.00|破砕度_下端深度=1.00|破砕度_破砕度=") + QString::fromUtf8(c.written));
    }
}

// A code list table nests its rows, and its children may come in mixed order. Writing sorts them
// by kind, with item names before rows and code and symbol before descriptions, but keeps the
// file's order within a kind.
TEST(Judgements, CodeListTablesKeepItemNamesRowsAndDescriptionsInOrder)
{
    const QString n = QStringLiteral("岩級区分判定表");
    // The descriptions stand on both sides of the code and symbol, so the reader has to gather
    // them from the whole row to get 一, 二, 三.
    const QString row = QStringLiteral("<%1_判定><%1_説明>一</%1_説明><%1_コード>%2</%1_コード><%1_記号>%3</%1_記号>"
                                       "<%1_説明>二</%1_説明><%1_説明>三</%1_説明></%1_判定>");
    // The first 判定 has a symbol but no code and is skipped. The second table is empty, yet it is
    // kept and written back as an empty element.
    TBoringLogData data = readCore(
        QStringLiteral("<%1>%2<%1_項目名>硬さ</%1_項目名><%1_判定><%1_記号>欠</%1_記号></%1_判定>%3<%1_項目名>割れ目</%1_項目名></%1>"
                       "<%1/>")
            .arg(n, row.arg(n, "7", "CH"), row.arg(n, "12", "CM")),
        300);
    ASSERT_EQ(data.rockGradeTables.size(), 2u);
    const TTextListTable &table = data.rockGradeTables[0];
    EXPECT_EQ(table.itemNames, QStringList({QStringLiteral("硬さ"), QStringLiteral("割れ目")}));
    ASSERT_EQ(table.entries.size(), 2u) << "the row without its code is skipped alone";
    EXPECT_EQ(table.entries[1].descriptions, QStringList({QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三")}));
    // The warning names the row element, not the table, because the table itself survives.
    EXPECT_EQ(familyWarnings(), QStringList{QStringLiteral("岩級区分判定表_判定を読み飛ばしました")});
    const QString written = writtenCoreDump(data, 300);
    EXPECT_EQ(written, QStringLiteral("0 岩級区分判定表\n"
                                      "  0 岩級区分判定表_項目名 \"硬さ\"\n"
                                      "  0 岩級区分判定表_項目名 \"割れ目\"\n"
                                      "  0 岩級区分判定表_判定\n"
                                      "    0 岩級区分判定表_コード \"007\"\n"
                                      "    0 岩級区分判定表_記号 \"CH\"\n"
                                      "    0 岩級区分判定表_説明 \"一\"\n"
                                      "    0 岩級区分判定表_説明 \"二\"\n"
                                      "    0 岩級区分判定表_説明 \"三\"\n"
                                      "  0 岩級区分判定表_判定\n"
                                      "    0 岩級区分判定表_コード \"012\"\n"
                                      "    0 岩級区分判定表_記号 \"CM\"\n"
                                      "    0 岩級区分判定表_説明 \"一\"\n"
                                      "    0 岩級区分判定表_説明 \"二\"\n"
                                      "    0 岩級区分判定表_説明 \"三\"\n"
                                      "0 岩級区分判定表\n"));
}

// Tables keep the file's order, so code 9 stays ahead of 1, while judgements are put in order of
// depth on writing.
TEST(Judgements, JudgementsAreWrittenByDepthTablesInFileOrder)
{
    const QString n = QStringLiteral("変質区分");
    TBoringLogData data = readCore(tableRow(n + "判定表", "9", "z") + tableRow(n + "判定表", "1", "a")
                                       + judgement(n, "10", "1") + judgement(n, "", "2") + judgement(n, "5", "3"),
                                   300);
    // The swap leaves the list out of depth order whether or not the reader had sorted it, so the
    // order below has to come from the writer.
    std::swap(data.alterations[0], data.alterations[2]);
    EXPECT_EQ(writtenRecords(data, 300, false, n + "判定表").join(u'/'),
              QStringLiteral("変質区分判定表_コード=009|変質区分判定表_記号=z|変質区分判定表_区分=|変質区分判定表_説明=/"
                             "変質区分判定表_コード=001|変質区分判定表_記号=a|変質区分判定表_区分=|変質区分判定表_説明="));
    // The empty depth comes first, and 5.00 before 10.00 shows that depths compare as numbers; as
    // text, 10.00 would lead.
    EXPECT_EQ(writtenRecords(data, 300, false, n),
              QStringList({QStringLiteral("変質区分_下端深度=|変質区分_変質区分=002"),
                           QStringLiteral("変質区分_下端深度=5.00|変質区分_変質区分=003"),
                           QStringLiteral("変質区分_下端深度=10.00|変質区分_変質区分=001")}));
}

// Each judgement is added ahead of its table, apart from 岩級区分, and the output still has the table
// first in each pair.
TEST(Judgements, WritingOrderOfTheFamilies)
{
    QString core;
    for (const char *n : {"硬軟区分", "ボーリングコアの形状区分", "割れ目の状態区分", "風化の程度区分", "熱水変質の程度区分"}) {
        const QString name = QString::fromUtf8(n);
        core += judgement(name, "1", "1") + tableRow(name + "判定表", "1", "a");
    }
    core += fractureDegree("0", "1", "1") + QStringLiteral("<破砕度判定表/><岩級区分判定表/>") + judgement(QStringLiteral("岩級区分"), "1", "1");
    TBoringLogData data = readCore(core, 400);
    EXPECT_EQ(writtenFamilies(data, 400).join(u' '),
              QStringLiteral("硬軟区分判定表 硬軟区分 ボーリングコアの形状区分判定表 ボーリングコアの形状区分 割れ目の状態区分判定表 "
                             "割れ目の状態区分 風化の程度区分判定表 風化の程度区分 熱水変質の程度区分判定表 熱水変質の程度区分 "
                             "破砕度判定表 破砕度 岩級区分判定表 岩級区分"));
}

} // namespace
