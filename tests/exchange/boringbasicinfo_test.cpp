/*
 * Checks how the basic-information element of a boring is read into the header and written back
 * under format versions 110 to 400, in the standard and in the extended form. Element text goes
 * through ReadBoringBasicInfo and the fixture's header is then compared, or the header is filled
 * by hand and WriteBoringBasicInfo gives the children to compare. Header, version setting and
 * collected warnings belong to the fixture and last through a whole test. A loop over several
 * cases therefore sets the version anew, and clears the warnings or the header where an earlier
 * case would show through.
 */
#include "exchange/boringbasicinfo.h"

#include "titlegrouptest.h"

#include <gtest/gtest.h>

namespace {

using namespace grundora::test;

// A "ボーリング基本情報" of the 2.00 to 3.00 names with the given log style and further children.
QString boringBasics(const QString &style, const QString &more = {})
{
    // Further children land at %2, behind the log style. The two-argument arg() fills both places
    // in one pass, so a percent sign inside style is not taken for a place marker.
    return QStringLiteral("<ボーリング基本情報><孔口標高>12.5</孔口標高><総掘進長>20</総掘進長>"
                          "<柱状図様式>%1</柱状図様式>%2</ボーリング基本情報>")
        .arg(style, more);
}

// The same with the total length named as in version.
QString basicsOf(const QString &style, int version)
{
    // The name is replaced in the opening and the closing tag alike, so the text stays well
    // formed.
    QString text = boringBasics(style);
    if (version > 300)
        text.replace(QStringLiteral("総掘進長"), QStringLiteral("総削孔長"));
    return text;
}

class BoringBasics : public TitleGroupTest
{
};

TEST_F(BoringBasics, LogStyleCodesByScheme)
{
    // One code as a file states it, the version and form it is read under, and the codes the
    // stored style is then written as.
    struct Case
    {
        const char *code;
        int version;
        bool extendedForm;
        // Value of header.logStyle after the read; 0 where the code does not exist in that version
        // and form.
        std::int32_t stored;
        const char *as300;
        const char *as400;
        const char *extended; // what our own form writes, which reads back as the same style
    };
    // Example: "1" read in 300 stores 0x32, which goes out as "1" in 300, "12" in 400 and "1" in
    // the extended form. "12" read in 400 stores 0x52, also "12" in 400, but "12" in the extended
    // form too. The extended code thus keeps apart two styles that the 400 code merges. The table
    // also shows that a code counts only within its scheme: "11" in 300 is unknown in the standard
    // form and known in the extended one.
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
        // The extended code does not depend on the version passed with it, which the comparison
        // with 400 below confirms.
        const QString extended = LogStyleToCode(header.logStyle, 300, true);
        EXPECT_EQ(extended, c.extended);
        EXPECT_EQ(LogStyleToCode(header.logStyle, 400, true), extended);
        // A style of 0 is written as an empty text, so there is no code to read back.
        if (c.stored == 0)
            continue;
        // Same version as before, but now with the extended form on, since a code such as "11"
        // under 300 is known only there.
        setVersion(c.version, 2, true);
        ASSERT_TRUE(readGroup(ReadBoringBasicInfo, basicsOf(extended, c.version)));
        EXPECT_EQ(header.logStyle, c.stored) << "our own form gives back the style it saved";
    }
}

TEST_F(BoringBasics, ElementNamesFollowTheVersion)
{
    // Names in the order the writer puts them out. 110 differs in the log style and the direction,
    // 400 in the total length, the angle and the direction; 210 and 300 agree.
    const std::pair<int, QStringList> cases[] = {
        {110, {"孔口標高", "総掘進長", "地質柱状図様式", "掘進角度", "掘進方位", "地盤勾配"}},
        {210, {"孔口標高", "総掘進長", "柱状図様式", "掘進角度", "掘進方向", "地盤勾配"}},
        {300, {"孔口標高", "総掘進長", "柱状図様式", "掘進角度", "掘進方向", "地盤勾配"}},
        {400, {"孔口標高", "総削孔長", "柱状図様式", "角度", "方位", "地盤勾配"}},
    };
    // The two lengths get three decimals, one more than the two written for angle, direction and
    // slope, so that a rounding to hundredths would show.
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
        // Same order as the names. The style 0x54 has the code "32" after 300 and shares the code
        // "3" with another style up to 300.
        const QString texts[] = {"12.345", "20.004", code > 300 ? "32" : "3", "-90.00", "45.50", "0.10"};
        for (qsizetype i = 0; i < names.size(); ++i)
            expected << names[i] + u'=' + texts[i];
        EXPECT_EQ(written, expected);
        // The read below overwrites the header, so the values set by hand are kept aside for the
        // next version.
        const TBoringLogInfo before = header;
        const QString text = writtenText(WriteBoringBasicInfo);
        header = TBoringLogInfo();
        ASSERT_TRUE(readGroup(ReadBoringBasicInfo, text));
        // Elevation and total length are held in hundred-thousandths: 12.345 is 1234500 and 20.004
        // is 2000400. The direction is held in hundredths, so 45.5 is 4550.
        EXPECT_EQ(header.groundElevation.value, 1234500) << "an elevation goes out with every digit it holds";
        EXPECT_EQ(header.direction.value, 4550);
        EXPECT_EQ(header.totalLength.value, 2000400) << "a depth goes out with every digit it holds";
        // Up to 300 the style does not survive the round trip: 0x54 goes out as "3", and "3" is
        // read as 0x2c.
        EXPECT_EQ(header.logStyle, code > 300 ? 0x54 : 0x2c);
        // Without this the versions after the first would start from the style 0x2c instead of
        // 0x54.
        header = before;
    }
}

TEST_F(BoringBasics, TheExtendedFormAddsItsOwnChildren)
{
    header.height.SetText(QStringLiteral("3"));
    header.heightDatum = QStringLiteral("D.L.");
    header.autoTotalLength = false;
    setVersion(400, 2, true);
    // Children without a value are written as well, with an empty text. The four that only the
    // extended form has stand among the six standard ones: three after the ground elevation and
    // the switch after the total length.
    EXPECT_EQ(writtenChildren(WriteBoringBasicInfo),
              QStringList({"孔口標高=", "高さ=3.00", "TPへの補正量=", "高さ基準=D.L.", "総削孔長=", "削孔長の自動計算=false",
                           "柱状図様式=", "角度=", "方位=", "地盤勾配="}));
    // Leaving out the third argument selects the standard form, which drops the four extra
    // children although the header still holds their values.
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
        // Starting from the opposite value proves that the read itself sets the switch, also when
        // the child is missing.
        header.autoTotalLength = !on;
        ASSERT_TRUE(readGroup(ReadBoringBasicInfo, boringBasics("1", QString::fromUtf8(child))));
        EXPECT_EQ(header.autoTotalLength, on);
    }
}

// A missing required child is said, and what the file states after it is read all the same.
TEST_F(BoringBasics, AMissingRequiredChildIsSaidAndTheRestRead)
{
    // Values that differ from what the read should leave: the angle must become 90 and the switch
    // must go off, even though the read as a whole fails.
    header.angle.SetText(QStringLiteral("5"));
    header.autoTotalLength = true;
    setVersion(300, 1);
    // The log style is missing between the total length and the angle, so a reader that stopped at
    // the gap would never reach the angle.
    EXPECT_FALSE(readGroup(ReadBoringBasicInfo, QStringLiteral("<ボーリング基本情報><孔口標高>1</孔口標高><総掘進長>2</総掘進長>"
                                                              "<掘進角度>90</掘進角度></ボーリング基本情報>")));
    // The total length counts hundred-thousandths, the angle below hundredths: 2 is 200000 and 90
    // is 9000.
    EXPECT_EQ(header.totalLength.value, 200000);
    EXPECT_FALSE(header.autoTotalLength);
    EXPECT_EQ(header.angle.value, 9000);
    EXPECT_EQ(errors.warnings(), QStringList({"柱状図様式は必須です"}));
    // Warnings add up from read to read; cleared here so that the next list holds those of the
    // second element only.
    zandrel::ClearErrors();
    // "総削孔長" is the name used in 400. Under 300 it does not stand in for "総掘進長", which is
    // therefore reported missing along with the log style.
    EXPECT_FALSE(readGroup(ReadBoringBasicInfo, QStringLiteral("<ボーリング基本情報><孔口標高>1</孔口標高>"
                                                              "<総削孔長>2</総削孔長><地盤勾配>3</地盤勾配></ボーリング基本情報>")));
    EXPECT_EQ(header.groundSlope.value, 300);
    EXPECT_EQ(errors.warnings(), QStringList({"総掘進長は必須です", "柱状図様式は必須です"}));
}

// A cut of a public file (CBRDB_BEDCB53360632009.xml, 3.00) without "柱状図様式": its direction "00" is read.
TEST_F(BoringBasics, TheDirectionAfterAMissingLogStyleIsRead)
{
    setVersion(300, 1);
    EXPECT_FALSE(readGroup(ReadBoringBasicInfo,
                           QStringLiteral("<ボーリング基本情報><孔口標高>7.00</孔口標高><総掘進長>30.50</総掘進長>"
                                          "<掘進角度></掘進角度><掘進方向>00</掘進方向><地盤勾配></地盤勾配>"
                                          "</ボーリング基本情報>")));
    // "00" is the number zero and not an empty value. It is written as "0.00" below, while the
    // empty angle and slope stay empty.
    EXPECT_EQ(header.direction.value, 0);
    EXPECT_EQ(header.groundElevation.value, 700000);
    EXPECT_EQ(writtenChildren(WriteBoringBasicInfo),
              QStringList({"孔口標高=7.00", "総掘進長=30.50", "柱状図様式=", "掘進角度=", "掘進方向=0.00", "地盤勾配="}));
}

TEST_F(BoringBasics, TheGroundSlopeIsDemandedUpTo200)
{
    // 200 and 201 stand on either side of the change.
    for (int code : {110, 200, 201, 210}) {
        SCOPED_TRACE(code);
        zandrel::ClearErrors();
        setVersion(code, 1);
        // The text has no ground slope in it, which is the child under test.
        QString text = boringBasics("1");
        // 110 knows the log style by another name; under the later one it would count as missing
        // as well.
        if (code == 110)
            text.replace(QStringLiteral("柱状図様式"), QStringLiteral("地質柱状図様式"));
        // A missing ground slope costs a warning where it is demanded, but unlike a missing log
        // style it does not make the read fail.
        ASSERT_TRUE(readGroup(ReadBoringBasicInfo, text));
        EXPECT_EQ(errors.warnings(), code <= 200 ? QStringList({"地盤勾配は必須です"}) : QStringList());
    }
}

// Number texts as files write them (public files give "54.", ".00" and "23." as ground slopes): a number with a
// point at an end is read as that number, anything else as none, each with a warning; a write in the version read
// gives the file's text back, a write in another version the text or the same number.
TEST_F(BoringBasics, NumberTextsAreReadAsTheyStandAndWrittenAsRead)
{
    const struct
    {
        const char *text;
        std::int32_t stored; // hundredths; NoValueInt for none
        const char *warning; // "" for none
        const char *as400;
    } cases[] = {
        {"54.", 5400, "地盤勾配の「54.」を54として読みました", "54.00"},
        {".00", 0, "地盤勾配の「.00」を0.00として読みました", "0.00"},
        {"-.5", -50, "地盤勾配の「-.5」を-0.5として読みました", "-0.50"},
        {"1,5", zandrel::NoValueInt, "地盤勾配の「1,5」は数値として読めません", "1,5"},
        {"abc", zandrel::NoValueInt, "地盤勾配の「abc」は数値として読めません", "abc"},
        {"12.5", 1250, "", "12.50"},
        {"", zandrel::NoValueInt, "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        zandrel::ClearErrors();
        // A fresh header, so that neither the number nor the kept text of the previous case can
        // pass for the result of this one.
        header = TBoringLogInfo();
        setVersion(300, 1);
        ASSERT_TRUE(readGroup(ReadBoringBasicInfo,
                              boringBasics("1", QStringLiteral("<地盤勾配>%1</地盤勾配>").arg(QString::fromUtf8(c.text)))));
        EXPECT_EQ(header.groundSlope.value, c.stored);
        EXPECT_EQ(errors.warnings(), *c.warning ? QStringList({QString::fromUtf8(c.warning)}) : QStringList());
        // "12.5" is the one text that does not come back as it stood: it is well formed and goes
        // out with two decimals. The odd ones, such as "54." or "abc", come back unchanged in the
        // version they were read in.
        const QString same = QString::fromUtf8(c.text) == QStringLiteral("12.5") ? QStringLiteral("12.50")
                                                                                : QString::fromUtf8(c.text);
        // The ground slope is the last child in each version, hence back().
        EXPECT_EQ(writtenChildren(WriteBoringBasicInfo).back(), QStringLiteral("地盤勾配=") + same);
        // The read may have left a warning; cleared so that the check below sees only what the
        // write reports.
        zandrel::ClearErrors();
        setVersion(400, 1);
        // In another version a text that was read as a number is written from the number, "54." as
        // "54.00". One without a number, such as "1,5", still goes out as the text itself.
        EXPECT_EQ(writtenChildren(WriteBoringBasicInfo).back(), QStringLiteral("地盤勾配=") + QString::fromUtf8(c.as400));
        EXPECT_EQ(errors.warnings(), QStringList()) << "a measured number goes to every version";
        // Setting a new text drops the one kept from the file, also where that was no number at
        // all.
        header.groundSlope.SetText(QStringLiteral("7"));
        EXPECT_EQ(writtenChildren(WriteBoringBasicInfo).back(), QStringLiteral("地盤勾配=7.00")) << "edited";
    }
    setVersion(300, 1);
    // The same rules for elevation and total length: ".5" is read as 0.5, stored as 50000, while
    // "1e2" is no number here and leaves the length empty. A log style that is no known code is
    // stored as 0.
    ASSERT_TRUE(readGroup(ReadBoringBasicInfo, QStringLiteral("<ボーリング基本情報><孔口標高>.5</孔口標高><総掘進長>1e2</総掘進長>"
                                                             "<柱状図様式>x</柱状図様式></ボーリング基本情報>")));
    EXPECT_EQ(header.groundElevation.value, 50000);
    EXPECT_TRUE(header.totalLength.IsEmpty());
    EXPECT_EQ(header.logStyle, 0);
    EXPECT_EQ(writtenChildren(WriteBoringBasicInfo).mid(0, 2), QStringList({"孔口標高=.5", "総掘進長=1e2"}));
}

} // namespace
