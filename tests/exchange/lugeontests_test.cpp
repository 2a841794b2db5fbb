/*
 * Feeds XML fragments for Lugeon tests, their detail steps and density/consistency layers through
 * a read and a write, and checks what survives at different format versions. The builder functions
 * make the fragments, readCore() turns them into a TBoringLogData under a given version, and
 * writtenRecords() or writtenFamilies() writes that data for the same or another version. Many
 * expectations differ between the value held in memory and the text written, because a write can
 * give back the text that was read. Warnings are compared after the read that caused them, and the
 * expected lists hold only if nothing carries over from earlier reads.
 */
#include "exchange/lugeontests.h"

#include "familytestsupport.h"

#include "foundation/errors/errorlist.h"

#include <gtest/gtest.h>

namespace {

using namespace grundora::test;

// A test with every child of 2.00; replacements substitute child texts by name.
QString lugeon(const QString &number, const QString &extra = {}, const QString &method = QStringLiteral("1"),
               const QString &lugeonClass = QStringLiteral("1"))
{
    // The test number also sets the lower depth, as 10 plus the number, so test 7 ends at 17 and a
    // change here shifts expected records. The five texts go in through one arg() call, which
    // fills all places in a single pass, so a percent sign inside an inserted text is not taken
    // for a place marker. The extra children land at the very end of the element, whatever
    // position a written record gives them.
    return QStringLiteral("<ルジオン試験><ルジオン試験_試験番号>%1</ルジオン試験_試験番号>"
                          "<ルジオン試験_上端深度>10</ルジオン試験_上端深度><ルジオン試験_下端深度>%2</ルジオン試験_下端深度>"
                          "<ルジオン試験_圧力管理方法コード>%3</ルジオン試験_圧力管理方法コード>"
                          "<ルジオン試験_圧力管理方法>方法</ルジオン試験_圧力管理方法>"
                          "<ルジオン試験_圧力最大スケール>50</ルジオン試験_圧力最大スケール>"
                          "<ルジオン試験_注入量最大スケール>abc</ルジオン試験_注入量最大スケール>"
                          "<ルジオン試験_圧力開始点>0.1235</ルジオン試験_圧力開始点>"
                          "<ルジオン試験_注入量開始点>1.5</ルジオン試験_注入量開始点>"
                          "<ルジオン試験_ルジオン値区分>%4</ルジオン試験_ルジオン値区分>"
                          "<ルジオン試験_ルジオン値>12.3</ルジオン試験_ルジオン値>"
                          "<ルジオン試験_限界圧力>0.98</ルジオン試験_限界圧力>%5</ルジオン試験>")
        .arg(number, QString::number(10 + number.toInt()), method, lugeonClass, extra);
}

QString lugeonDetail(const QString &number, const QString &pressureName, const QString &pressure = QStringLiteral("0.1"))
{
    // The pressure name fills both the opening and the closing tag, so a step can be built under
    // either version's name and stay well-formed.
    return QStringLiteral("<ルジオン試験詳細データ><ルジオン試験詳細データ_試験番号>%1</ルジオン試験詳細データ_試験番号>"
                          "<ルジオン試験詳細データ_%2>%3</ルジオン試験詳細データ_%2>"
                          "<ルジオン試験詳細データ_注入量>2</ルジオン試験詳細データ_注入量></ルジオン試験詳細データ>")
        .arg(number, pressureName, pressure);
}

QString density(const QString &depth, const QString &children)
{
    // With no children the layer holds its depth alone, and with an empty depth it still holds an
    // empty depth element, which a caller must cut out to get a layer without one.
    return QStringLiteral("<相対密度稠度><相対密度稠度_下端深度>%1</相対密度稠度_下端深度>%2</相対密度稠度>").arg(depth, children);
}

QString densityCodes(const QString &densityCode, const QString &consistencyCode)
{
    // The two state texts are fixed, so only the codes vary between cases.
    return QStringLiteral("<相対密度_コード>%1</相対密度_コード><相対密度_状態>緩い</相対密度_状態>"
                          "<相対稠度_コード>%2</相対稠度_コード><相対稠度_状態>硬い</相対稠度_状態>")
        .arg(densityCode, consistencyCode);
}

TEST(LugeonTests, AllChildrenReadAndWrittenInOrder)
{
    TBoringLogData data = readCore(lugeon(QStringLiteral("7")), 210);
    ASSERT_EQ(data.lugeons.size(), 1u);
    const zandrel::TLugeon &test = data.lugeons[0];
    EXPECT_EQ(test.testNumber.value, 7);
    // The depth held is the lower one, 10 + 7, not the upper depth of 10.
    EXPECT_EQ(test.depth.ToString(2), "17.00");
    EXPECT_EQ(test.pressureControlCode, 1);
    EXPECT_EQ(test.injectionMaxScale, zandrel::NoValueInt) << "text that is no number";
    // The value held is rounded to three decimals, 0.1235 to 0.124, while the record below still
    // shows 0.1235.
    EXPECT_EQ(test.pressureStart.ToString(), "0.124");
    EXPECT_TRUE(familyWarnings().isEmpty());
    // The maximum scale that is no number and the start pressure with more digits than its field keep the file's
    // texts.
    EXPECT_EQ(writtenRecords(data, 210, false, QStringLiteral("ルジオン試験")),
              QStringList{QStringLiteral(
                  "ルジオン試験_試験番号=0007|ルジオン試験_上端深度=10.00|ルジオン試験_下端深度=17.00|"
                  "ルジオン試験_圧力管理方法コード=1|ルジオン試験_圧力管理方法=方法|ルジオン試験_圧力最大スケール=50|"
                  "ルジオン試験_注入量最大スケール=abc|ルジオン試験_圧力開始点=0.1235|ルジオン試験_注入量開始点=1.50|"
                  "ルジオン試験_ルジオン値区分=1|ルジオン試験_ルジオン値=12.30|ルジオン試験_限界圧力=0.980")});
}

TEST(LugeonTests, CodesOutsideTheirSetsReadAsNone)
{
    const struct
    {
        const char *method;
        const char *lugeonClass;
        bool extended;
        // In both read columns -1 means that no code is held, whether the text was empty, outside
        // the set or -1 itself. The extended form then writes an empty text for the method but -1
        // for the class.
        int methodRead;
        int classRead;
        const char *methodWritten;
        const char *classWritten;
    } cases[] = {
        // The standard form gives the file's codes back; the extended form writes what the test holds.
        {"3", "5", false, -1, -1, "3", "5"},
        {"3", "5", true, -1, -1, "", "-1"},
        {"9", "2", false, 9, 2, "9", "2"},
        {"", "", false, -1, -1, "", ""},
        {"-1", "-1", true, -1, -1, "", "-1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.lugeonClass + (c.extended ? " extended" : ""));
        // The extended flag goes to the read here and to the write below, so each case stays
        // within one form.
        TBoringLogData data = readCore(
            lugeon(QStringLiteral("1"), {}, QString::fromUtf8(c.method), QString::fromUtf8(c.lugeonClass)), 300,
            c.extended);
        ASSERT_EQ(data.lugeons.size(), 1u);
        EXPECT_EQ(data.lugeons[0].pressureControlCode, c.methodRead);
        EXPECT_EQ(data.lugeons[0].lugeonClass, c.classRead);
        // value(0) yields an empty string when nothing was written, so the checks below fail
        // instead of reading past the end of the list.
        const QString written = writtenRecords(data, 300, c.extended, QStringLiteral("ルジオン試験")).value(0);
        // The closing bar is part of the match, so an expected empty code matches only an empty
        // field and not the start of a longer one.
        EXPECT_TRUE(written.contains(QStringLiteral("_圧力管理方法コード=%1|").arg(c.methodWritten))) << written.toStdString();
        EXPECT_TRUE(written.contains(QStringLiteral("_ルジオン値区分=%1|").arg(c.classWritten))) << written.toStdString();
    }
}

TEST(LugeonTests, LossHeadCorrectionsBelongTo200And201)
{
    const QString corrections = QStringLiteral(
        "<ルジオン試験_損失水頭補正値_注水管>1.5E-3</ルジオン試験_損失水頭補正値_注水管>"
        "<ルジオン試験_損失水頭補正値_パッカー>2.25e+01</ルジオン試験_損失水頭補正値_パッカー>");
    TBoringLogData data201 = readCore(lugeon(QStringLiteral("1"), corrections), 201);
    ASSERT_EQ(data201.lugeons.size(), 1u);
    EXPECT_EQ(data201.lugeons[0].headLossPipe.ToString(), "1.50E-03");
    EXPECT_TRUE(familyWarnings().isEmpty());
    // The corrections were read from the end of the element but are written ahead of the maximum
    // pressure scale, so the order written does not follow the order read. The exponent is also
    // brought to two digits, 1.5E-3 becoming 1.50E-03.
    EXPECT_TRUE(writtenRecords(data201, 201, false, QStringLiteral("ルジオン試験"))
                    .value(0)
                    .contains(QStringLiteral("|ルジオン試験_損失水頭補正値_注水管=1.50E-03|"
                                             "ルジオン試験_損失水頭補正値_パッカー=2.25E+01|ルジオン試験_圧力最大スケール=")));

    // Cutting the text at the packer element leaves only the pipe correction, so exactly one
    // warning is expected.
    TBoringLogData data210 = readCore(lugeon(QStringLiteral("1"), corrections.left(corrections.indexOf(u"<ルジオン試験_損失水頭補正値_パッカー>"))), 210);
    ASSERT_EQ(data210.lugeons.size(), 1u);
    EXPECT_TRUE(data210.lugeons[0].headLossPipe.IsEmpty());
    EXPECT_EQ(familyWarnings(),
              QStringList{QStringLiteral("このバージョンにおいてルジオン試験_損失水頭補正値_注水管は定義されていません")});
    EXPECT_FALSE(writtenRecords(data210, 210, false, QStringLiteral("ルジオン試験")).value(0).contains(u"補正値"));
    // The correction was dropped when read as 2.10, so a write as 2.01 has both elements but
    // leaves them empty; the 1.5E-3 does not come back.
    EXPECT_TRUE(writtenRecords(data210, 201, false, QStringLiteral("ルジオン試験"))
                    .value(0)
                    .contains(QStringLiteral("|ルジオン試験_損失水頭補正値_注水管=|ルジオン試験_損失水頭補正値_パッカー=|")));
}

TEST(LugeonTests, A110FileKeepsWhatItHoldsWithOneWarningPerElementName)
{
    TBoringLogData data = readCore(lugeon(QStringLiteral("2")) + lugeon(QStringLiteral("1"))
                                       + lugeonDetail(QStringLiteral("1"), QStringLiteral("注入圧力")),
                                   110);
    EXPECT_EQ(data.lugeons.size(), 2u);
    EXPECT_EQ(data.lugeonDetails.size(), 1u);
    // Two tests were read but their element name is warned about once.
    EXPECT_EQ(familyWarnings(), QStringList({QStringLiteral("このバージョンにおいてルジオン試験は定義されていません"),
                                             QStringLiteral("このバージョンにおいてルジオン試験詳細データは定義されていません")}));
    // 1.10 has no element for them: its standard form names each test and step it leaves out.
    {
        zandrel::TErrorCapture errors;
        EXPECT_EQ(writtenFamilies(data, 110), QStringList{});
        // Test 1 is named before test 2 although the file holds them the other way round.
        EXPECT_EQ(errors.warnings(), QStringList({QStringLiteral("ルジオン試験の「1」を書き出せませんでした"),
                                                  QStringLiteral("ルジオン試験の「2」を書き出せませんでした"),
                                                  QStringLiteral("ルジオン試験詳細データの「1」を書き出せませんでした")}));
    }
    // The same data written as 2.00 yields both families, which shows that the read as 1.10 kept
    // them in full.
    EXPECT_EQ(writtenFamilies(data, 200),
              QStringList({QStringLiteral("ルジオン試験"), QStringLiteral("ルジオン試験詳細データ")}));

    // This element shares the detail-data ending of the Lugeon steps, and its read must not bring
    // up a warning that names them. Filtering leaves room for other warnings about the element
    // itself.
    readCore(QStringLiteral("<標準貫入試験詳細データ/>"), 110);
    EXPECT_TRUE(familyWarnings().filter(QStringLiteral("ルジオン")).isEmpty());
}

TEST(LugeonTests, StepsTakeTheVersionsPressureNameAndAreWrittenByTestNumberKeepingTheirOrder)
{
    for (const int version : {200, 201, 210, 400}) {
        SCOPED_TRACE(version);
        // The pressure name changes between 2.01 and 2.10, and the loop covers versions on both
        // sides of that border.
        const QString own = version <= 201 ? QStringLiteral("注入圧力") : QStringLiteral("有効圧力");
        const QString other = version <= 201 ? QStringLiteral("有効圧力") : QStringLiteral("注入圧力");
        // Test 12 comes before test 3 and has two steps whose pressures fall from 0.5 to 0.3, so
        // sorting by number, keeping the order within a test and sorting by pressure would each
        // give a different result.
        TBoringLogData data = readCore(lugeonDetail(QStringLiteral("12"), own, QStringLiteral("0.5"))
                                           + lugeonDetail(QStringLiteral("3"), own, QStringLiteral("0.2"))
                                           + lugeonDetail(QStringLiteral("12"), own, QStringLiteral("0.3"))
                                           + lugeonDetail(QStringLiteral("3"), other) + lugeonDetail(QStringLiteral("x"), own),
                                       version);
        ASSERT_EQ(data.lugeonDetails.size(), 4u) << "the step under the other version's name is skipped";
        EXPECT_EQ(familyWarnings().filter(QStringLiteral("を読み飛ばしました")).size(), 1);
        const QString p = QStringLiteral("ルジオン試験詳細データ_");
        const QString row = p + "試験番号=%1|" + p + own + "=%2|" + p + "注入量=2.00";
        // The test number that is no number keeps the file's text.
        EXPECT_EQ(writtenRecords(data, version, false, QStringLiteral("ルジオン試験詳細データ")),
                  QStringList({row.arg("x", "0.100"), row.arg("0003", "0.200"), row.arg("0012", "0.500"),
                               row.arg("0012", "0.300")}));
    }
}

TEST(LugeonTests, DensityCodesAreConvertedToTheTargetsDigitScheme)
{
    // Going from 3.00 to 4.00 a code gains a digit: 3 becomes 30 and -5 becomes -50, but 9 becomes
    // 99. Going back the last digit is dropped, so 30 gives 3, and 95 and 99 both give 9. Text
    // that is no number converts to an empty code.
    const struct
    {
        int readAs;
        const char *code;
        int writtenAs;
        const char *written;
    } cases[] = {
        {300, "3", 400, "30"}, {300, "9", 400, "99"},   {400, "30", 300, "3"},  {400, "99", 300, "9"},
        // A write in the version read gives the file's own code back.
        {400, "95", 300, "9"}, {400, "90", 400, "90"},  {400, "0", 400, "00"},  {300, "3", 300, "3"},
        {400, "35", 400, "35"}, {300, "", 400, ""},     {300, "x", 400, ""},    {210, "12", 210, "12"},
        {300, "-5", 400, "-50"},
        // A code that the scheme would carry beyond the 32-bit range stays as it was.
        {300, "-2147483647", 400, "-2147483647"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.readAs) + " -> " + std::to_string(c.writtenAs));
        // The same code goes into both the density and the consistency field, so one expected text
        // checks that both are converted alike.
        TBoringLogData data =
            readCore(density(QStringLiteral("1"), densityCodes(QString::fromUtf8(c.code), QString::fromUtf8(c.code))),
                     c.readAs);
        ASSERT_EQ(data.densityConsistencies.size(), 1u);
        const QString code = QString::fromUtf8(c.written);
        EXPECT_EQ(writtenRecords(data, c.writtenAs, false, QStringLiteral("相対密度稠度")),
                  QStringList{QStringLiteral("相対密度稠度_下端深度=1.00|相対密度_コード=%1|相対密度_状態=緩い|"
                                             "相対稠度_コード=%1|相対稠度_状態=硬い")
                                  .arg(code)});
        // This runs after the write, so it shows that conversion and padding touch only the
        // output: a 0 written as 00 is still held as 0. Removing x turns the one non-numeric case
        // into the empty code that is held for it.
        EXPECT_EQ(data.densityConsistencies[0].densityCode.ToString(), QString::fromUtf8(c.code).remove(u'x'))
            << "the boring keeps the code as read";
    }
}

TEST(LugeonTests, DensityChildrenAreDemandedUpTo200)
{
    for (const int version : {110, 200, 201, 400}) {
        SCOPED_TRACE(version);
        // The layer has a depth but no codes or states. It is kept in every version tried, and up
        // to 2.00 each of the four absent children brings its own warning.
        const TBoringLogData data = readCore(density(QStringLiteral("2"), {}), version);
        EXPECT_EQ(data.densityConsistencies.size(), 1u);
        const QStringList expected =
            version <= 200 ? QStringList({QStringLiteral("相対密度_コードは必須です"), QStringLiteral("相対密度_状態は必須です"),
                                          QStringLiteral("相対稠度_コードは必須です"), QStringLiteral("相対稠度_状態は必須です")})
                           : QStringList{};
        EXPECT_EQ(familyWarnings(), expected);
    }
}

TEST(LugeonTests, ElementsWithoutARequiredChildAreSkippedAlone)
{
    QString incomplete = lugeon(QStringLiteral("5"));
    // The removed text must match the builder's output exactly, value included; otherwise nothing
    // is removed and test 5 stays complete.
    incomplete.remove(QStringLiteral("<ルジオン試験_限界圧力>0.98</ルジオン試験_限界圧力>"));
    const TBoringLogData data = readCore(lugeon(QStringLiteral("1")) + incomplete + lugeon(QStringLiteral("2"))
                                             + density({}, {}).remove(QStringLiteral("<相対密度稠度_下端深度></相対密度稠度_下端深度>"))
                                             + density(QStringLiteral("3"), densityCodes("1", "2")),
                                         300);
    EXPECT_EQ(data.lugeons.size(), 2u);
    EXPECT_EQ(data.densityConsistencies.size(), 1u);
    // Each skipped element gives one warning with its element name, and none names the child that
    // was absent. The complete tests 1 and 2 around test 5, and the density layer after the
    // incomplete one, are still read.
    EXPECT_EQ(familyWarnings(), QStringList({QStringLiteral("ルジオン試験を読み飛ばしました"),
                                             QStringLiteral("相対密度稠度を読み飛ばしました")}));
}

} // namespace
