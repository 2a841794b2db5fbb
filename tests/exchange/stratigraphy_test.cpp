/*
 * Checks how geological ages, engineering classes and stratum names are read and written by
 * version. readCore reads the element text as a given version, familyWarnings shows what that read
 * complained of, and writtenRecords gives the written records as name=value children joined by
 * bars. An age is held both as a code and as nine-digit limits: versions up to 210 write the code,
 * 300 and 400 write the limits, and many cases here follow a record from one system into the
 * other. The extended form carries the code along, so that a boring stored as 400 returns it.
 */
#include "exchange/stratigraphy.h"

#include "coretestsupport.h"
#include "familytestsupport.h"
#include "foundation/errors/errorlist.h"

#include <gtest/gtest.h>

namespace {

using namespace grundora::test;
using zandrel::TGeologicalAge;

// Both depths are given, because an age that lacks its top depth is skipped and would leave
// nothing to compare.
QString age(const QString &children)
{
    return QStringLiteral("<地質時代><地質時代_上端深度>1</地質時代_上端深度><地質時代_下端深度>2</地質時代_下端深度>%1</地質時代>")
        .arg(children);
}

QString ageCode(const QString &code)
{
    return QStringLiteral("<地質時代_コード>%1</地質時代_コード>").arg(code);
}

QString limits(const TGeologicalAge &age)
{
    // An unset value gives an empty text and zero gives 0, so the two stay apart: 0/0/0// has a
    // code and formation limits of zero and no metamorphism limits, while //// has nothing set at
    // all.
    return QStringList({age.code.ToString(), age.formationUpper.ToString(), age.formationLower.ToString(),
                        age.metamorphismUpper.ToString(), age.metamorphismLower.ToString()})
        .join(u'/');
}

TEST(Stratigraphy, AgesReadIntoCodeAndNineDigitLimits)
{
    // In coded versions the limits follow from the code: class 1 of 110 gives 111010000 for both,
    // while codes without a matching age, such as 5 or 12345, give 0. A missing code element
    // counts as code 0, but an empty one leaves code and limits unset. Limit elements in a 210
    // text are passed over without a warning. From 300 on the limits are read directly, a missing
    // or unreadable one stays unset, and a code element is refused with a warning.
    const struct
    {
        int version;
        const char *children;
        const char *limits; // code / formation upper / lower / metamorphism upper / lower
        const char *warning;
    } cases[] = {
        {110, "<地質時代_コード>1</地質時代_コード>", "1/111010000/111010000//", ""},
        {110, "<地質時代_コード>2</地質時代_コード>", "2/111020000/111020000//", ""},
        {110, "<地質時代_コード>5</地質時代_コード>", "5/0/0//", ""},
        {110, "", "0/0/0//", ""},
        {110, "<地質時代_コード></地質時代_コード>", "////", ""},
        {200, "<地質時代_コード>11000</地質時代_コード>", "11000/111000000/111000000//", ""},
        {201, "<地質時代_コード>99999</地質時代_コード>", "99999/0/0//", ""},
        {210, "<地質時代_コード>12345</地質時代_コード>", "12345/0/0//", ""},
        {210, "<地質時代_形成年代上限>111020000</地質時代_形成年代上限>", "0/0/0//", ""},
        {300, "<地質時代_形成年代上限>111020000</地質時代_形成年代上限><地質時代_地質時代名>更新世</地質時代_地質時代名>",
         "0/111020000///", ""},
        {400,
         "<地質時代_地質時代名>x</地質時代_地質時代名><地質時代_形成年代上限>1</地質時代_形成年代上限>"
         "<地質時代_形成年代下限>2</地質時代_形成年代下限><地質時代_変成年代上限>3</地質時代_変成年代上限>"
         "<地質時代_変成年代下限>y</地質時代_変成年代下限>",
         "0/1/2/3/", ""},
        {300, "<地質時代_コード>1</地質時代_コード><地質時代_地質時代名>x</地質時代_地質時代名>", "0////",
         "このバージョンにおいて地質時代_コードは定義されていません"},
        {400, "", "0////", "地質時代_地質時代名は必須です"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + " " + c.children);
        const TBoringLogData data = readCore(age(QString::fromUtf8(c.children)), c.version);
        ASSERT_EQ(data.geologicalAges.size(), 1u);
        EXPECT_EQ(limits(data.geologicalAges[0]), QString::fromUtf8(c.limits));
        const QString warning = QString::fromUtf8(c.warning);
        EXPECT_EQ(familyWarnings(), warning.isEmpty() ? QStringList{} : QStringList{warning});
    }
}

TEST(Stratigraphy, AgesWrittenInTheCodeSystemOfTheVersion)
{
    const auto record = [](const QString &code, int upper, const QString &name) {
        TGeologicalAge age;
        // Raw depths count hundred-thousandths: 100000 is written as 1.00.
        age.topDepth.SetRaw(100000);
        age.depth.SetRaw(200000);
        // No code and code 0 are different states, so an empty string must leave the field unset.
        // With a limit of 0, the unset code goes out as 99999 in 201, while code 0 goes out as
        // 00000 in 210.
        if (!code.isEmpty())
            age.code = zandrel::TInt(code.toInt());
        age.formationUpper = zandrel::TInt(upper);
        age.formationLower = zandrel::TInt(upper);
        age.name = name;
        return age;
    };
    const QString depths = QStringLiteral("地質時代_上端深度=1.00|地質時代_下端深度=2.00|");
    // Without a code of its own a record gets one from its limit: 111020000 becomes 002 in 110 and
    // 11200 in 210, each padded to its version's width. A limit with no code there falls back to
    // 999 or 99999, and a name known for the limit then replaces the record's, as 100000000 gives
    // 顕生代 instead of x. The name 先第四紀 gives 11040 in 200 with the name left empty, but 先x stays
    // text. From 300 on the limits go out with nine digits, so 5 is written as 000000005.
    const struct
    {
        TGeologicalAge age;
        int version;
        const char *written; // after the depths
    } cases[] = {
        {record("1", 111010000, "完新世"), 110, "地質時代_コード=001|地質時代_時代名=完新世"},
        {record("", 111020000, "更新世"), 110, "地質時代_コード=002|地質時代_時代名=更新世"},
        {record("", 0, "x"), 110, "地質時代_コード=999|地質時代_時代名=x"},
        {record("", 111000000, "x"), 110, "地質時代_コード=999|地質時代_時代名=第四紀"},
        {record("", 123456789, "x"), 110, "地質時代_コード=999|地質時代_時代名=x"},
        {record("", zandrel::NoValueInt, "x"), 110, "地質時代_コード=|地質時代_時代名=x"},
        {record("", 111020000, "更新世"), 210, "地質時代_コード=11200|地質時代_時代名=更新世"},
        {record("11000", 0, "第四紀"), 200, "地質時代_コード=11000|地質時代_時代名=第四紀"},
        // A later version's record (code 0) goes out with the code of the age its limit names.
        {record("0", 111020000, "更新世"), 210, "地質時代_コード=11200|地質時代_時代名=更新世"},
        {record("0", 0, "x"), 210, "地質時代_コード=00000|地質時代_時代名=x"},
        {record("", 123456789, "先第四紀"), 200, "地質時代_コード=11040|地質時代_時代名="},
        {record("", 123456789, "先x"), 200, "地質時代_コード=99999|地質時代_時代名=先x"},
        {record("", 100000000, "x"), 201, "地質時代_コード=99999|地質時代_時代名=顕生代"},
        {record("", 0, "x"), 201, "地質時代_コード=99999|地質時代_時代名=x"},
        {record("1", 111010000, "完新世"), 300,
         "地質時代_地質時代名=完新世|地質時代_形成年代上限=111010000|地質時代_形成年代下限=111010000|"
         "地質時代_変成年代上限=|地質時代_変成年代下限="},
        {record("", 5, ""), 400,
         "地質時代_地質時代名=|地質時代_形成年代上限=000000005|地質時代_形成年代下限=000000005|"
         "地質時代_変成年代上限=|地質時代_変成年代下限="},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.age.name.toStdString() + " " + std::to_string(c.version));
        TBoringLogData data;
        data.geologicalAges.push_back(c.age);
        const QStringList first = writtenRecords(data, c.version, false, QStringLiteral("地質時代"));
        EXPECT_EQ(first, QStringList{depths + QString::fromUtf8(c.written)});
        // The output may carry another name than the record, as 第四紀 for x, and that must not be
        // written back into the boring.
        EXPECT_EQ(data.geologicalAges[0].name, c.age.name) << "the boring keeps its name";
        EXPECT_EQ(writtenRecords(data, c.version, false, QStringLiteral("地質時代")), first) << "a second write";
    }
}

TEST(Stratigraphy, An110AgeTravelsTo300AsLimits)
{
    // Class 1 turns into 111010000 during the read, so the later write needs only the limits and
    // the name, which moves from 時代名 to 地質時代名.
    TBoringLogData data = readCore(age(ageCode(QStringLiteral("1")) + QStringLiteral("<地質時代_時代名>沖積</地質時代_時代名>")), 110);
    EXPECT_EQ(writtenRecords(data, 300, false, QStringLiteral("地質時代")),
              QStringList{QStringLiteral("地質時代_上端深度=1.00|地質時代_下端深度=2.00|地質時代_地質時代名=沖積|"
                                         "地質時代_形成年代上限=111010000|地質時代_形成年代下限=111010000|"
                                         "地質時代_変成年代上限=|地質時代_変成年代下限=")});
}

// A survey document stores its borings in the extended form of 4.00, which has no code of its own: it carries the
// code a coded version read, so that the code comes back; a code that stands for none is not written.
TEST(Stratigraphy, TheExtendedFormOfLaterVersionsCarriesACodedVersionsCode)
{
    // An empty code and a missing one must stay distinct on the way through 400: the first is
    // written as an element without a value and comes back with nothing set, the second is left
    // out and comes back as zeros. Class 1 of 110 is written with five digits as 00001 and read
    // back as 1, still with the limit 111010000.
    const struct
    {
        const char *name;
        int version;
        const char *children;
        const char *written; // the code element in the extended form of 4.00; "" none
        const char *limits;  // after reading that form
    } cases[] = {
        {"code_of_210", 210, "<地質時代_コード>11200</地質時代_コード><地質時代_時代名>更新世</地質時代_時代名>",
         "地質時代_コード=11200", "11200/111020000/111020000//"},
        {"class_of_110", 110, "<地質時代_コード>1</地質時代_コード><地質時代_時代名>完新世</地質時代_時代名>",
         "地質時代_コード=00001", "1/111010000/111010000//"},
        {"empty_code", 210, "<地質時代_コード></地質時代_コード>", "地質時代_コード=", "////"},
        {"no_code", 210, "", "", "0/0/0//"},
        {"limits_of_400", 400, "<地質時代_地質時代名>x</地質時代_地質時代名><地質時代_形成年代上限>1</地質時代_形成年代上限>",
         "", "0/1///"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TBoringLogData data = readCore(age(QString::fromUtf8(c.children)), c.version);
        ASSERT_EQ(data.geologicalAges.size(), 1u);
        const QStringList records = writtenRecords(data, 400, true, QStringLiteral("地質時代"));
        ASSERT_EQ(records.size(), 1);
        QString written;
        for (const QString &child : records.front().split(u'|')) {
            if (child.startsWith(QStringLiteral("地質時代_コード=")))
                written = child;
        }
        EXPECT_EQ(written, QString::fromUtf8(c.written));
        // Read after the case's own read cleared the list: the extended form says nothing of the code.
        const TBoringLogData read = roundTrip(data, 400, true);
        EXPECT_TRUE(familyWarnings().isEmpty()) << familyWarnings().join(u'\n').toStdString();
        ASSERT_EQ(read.geologicalAges.size(), 1u);
        EXPECT_EQ(limits(read.geologicalAges[0]), QString::fromUtf8(c.limits));
        // The standard form of 4.00 still has no place for it.
        EXPECT_FALSE(writtenRecords(data, 400, false, QStringLiteral("地質時代")).front().contains(QStringLiteral("_コード")));
    }
}

// The standard form of 3.00 and 4.00 carries a coded version's code as the nine-digit limits: a code they do not
// give back (第三紀, which has no nine-digit code, a "before" code, one outside the table, a 1.10 class other than
// 1, 2 and 999) is named by depth; our own form, which keeps the code, and a coded version say nothing.
TEST(Stratigraphy, ACodeTheLaterLimitsCannotGiveBackIsNamed)
{
    // The limits decide: 12000 has none of its own, so writing it as 400 would lose it and a
    // warning names it. 11200 can be had back from its limit and is passed over in silence, as is
    // 99999. The code is quoted in the width of the version read, so class 5 of 110 appears as
    // 005.
    const struct
    {
        const char *label;
        int read;
        const char *code;
        int written;
        bool extended;
        const char *named; // "" for none
    } cases[] = {
        {"tertiary_to_400", 210, "12000", 400, false, "地質時代_コードの「12000」を書き出せませんでした"},
        {"tertiary_to_300", 200, "12000", 300, false, "地質時代_コードの「12000」を書き出せませんでした"},
        {"before_the_quaternary", 210, "11040", 400, false, "地質時代_コードの「11040」を書き出せませんでした"},
        {"outside_the_table", 201, "12345", 400, false, "地質時代_コードの「12345」を書き出せませんでした"},
        {"class_5_of_110", 110, "5", 400, false, "地質時代_コードの「005」を書き出せませんでした"},
        {"pleistocene", 210, "11200", 400, false, ""},
        {"other_age", 210, "99999", 400, false, ""},
        {"miocene", 210, "12200", 300, false, ""},
        {"class_2_of_110", 110, "2", 400, false, ""},
        {"other_class_of_110", 110, "999", 400, false, ""},
        {"no_code", 210, "", 400, false, ""},
        {"our_own_form", 210, "12000", 400, true, ""},
        {"the_coded_version", 210, "12000", 210, false, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const QString code = QString::fromUtf8(c.code);
        TBoringLogData data = readCore(age(code.isEmpty() ? QString() : ageCode(code)), c.read);
        // The read may have warned too; clearing here leaves only the warnings of the write.
        zandrel::ClearErrors();
        writtenRecords(data, c.written, c.extended, QStringLiteral("地質時代"));
        QStringList rows;
        for (const zandrel::TErrorObject &warning : zandrel::WarningList()) {
            if (warning.secondArgument == QStringLiteral("地質時代_コード"))
                rows += warning.message + u'|' + warning.thirdArgument + u'|' + warning.depth;
        }
        const QString named = QString::fromUtf8(c.named);
        EXPECT_EQ(rows, named.isEmpty() ? QStringList{}
                                        : QStringList{named + QStringLiteral("|このバージョンには書き出す要素がありません|1.00")});
    }
}

TEST(Stratigraphy, ClassificationsAndStrataByVersion)
{
    // The two demands end at different versions: the symbol is required up to 200, the stratum's
    // name up to 201. A missing one brings a warning, but the record stays.
    const struct
    {
        int version;
        const char *classification;
        const char *stratum;
        const char *nameChild;
        bool symbolDemanded;
        bool nameDemanded;
    } cases[] = {
        {110, "地盤分類", "地層区分", "地層区分_地層名", true, true},
        {200, "地盤材料の工学的分類", "地層岩体区分", "地層岩体区分_地層岩体名", true, true},
        {201, "地盤材料の工学的分類", "地層岩体区分", "地層岩体区分_地層岩体名", false, true},
        {210, "地盤材料の工学的分類", "地層岩体区分", "地層岩体区分_地層岩体名", false, false},
        {400, "地盤材料の工学的分類", "地層岩体区分", "地層岩体区分_地層岩体名", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.version);
        const QString classification = QString::fromUtf8(c.classification);
        const QString stratum = QString::fromUtf8(c.stratum);
        // Each element once without its optional child, once with it. Of the other versions' empty elements only
        // the 1.10 classification is looked at by a later version, and skipped for want of a depth.
        const QString core =
            QStringLiteral("<%1><地盤分類_下端深度>5</地盤分類_下端深度></%1>"
                           "<%1><地盤分類_下端深度></地盤分類_下端深度><地盤分類_工学的分類記号>CL</地盤分類_工学的分類記号></%1>"
                           "<%1><地盤分類_下端深度>2.5</地盤分類_下端深度><地盤分類_工学的分類記号>S</地盤分類_工学的分類記号></%1>"
                           "<%2><%2_上端深度>0</%2_上端深度><%2_下端深度>3</%2_下端深度></%2>"
                           "<%2><%2_上端深度>3</%2_上端深度><%2_下端深度>1</%2_下端深度><%3>沖積層</%3></%2>"
                           "<地盤分類/><地盤材料の工学的分類/><地層区分/><地層岩体区分/>")
                .arg(classification, stratum, QString::fromUtf8(c.nameChild))
                .replace(QStringLiteral("<%1/>").arg(classification), QString())
                .replace(QStringLiteral("<%1/>").arg(stratum), QString());
        // The empty elements under the version's own two names were cut from the text, as they
        // would be read as further records of the version and disturb the warnings expected below.
        TBoringLogData data = readCore(core, c.version);
        EXPECT_EQ(data.engineeringClasses.size(), 3u);
        EXPECT_EQ(data.stratumNames.size(), 2u);
        // The warnings are compared in order: classes come before strata, and the skipped 1.10
        // element after the missing symbol.
        QStringList expected;
        if (c.symbolDemanded)
            expected += QStringLiteral("地盤分類_工学的分類記号は必須です");
        if (c.version != 110)
            expected += QStringLiteral("地盤分類を読み飛ばしました");
        if (c.nameDemanded)
            expected += QString::fromUtf8(c.nameChild) + QStringLiteral("は必須です");
        EXPECT_EQ(familyWarnings(), expected);
        // Records come out sorted by bottom depth with an unset one first, so 5, empty and 2.5
        // turn into empty, 2.50 and 5.00. The child that was missing is written as an empty one.
        EXPECT_EQ(writtenRecords(data, c.version, false, classification),
                  QStringList({QStringLiteral("地盤分類_下端深度=|地盤分類_工学的分類記号=CL"),
                               QStringLiteral("地盤分類_下端深度=2.50|地盤分類_工学的分類記号=S"),
                               QStringLiteral("地盤分類_下端深度=5.00|地盤分類_工学的分類記号=")}));
        // Sorting looks at the bottom depth alone: the stratum from 3 to 1 comes before the one
        // from 0 to 3, and its reversed depths are kept as given.
        EXPECT_EQ(writtenRecords(data, c.version, false, stratum),
                  QStringList({QStringLiteral("%1_上端深度=3.00|%1_下端深度=1.00|%2=沖積層").arg(stratum, QString::fromUtf8(c.nameChild)),
                               QStringLiteral("%1_上端深度=0.00|%1_下端深度=3.00|%2=").arg(stratum, QString::fromUtf8(c.nameChild))}));
        EXPECT_EQ(writtenFamilies(data, c.version), QStringList({classification, stratum}));
    }
}

// A later file that still uses the 1.10 element keeps its records, told once, and writes them in its own element;
// an element stating nothing is kept too, so that a write gives back what was read.
TEST(Stratigraphy, TheOlderClassificationElementInALaterFileIsKept)
{
    const QString older = QStringLiteral("<地盤分類><地盤分類_下端深度>3.5</地盤分類_下端深度>"
                                         "<地盤分類_工学的分類記号>CL</地盤分類_工学的分類記号></地盤分類>"
                                         "<地盤分類><地盤分類_下端深度></地盤分類_下端深度>"
                                         "<地盤分類_工学的分類記号></地盤分類_工学的分類記号></地盤分類>");
    const QString later = QStringLiteral("<地盤材料の工学的分類><地盤分類_下端深度>1</地盤分類_下端深度>"
                                         "<地盤分類_工学的分類記号>S</地盤分類_工学的分類記号></地盤材料の工学的分類>");
    // Both kinds of element end in one list sorted by depth: with version 400 the older 3.50 and
    // the empty record mix with the later 1.00. A lone older element without a depth child is
    // skipped with that warning only, and the one about the undefined element does not appear.
    const struct
    {
        int version;
        QString core;
        QStringList warnings;
        QStringList written; // as 地盤材料の工学的分類 in the version read
    } cases[] = {
        {300, older, {QStringLiteral("このバージョンにおいて地盤分類は定義されていません")},
         {QStringLiteral("地盤分類_下端深度=|地盤分類_工学的分類記号="),
          QStringLiteral("地盤分類_下端深度=3.50|地盤分類_工学的分類記号=CL")}},
        {400, later + older, {QStringLiteral("このバージョンにおいて地盤分類は定義されていません")},
         {QStringLiteral("地盤分類_下端深度=|地盤分類_工学的分類記号="),
          QStringLiteral("地盤分類_下端深度=1.00|地盤分類_工学的分類記号=S"),
          QStringLiteral("地盤分類_下端深度=3.50|地盤分類_工学的分類記号=CL")}},
        {210, QStringLiteral("<地盤分類><地盤分類_工学的分類記号>CL</地盤分類_工学的分類記号></地盤分類>"),
         {QStringLiteral("地盤分類を読み飛ばしました")}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.version);
        TBoringLogData data = readCore(c.core, c.version);
        EXPECT_EQ(familyWarnings(), c.warnings);
        const QStringList written =
            writtenRecords(data, c.version, false, QStringLiteral("地盤材料の工学的分類"));
        EXPECT_EQ(written, c.written);
        // After the first write the records stand under the version's own element, so a second
        // pass must change nothing.
        TBoringLogData again = roundTrip(data, c.version);
        EXPECT_EQ(writtenRecords(again, c.version, false, QStringLiteral("地盤材料の工学的分類")), written);
    }
}

TEST(Stratigraphy, ElementsWithoutADepthAreSkippedAlone)
{
    const TBoringLogData data = readCore(
        age({}) + QStringLiteral("<地質時代><地質時代_下端深度>3</地質時代_下端深度></地質時代>") + age({})
            + QStringLiteral("<地盤材料の工学的分類><地盤分類_工学的分類記号>x</地盤分類_工学的分類記号></地盤材料の工学的分類>"
                             "<地層岩体区分><地層岩体区分_上端深度>1</地層岩体区分_上端深度></地層岩体区分>"),
        300);
    EXPECT_EQ(data.geologicalAges.size(), 2u);
    // Grouped by kind and not in text order: the class is reported first although the ages precede
    // it. The two ages that are kept each lack a name, and the skipped one is reported between
    // them, without a complaint about its own name.
    EXPECT_EQ(familyWarnings(), QStringList({QStringLiteral("地盤材料の工学的分類を読み飛ばしました"),
                                             QStringLiteral("地質時代_地質時代名は必須です"),
                                             QStringLiteral("地質時代を読み飛ばしました"),
                                             QStringLiteral("地質時代_地質時代名は必須です"),
                                             QStringLiteral("地層岩体区分を読み飛ばしました")}));
}

} // namespace
