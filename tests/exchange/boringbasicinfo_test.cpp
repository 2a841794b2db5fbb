#include "exchange/boringbasicinfo.h"

#include "titlegrouptest.h"

#include <gtest/gtest.h>

namespace {

using namespace grundora::test;

// A "ボーリング基本情報" of the 2.00 to 3.00 names with the given log style and further children.
QString basics(const QString &style, const QString &more = {})
{
    return QStringLiteral("<ボーリング基本情報><孔口標高>12.5</孔口標高><総掘進長>20</総掘進長>"
                          "<柱状図様式>%1</柱状図様式>%2</ボーリング基本情報>")
        .arg(style, more);
}

// The same with the total length named as in version.
QString basicsOf(const QString &style, int version)
{
    QString text = basics(style);
    if (version > 300)
        text.replace(QStringLiteral("総掘進長"), QStringLiteral("総削孔長"));
    return text;
}

class BoringBasics : public TitleGroupTest
{
};

TEST_F(BoringBasics, LogStyleCodesByScheme)
{
    struct Case
    {
        const char *code;
        int version;
        bool extendedForm;
        std::int32_t stored;
        const char *as300;
        const char *as400;
        const char *extended; // what our own form writes, which reads back as the same style
    };
    const Case cases[] = {
        {"1", 300, false, 0x32, "1", "12", "1"},    {"2", 200, false, 0x29, "2", "21", "2"},
        {"3", 300, false, 0x2c, "3", "31", "3"},    {"9", 200, false, 0x800, "9", "99", "99"},
        {"11", 400, false, 0x4a, "1", "11", "11"}, {"12", 400, false, 0x52, "1", "12", "12"},
        {"21", 400, false, 0x49, "2", "21", "21"}, {"31", 400, false, 0x4c, "3", "31", "31"},
        {"32", 400, false, 0x54, "3", "32", "32"}, {"99", 400, false, 0x800, "9", "99", "99"},
        {"11", 300, false, 0, "", "", ""},         {"1", 400, false, 0, "", "", ""},
        {"11", 300, true, 0x4a, "1", "11", "11"},  {"1", 400, true, 0x32, "1", "12", "1"},
        {"", 300, false, 0, "", "", ""},           {"4", 300, true, 0, "", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.code) + " in " + std::to_string(c.version) + (c.extendedForm ? " extended" : ""));
        setVersion(c.version, 2, c.extendedForm);
        ASSERT_TRUE(readGroup(ReadBoringBasicInfo, basicsOf(QString::fromUtf8(c.code), c.version)));
        EXPECT_EQ(header.logStyle, c.stored);
        EXPECT_EQ(LogStyleToCode(header.logStyle, 300, false), c.as300);
        EXPECT_EQ(LogStyleToCode(header.logStyle, 400, false), c.as400);
        const QString extended = LogStyleToCode(header.logStyle, 300, true);
        EXPECT_EQ(extended, c.extended);
        EXPECT_EQ(LogStyleToCode(header.logStyle, 400, true), extended);
        if (c.stored == 0)
            continue;
        setVersion(c.version, 2, true);
        ASSERT_TRUE(readGroup(ReadBoringBasicInfo, basicsOf(extended, c.version)));
        EXPECT_EQ(header.logStyle, c.stored) << "our own form gives back the style it saved";
    }
}

TEST_F(BoringBasics, ElementNamesFollowTheVersion)
{
    const std::pair<int, QStringList> cases[] = {
        {110, {"孔口標高", "総掘進長", "地質柱状図様式", "掘進角度", "掘進方位", "地盤勾配"}},
        {210, {"孔口標高", "総掘進長", "柱状図様式", "掘進角度", "掘進方向", "地盤勾配"}},
        {300, {"孔口標高", "総掘進長", "柱状図様式", "掘進角度", "掘進方向", "地盤勾配"}},
        {400, {"孔口標高", "総削孔長", "柱状図様式", "角度", "方位", "地盤勾配"}},
    };
    header.groundElevation.SetText(QStringLiteral("12.345"));
    header.totalLength.SetText(QStringLiteral("20.004"));
    header.angle.SetText(QStringLiteral("-90"));
    header.direction.SetText(QStringLiteral("45.5"));
    header.groundSlope.SetText(QStringLiteral("0.1"));
    header.logStyle = 0x54;
    for (const auto &[code, names] : cases) {
        SCOPED_TRACE(code);
        setVersion(code, 1);
        const QStringList written = writtenChildren(WriteBoringBasicInfo);
        QStringList expected;
        const QString texts[] = {"12.35", "20.00", code > 300 ? "32" : "3", "-90.00", "45.50", "0.10"};
        for (qsizetype i = 0; i < names.size(); ++i)
            expected << names[i] + u'=' + texts[i];
        EXPECT_EQ(written, expected);
        const TBoringLogInfo before = header;
        const QString text = writtenText(WriteBoringBasicInfo);
        header = TBoringLogInfo();
        ASSERT_TRUE(readGroup(ReadBoringBasicInfo, text));
        EXPECT_EQ(header.groundElevation.value, 1235000);
        EXPECT_EQ(header.direction.value, 4550);
        EXPECT_EQ(header.logStyle, code > 300 ? 0x54 : 0x2c);
        header = before;
    }
}

TEST_F(BoringBasics, TheExtendedFormAddsItsOwnChildren)
{
    header.height.SetText(QStringLiteral("3"));
    header.heightDatum = QStringLiteral("D.L.");
    header.autoTotalLength = false;
    setVersion(400, 2, true);
    EXPECT_EQ(writtenChildren(WriteBoringBasicInfo),
              QStringList({"孔口標高=", "高さ=3.00", "TPへの補正量=", "高さ基準=D.L.", "総削孔長=", "削孔長の自動計算=false",
                           "柱状図様式=", "角度=", "方位=", "地盤勾配="}));
    setVersion(400, 2);
    EXPECT_EQ(writtenElements(WriteBoringBasicInfo), QStringList({"ボーリング基本情報"}));
    EXPECT_EQ(writtenChildren(WriteBoringBasicInfo).size(), 6);
}

// The automatic-length switch is on only where a document says exactly "true"; the standard form never does.
TEST_F(BoringBasics, TheAutomaticLengthNeedsExactlyTrue)
{
    const std::pair<const char *, bool> cases[] = {
        {"<削孔長の自動計算>true</削孔長の自動計算>", true},
        {"<削孔長の自動計算>TRUE</削孔長の自動計算>", false},
        {"<削孔長の自動計算>1</削孔長の自動計算>", false},
        {"", false},
    };
    setVersion(300, 1);
    for (const auto &[child, on] : cases) {
        SCOPED_TRACE(child);
        header.autoTotalLength = !on;
        ASSERT_TRUE(readGroup(ReadBoringBasicInfo, basics("1", QString::fromUtf8(child))));
        EXPECT_EQ(header.autoTotalLength, on);
    }
}

TEST_F(BoringBasics, ARequiredChildEndsTheGroup)
{
    header.angle.SetText(QStringLiteral("5"));
    header.autoTotalLength = true;
    setVersion(300, 1);
    EXPECT_FALSE(readGroup(ReadBoringBasicInfo, QStringLiteral("<ボーリング基本情報><孔口標高>1</孔口標高><総掘進長>2</総掘進長>"
                                                              "<掘進角度>90</掘進角度></ボーリング基本情報>")));
    EXPECT_EQ(header.totalLength.value, 200000);
    EXPECT_FALSE(header.autoTotalLength);
    EXPECT_EQ(header.angle.value, 500);
    EXPECT_FALSE(readGroup(ReadBoringBasicInfo, QStringLiteral("<ボーリング基本情報><孔口標高>1</孔口標高>"
                                                              "<総削孔長>2</総削孔長></ボーリング基本情報>")));
    EXPECT_TRUE(errors.warnings().isEmpty());
}

TEST_F(BoringBasics, TheGroundSlopeIsDemandedUpTo200)
{
    for (int code : {110, 200, 201, 210}) {
        SCOPED_TRACE(code);
        zandrel::ClearErrors();
        setVersion(code, 1);
        QString text = basics("1");
        if (code == 110)
            text.replace(QStringLiteral("柱状図様式"), QStringLiteral("地質柱状図様式"));
        ASSERT_TRUE(readGroup(ReadBoringBasicInfo, text));
        EXPECT_EQ(errors.warnings(), code <= 200 ? QStringList({"地盤勾配は必須です"}) : QStringList());
    }
}

TEST_F(BoringBasics, NumbersThatAreNoPlainNumbersAreEmpty)
{
    setVersion(300, 1);
    ASSERT_TRUE(readGroup(ReadBoringBasicInfo, QStringLiteral("<ボーリング基本情報><孔口標高>.5</孔口標高><総掘進長>1e2</総掘進長>"
                                                             "<柱状図様式>x</柱状図様式><掘進角度>abc</掘進角度>"
                                                             "<地盤勾配>1,5</地盤勾配></ボーリング基本情報>")));
    EXPECT_TRUE(header.groundElevation.IsEmpty());
    EXPECT_TRUE(header.totalLength.IsEmpty());
    EXPECT_TRUE(header.angle.IsEmpty());
    EXPECT_TRUE(header.groundSlope.IsEmpty());
    EXPECT_EQ(header.logStyle, 0);
}

} // namespace
