/*
 * Checks how borehole water levels (孔内水位) are read from and written to format versions 1.10 to
 * 4.00, in standard and extended form. Small builders make the XML text or a level in memory;
 * readCoreText turns text into a TBoringLogData, writtenElements gives a text dump of each written
 * element, and roundTrip writes and reads back. Most expectations sit in tables of cases, so a
 * rule is often visible only by comparing rows. Two things depend on order: a TErrorCapture is set
 * up before the read or write whose messages are compared, and a write sorts the levels by date
 * text, so indexes refer to sorted positions.
 */
#include "coretestsupport.h"

#include "exchange/waterlevels.h"
#include "foundation/errors/errorlist.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>

using namespace grundora::test;

namespace {

// Builds a level in the 1.10 form, with the date in three elements and the kind as plain words.
// The attributes text is placed directly after the element name, so it has to bring its own
// leading space, as in " draw=\"0\"". The drilled depth is not built in: callers pass it through
// more, which lets a test leave it out or give it odd text.
QString level110(const QString &year, const QString &month, const QString &day, const QString &more = {},
                 const QString &attributes = {})
{
    return QStringLiteral("<孔内水位%5><孔内水位_測定年>%1</孔内水位_測定年><孔内水位_測定月>%2</孔内水位_測定月>"
                          "<孔内水位_測定日>%3</孔内水位_測定日><孔内水位_孔内水位>1.5</孔内水位_孔内水位>"
                          "<孔内水位_水位種別>清水</孔内水位_水位種別>%4</孔内水位>")
        .arg(year, month, day, more, attributes);
}

// A 1.10 level is skipped on reading when this element is absent, so tests that are about
// something else pass it along.
const QString kDrilledDepth110 = QStringLiteral("<孔内水位_掘削深度>3.00</孔内水位_掘削深度>");

// A level of the later form: situation names up to 3.00, kind code and remark as given (none when null).
QString laterLevel(const QString &date, const QString &situation, const QString &kindCode, const QString &remark,
                   const QString &attributes = {})
{
    // The situation code is given under both element names, 掘削状況コード and 削孔状況コード, so that the same
    // text can be read as 3.00 or as 4.00. Tests rely on this when they loop over versions.
    QString text = QStringLiteral("<孔内水位%1><孔内水位_測定年月日>%2</孔内水位_測定年月日>"
                                  "<孔内水位_掘削状況コード>%3</孔内水位_掘削状況コード>"
                                  "<孔内水位_削孔状況コード>%3</孔内水位_削孔状況コード>"
                                  "<孔内水位_孔内水位>2.25</孔内水位_孔内水位>")
                       .arg(attributes, date, situation);
    // Null and empty differ here: a null kind code or remark leaves the element out, while ""
    // writes an empty element.
    if (!kindCode.isNull())
        text += "<孔内水位_水位種別コード>" + kindCode + "</孔内水位_水位種別コード>";
    if (!remark.isNull())
        text += "<孔内水位_水位種別備考>" + remark + "</孔内水位_水位種別備考>";
    return text + "</孔内水位>";
}

// Builds a level in memory, as if entered rather than read, so no file text accompanies it. The
// date is taken as any text, which some tests use as a mere label. NoValueInt as the kind code
// gives an empty TInt, and the water level is 1.50 throughout.
TPoreWaterLevel level(const QString &date, int kindCode, const QString &remark)
{
    TPoreWaterLevel level;
    level.date = date;
    level.waterLevel = zandrel::TDepth(QStringLiteral("1.50"));
    level.levelKindCode = kindCode == zandrel::NoValueInt ? zandrel::TInt() : zandrel::TInt(kindCode);
    level.levelKindRemark = remark;
    return level;
}

// Finds the row of one child in a dump and returns the text between its first two quotes. A row
// without quotes, as an empty element is dumped, gives "", whereas an absent child gives
// "(missing)", so the two can be told apart.
QString childText(const QString &dump, const QString &child)
{
    for (const QString &row : dump.split('\n')) {
        const QString trimmed = row.trimmed();
        // The space after the name keeps 孔内水位_水位種別 from also matching 孔内水位_水位種別コード; the second
        // comparison catches an empty element, whose row ends with its name.
        if (trimmed.startsWith("0 " + child + " ") || trimmed == "0 " + child)
            return trimmed.section('"', 1, 1);
    }
    return "(missing)";
}

} // namespace

TEST(WaterLevels110, DatePartsAreJoinedAndTheDrawAttributeHidesOnlyForZero)
{
    // The second level has draw="false" and is still drawn: of the two values, just "0" hides a
    // level.
    const TBoringLogData data = readCoreText(level110("1998", "7", "3", kDrilledDepth110, " draw=\"0\"") +
                                                 level110("1999", "12", "31", kDrilledDepth110, " draw=\"false\""),
                                             110);
    ASSERT_EQ(data.poreWaterLevels.size(), 2u);
    const TPoreWaterLevel &first = data.poreWaterLevels[0];
    // The parts are joined as they stand, without padding: 1998, 7 and 3 give "1998-7-3". Matching
    // against the dates of drilling progress entries depends on this spelling.
    EXPECT_EQ(first.date, "1998-7-3");
    EXPECT_FALSE(first.draw);
    EXPECT_EQ(first.waterLevel.ToString(2), "1.50");
    // The kind in 1.10 is free text, so it lands in the remark and the code stays empty, even
    // though 清水 is a keyword that a 4.00 remark would turn into a code.
    EXPECT_EQ(first.levelKindRemark, "清水");
    EXPECT_TRUE(first.levelKindCode.IsEmpty());
    // -1 stands for no situation code, which 1.10 levels do not give.
    EXPECT_EQ(first.drillingStateCode, -1);
    EXPECT_TRUE(data.poreWaterLevels[1].draw);
}

TEST(WaterLevels110, ALevelWithoutTheDrilledDepthIsSkippedAlone)
{
    // The capture has to exist before the read, since the skipped records are asked for
    // afterwards.
    zandrel::TErrorCapture capture;
    const TBoringLogData data = readCoreText(level110("1998", "7", "3", kDrilledDepth110) +
                                                 level110("1998", "7", "4") +
                                                 level110("1998", "7", "5", kDrilledDepth110),
                                             110);
    ASSERT_EQ(data.poreWaterLevels.size(), 2u);
    EXPECT_EQ(data.poreWaterLevels[1].date, "1998-7-5");
    EXPECT_EQ(skippedRecords(), QStringList{"孔内水位: 孔内水位_掘削深度がありません"});
}

TEST(WaterLevels110, WrittenWithDatePartsAndTheDrilledDepthOfTheSameDate)
{
    TBoringLogData data;
    // The write sorts by date text, so the order becomes "", "1-2-3-4", "2003-05-09", "2004-1-2";
    // the indexes into written below follow that order and not this list.
    data.poreWaterLevels = {level("2003-05-09", 12, "清水"), level("2004-1-2", 12, ""), level("", 12, ""),
                            level("1-2-3-4", 12, "")};
    // Both entries mean the same day, but only the second spells it like the level does. The
    // expected 12.345 shows that dates are compared as text; the entry with "2004-01-02" and 1.00
    // comes first and must not be taken.
    TDrillingProcess other;
    other.date = "2004-01-02";
    other.drilledDepth = zandrel::TDepth(QStringLiteral("1.00"));
    TDrillingProcess same;
    same.date = "2004-1-2";
    same.drilledDepth = zandrel::TDepth(QStringLiteral("12.345"));
    data.drillingProcesses = {other, same};
    const QStringList written = writtenElements(data, 110, false, "孔内水位");
    ASSERT_EQ(written.size(), 4u);
    // No drilling progress entry has this date, so the required drilled depth goes out as -99.99.
    // The remark 清水 is written as the kind although the code is 12; the words for the code serve
    // only when the remark is empty, as in written[0].
    EXPECT_EQ(written[2], "0 孔内水位\n"
                          "  0 孔内水位_測定年 \"2003\"\n"
                          "  0 孔内水位_測定月 \"05\"\n"
                          "  0 孔内水位_測定日 \"09\"\n"
                          "  0 孔内水位_掘削深度 \"-99.99\"\n"
                          "  0 孔内水位_孔内水位 \"1.50\"\n"
                          "  0 孔内水位_水位種別 \"清水\"\n");
    EXPECT_EQ(childText(written[3], "孔内水位_掘削深度"), "12.345");
    // An empty date still yields all three date elements, each without a value, and code 12 with
    // no remark is spelled out as 清水不圧.
    EXPECT_EQ(written[0], "0 孔内水位\n"
                          "  0 孔内水位_測定年\n"
                          "  0 孔内水位_測定月\n"
                          "  0 孔内水位_測定日\n"
                          "  0 孔内水位_掘削深度 \"-99.99\"\n"
                          "  0 孔内水位_孔内水位 \"1.50\"\n"
                          "  0 孔内水位_水位種別 \"清水不圧\"\n");
    // Of the four parts in "1-2-3-4" the third is the day, and the fourth is not appended to it.
    EXPECT_EQ(childText(written[1], "孔内水位_測定日"), "3");
}

// 1.10 states the depth drilled at each measurement; a 1.10 write gives it back as the file has it, in preference
// to the drilling progress of the same date, also after the extended form of the survey document or container.
TEST(WaterLevels110, TheDrilledDepthAFileStatesComesBack)
{
    // The level is dated 2001-5-20 and the progress entry is at 3.00. A stated 25.00 is lost in
    // 3.00 because the entry would give 3.00 back; a stated 3.00 is not lost. With "10.00" the
    // entry has another date, so nothing can be derived. An empty text and -99.99 state no depth,
    // hence no warning.
    const struct
    {
        QString stated;
        QString processDate; // of a drilling progress entry at 3.00 m
        bool lostLater;      // a later version, which has no element for it, cannot derive it again
    } cases[] = {
        {"10.00", "2001-5-2", true}, {"25.00", "2001-5-20", true}, {"", "2001-5-20", false},
        {"10", "2001-5-20", true},   {"-99.99", "", false},        {"不明", "2001-5-20", true},
        {"3.00", "2001-5-20", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stated.toStdString());
        TBoringLogData data = readCoreText(
            level110("2001", "5", "20", "<孔内水位_掘削深度>" + c.stated + "</孔内水位_掘削深度>"), 110);
        TDrillingProcess process;
        process.date = c.processDate;
        process.drilledDepth = zandrel::TDepth(QStringLiteral("3.00"));
        data.drillingProcesses = {process};
        ASSERT_EQ(data.poreWaterLevels.size(), 1u);
        EXPECT_EQ(childText(writtenElements(data, 110, false, "孔内水位").first(), "孔内水位_掘削深度"), c.stated);
        // The extended form of 1.10 has to carry the stated text as well, so that a document
        // stored in it can still be exported to standard 1.10 with the same digits.
        TBoringLogData kept = roundTrip(data, 110, true);
        ASSERT_EQ(kept.poreWaterLevels.size(), 1u);
        EXPECT_EQ(childText(writtenElements(kept, 110, false, "孔内水位").first(), "孔内水位_掘削深度"), c.stated);
        // Created only now, so that the warnings compared below are those of the 3.00 write and
        // not of the reads and writes before it.
        zandrel::TErrorCapture later;
        writtenElements(data, 300, false, "孔内水位");
        const QStringList said = c.lostLater ? QStringList{"孔内水位_掘削深度の「" + c.stated + "」を書き出せませんでした"}
                                             : QStringList();
        EXPECT_EQ(later.warnings(), said);
        if (c.lostLater) {
            ASSERT_EQ(zandrel::WarningList().size(), 1u);
            // The warning is placed at the level's own water level, 1.50, and not at the drilled
            // depth that could not be written.
            EXPECT_EQ(zandrel::WarningList().front().depth, QStringLiteral("1.50"));
        }
    }
}

// A level of a later file goes to 1.10 with the depth drilled on its date as the drilling progress entry states it:
// the file's digits while that depth is unedited (more than the five decimals held, under the name of either
// edition), the depth held once it was edited; a shorter form of the same depth as the entry writes it.
TEST(WaterLevels110, TheDerivedDrilledDepthIsTheProgressEntrysText)
{
    // "12.5" goes out as "12.50", the usual two decimals, while the ten decimals of
    // "38.0034567890" survive because the entry's text is used. After the edit to 38.5 that text
    // no longer describes the depth, so the result is "38.50".
    const struct
    {
        int version;
        QString progressDepth;
        QString edited; // empty: left as read
        QString written;
    } cases[] = {
        {300, "38.0034567890", {}, "38.0034567890"}, {400, "38.0034567890", {}, "38.0034567890"},
        {300, "12.5", {}, "12.50"},                   {300, "12.50", {}, "12.50"},
        {300, "38.0034567890", "38.5", "38.50"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((QString::number(c.version) + " " + c.progressDepth).toStdString());
        // The progress family and its depth element have other names from 4.00 on; using the wrong
        // pair would leave the entry unread and the size check below would stop the test.
        const QString family = c.version >= 400 ? QStringLiteral("削孔工程") : QStringLiteral("掘削工程");
        const QString depth = family + (c.version >= 400 ? QStringLiteral("_削孔深度") : QStringLiteral("_掘進深度"));
        TBoringLogData data = readCoreText(laterLevel("2001-01-01", "1", {}, {}) + "<" + family + "><" + family
                                               + "_測定年月日>2001-01-01</" + family + "_測定年月日><" + depth + ">"
                                               + c.progressDepth + "</" + depth + "></" + family + ">",
                                           c.version);
        ASSERT_EQ(data.drillingProcesses.size(), 1u);
        // The edit replaces only the depth value, as a change after reading would. The text read
        // from the file must then lose its effect on the write.
        if (!c.edited.isEmpty())
            data.drillingProcesses.front().drilledDepth = zandrel::TDepth(c.edited);
        EXPECT_EQ(childText(writtenElements(data, 110, false, "孔内水位").first(), "孔内水位_掘削深度"), c.written);
    }
}

TEST(WaterLevels, SituationCodesOutsideTheKnownOnesReadAsNone)
{
    // The written column is what the other version receives. A text that is no known code, such as
    // "5" or "x", is stored as -1 and goes there as an empty element, whereas a known code passes
    // unchanged.
    const struct
    {
        QString text;
        int code;
        QString written;
    } cases[] = {
        {"0", 0, "0"}, {"1", 1, "1"}, {"4", 4, "4"}, {"9", 9, "9"},
        {"5", -1, ""}, {"-1", -1, ""}, {"", -1, ""}, {"x", -1, ""},
    };
    for (const auto &c : cases) {
        for (const int version : {300, 400}) {
            TBoringLogData data = readCoreText(laterLevel("2001-01-01", c.text, "12", "r"), version);
            ASSERT_EQ(data.poreWaterLevels.size(), 1u) << c.text.toStdString();
            EXPECT_EQ(data.poreWaterLevels[0].drillingStateCode, c.code) << c.text.toStdString();
            const QString name = version == 400 ? "孔内水位_削孔状況コード" : "孔内水位_掘削状況コード";
            // The file's own text goes out again in its version.
            for (const int target : {300, 400})
                EXPECT_EQ(childText(writtenElements(data, target, false, "孔内水位")[0],
                                    target == 400 ? "孔内水位_削孔状況コード" : "孔内水位_掘削状況コード"),
                          target == version ? c.text : c.written)
                    << c.text.toStdString() << " " << name.toStdString();
        }
    }
}

// Levels as public files give them ("0-1.20", a range): a number with a point at an end reads as that number,
// anything else as none, each said; a write in the version read gives the file's text back, and so does one in
// another version, since a level means the same in every version.
TEST(WaterLevels, ALevelThatIsNoPlainNumberIsSaidAndWrittenAsRead)
{
    // Levels are stored in units of 0.00001, so 1.5 is 150000. "1." counts as a number and reaches
    // 4.00 reformatted as "1.00", while "0-1.20" has no value to format and is passed on as text.
    const struct
    {
        QString text;
        std::int32_t level; // as stored; NoValueInt for none
        QStringList warnings;
        QString as400;
    } cases[] = {
        {"0-1.20", zandrel::NoValueInt, {"孔内水位_孔内水位の「0-1.20」は数値として読めません"}, "0-1.20"},
        {"1.", 100000, {"孔内水位_孔内水位の「1.」を1として読みました"}, "1.00"},
        {"1.5", 150000, {}, "1.50"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        zandrel::TErrorCapture capture;
        QString element = laterLevel("2001-01-01", "1", "12", "r");
        // The angle brackets are part of the search so that just the content of the water level
        // element is replaced.
        element.replace(QStringLiteral(">2.25<"), u'>' + c.text + u'<');
        TBoringLogData data = readCoreText(element, 300);
        ASSERT_EQ(data.poreWaterLevels.size(), 1u);
        EXPECT_EQ(data.poreWaterLevels[0].waterLevel.value, c.level);
        EXPECT_EQ(capture.warnings(), c.warnings);
        // A plain number is formatted on writing, so "1.5" comes back as "1.50"; the two texts
        // that caused a warning come back letter for letter in the version they were read from.
        const QString same = c.text == QStringLiteral("1.5") ? QStringLiteral("1.50") : c.text;
        EXPECT_EQ(childText(writtenElements(data, 300, false, "孔内水位")[0], "孔内水位_孔内水位"), same);
        EXPECT_EQ(childText(writtenElements(data, 400, false, "孔内水位")[0], "孔内水位_孔内水位"), c.as400);
        const TBoringLogData stored = roundTrip(data, 300, true);
        ASSERT_EQ(stored.poreWaterLevels.size(), 1u);
        EXPECT_EQ(stored.poreWaterLevels[0].kept, data.poreWaterLevels[0].kept) << "our own form gives them back";
    }
}

TEST(WaterLevels, TheKindCodeIsDemandedBy200AndNotDefinedInStandard400)
{
    // The same missing code is reported in standard 2.00 only; 2.01 and the extended 2.00 accept
    // it silently. In standard 4.00 a code that is present is reported and dropped, and because
    // the remark "r" holds no keyword, no code replaces it. A code that is no number, "x", reads
    // as none without a warning.
    const struct
    {
        int version;
        bool extended;
        QString kindCode;
        QStringList warnings;
        int storedCode;
    } cases[] = {
        {200, false, QString(), {"孔内水位_水位種別コードは必須です"}, zandrel::NoValueInt},
        {200, true, QString(), {}, zandrel::NoValueInt},
        {201, false, QString(), {}, zandrel::NoValueInt},
        {300, false, "12", {}, 12},
        {300, false, "x", {}, zandrel::NoValueInt},
        {400, true, "12", {}, 12},
        {400, false, "12", {"このバージョンにおいて孔内水位_水位種別コードは定義されていません"}, zandrel::NoValueInt},
    };
    for (const auto &c : cases) {
        zandrel::TErrorCapture capture;
        const TBoringLogData data = readCoreText(laterLevel("2001-01-01", "1", c.kindCode, "r"), c.version,
                                                 c.extended);
        // A missing or undefined kind code costs a warning but not the level, unlike a missing
        // water level or situation code.
        ASSERT_EQ(data.poreWaterLevels.size(), 1u);
        EXPECT_EQ(data.poreWaterLevels[0].levelKindCode.value, c.storedCode) << c.version;
        EXPECT_EQ(capture.warnings(), c.warnings) << c.version;
    }
}

// The kind comes from the keywords; the remark stays as written and is written back as it was read.
TEST(WaterLevels, KeywordsOfStandard400RemarksGiveTheKindAndStay)
{
    // The tens digit follows the water (清水 1, 泥水 2, neither 9) and the units digit the type (不圧 2,
    // 被圧 3, 宙水 4, 自噴 5, none 9); 水位なし or 水位無し gives 91. Words are found inside longer ones and in
    // any order: "被圧 清水 観測孔" is 10 + 3 = 13. Where two compete, 泥水 wins over 清水 (29) and 自噴 over
    // 被圧 (95).
    const struct
    {
        QString remark;
        int code;
    } cases[] = {
        {"被圧 清水 観測孔", 13}, {"abc", zandrel::NoValueInt}, {"清水不圧,abc", 12}, {"自噴,", 95},
        {"水位無し", 91},         {"泥水宙水,x", 24}, {"泥水清水", 29},     {"清水位、被圧", 13},
        {"清水位・被圧", 13},     {"清水位、不圧", 12}, {"清水不圧,清水位、不圧", 12},
        {",x", zandrel::NoValueInt}, {"", zandrel::NoValueInt}, {"自噴,被圧", 95}, {"泥水被圧,清水あり", 23},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.remark.toStdString());
        TBoringLogData data = readCoreText(laterLevel("2001-01-01", "1", QString(), c.remark), 400);
        ASSERT_EQ(data.poreWaterLevels.size(), 1u);
        EXPECT_EQ(data.poreWaterLevels[0].levelKindCode.value, c.code);
        // These remarks stay whole because none is exactly the keyword text a write would produce
        // for its code: 水位無し is written 水位なし, and 泥水清水 has code 29, written 泥水.
        EXPECT_EQ(data.poreWaterLevels[0].levelKindRemark, c.remark);
        EXPECT_EQ(childText(writtenElements(data, 400, false, "孔内水位")[0], "孔内水位_水位種別備考"), c.remark);
        const TBoringLogData extended = readCoreText(laterLevel("2001-01-01", "1", QString(), c.remark), 400, true);
        EXPECT_EQ(extended.poreWaterLevels[0].levelKindRemark, c.remark);
    }
}

// Only where the remark does not already name the kind.
TEST(WaterLevels, Standard400WritesTheKindAsKeywordsBeforeTheRemark)
{
    // A remark that names a different kind does not count as naming it: 13 with "清水位、不圧", which
    // reads as 12, gets 清水被圧 in front. Digits without a word add nothing, so 19 gives 清水 alone,
    // and 99, -12 and no code leave "r" untouched. 31 becomes 水位なし, as 91 does.
    const struct
    {
        int code;
        QString remark;
        QString written;
    } cases[] = {
        {12, "abc", "清水不圧,abc"},  {95, "", "自噴"},        {31, "r", "水位なし,r"},
        {zandrel::NoValueInt, "r", "r"}, {99, "r", "r"},      {19, "r", "清水,r"},
        {24, "", "泥水宙水"},        {-12, "r", "r"},         {12, "清水位、不圧", "清水位、不圧"},
        {13, "清水位、不圧", "清水被圧,清水位、不圧"}, {12, "不圧", "清水不圧,不圧"}, {92, "", "不圧"},
        // A remark of keywords alone would read as none: it goes after its keywords as any remark does.
        {92, "不圧", "不圧,不圧"}, {91, "水位なし", "水位なし,水位なし"}, {12, "清水不圧", "清水不圧,清水不圧"},
        {zandrel::NoValueInt, "被圧", "被圧,被圧"}, {99, "清水", "清水,清水"}, {91, "水位無し", "水位無し"},
        {92, "不圧,不圧", "不圧,不圧,不圧"}, {18, "清水", "清水,清水,清水"},
    };
    for (const auto &c : cases) {
        TBoringLogData data;
        data.poreWaterLevels = {level("2001-01-01", c.code, c.remark)};
        const QString written = writtenElements(data, 400, false, "孔内水位")[0];
        EXPECT_EQ(childText(written, "孔内水位_水位種別備考"), c.written) << c.code;
        // Standard 4.00 has no element for the kind code and the draw attribute belongs to the
        // extended form, so the remark is the sole carrier of the kind here.
        EXPECT_FALSE(written.contains("孔内水位_水位種別コード"));
        EXPECT_FALSE(written.contains("draw"));
    }
}

// A remark that is nothing but the keywords of its kind states the kind and no remark: an older version gets the
// code alone, and 4.00 the same keywords again. Keywords repeated after a "," state the kind and the rest.
TEST(WaterLevels, Standard400RemarkOfKeywordsAloneIsTheKindWithoutARemark)
{
    // One leading copy of the keywords is taken off only when the whole remark consists of exact
    // copies joined by single commas: "不圧,不圧,不圧" keeps "不圧,不圧". A trailing comma, a doubled comma,
    // other words, or the spelling 水位無し prevent it. "不圧,清水不圧" stays whole too, since its code is
    // 12 and the first part is not 清水不圧.
    const struct
    {
        QString remark;
        int code;
        QString kept; // the remark the level keeps
    } cases[] = {
        {"清水", 19, ""},         {"泥水宙水", 24, ""},     {"清水不圧", 12, ""},       {"水位なし", 91, ""},
        {"水位無し", 91, "水位無し"}, {"清水,", 19, "清水,"}, {"清水不圧,abc", 12, "清水不圧,abc"},
        {"不圧,不圧", 92, "不圧"}, {"清水不圧,清水不圧", 12, "清水不圧"}, {"水位なし,水位なし", 91, "水位なし"},
        {"水位無し,水位無し", 91, "水位無し,水位無し"}, {"不圧,清水不圧", 12, "不圧,清水不圧"},
        {"不圧,不圧,不圧", 92, "不圧,不圧"}, {"不圧,,不圧", 92, "不圧,,不圧"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.remark.toStdString());
        TBoringLogData data = readCoreText(laterLevel("2001-01-01", "1", QString(), c.remark), 400);
        ASSERT_EQ(data.poreWaterLevels.size(), 1u);
        EXPECT_EQ(data.poreWaterLevels[0].levelKindCode.value, c.code);
        EXPECT_EQ(data.poreWaterLevels[0].levelKindRemark, c.kept);
        // The write reverses the reading: the kept remark plus the keywords of the code must give
        // the text of the file again, whether or not a copy was taken off.
        EXPECT_EQ(childText(writtenElements(data, 400, false, "孔内水位")[0], "孔内水位_水位種別備考"), c.remark);
        EXPECT_EQ(childText(writtenElements(data, 300, false, "孔内水位")[0], "孔内水位_水位種別備考"), c.kept);
    }
}

TEST(WaterLevels, OlderVersionsAndTheExtendedFormWriteTheCodeAndDrawAttribute)
{
    TBoringLogData data;
    data.poreWaterLevels = {level("2001-01-01", 12, "abc")};
    data.poreWaterLevels[0].drillingStateCode = 4;
    data.poreWaterLevels[0].drillingState = "掘削中";
    // Hidden on purpose: the 3.00 standard write below has to leave this out, and the extended one
    // has to show it as draw="0".
    data.poreWaterLevels[0].draw = false;
    EXPECT_EQ(writtenElements(data, 300, false, "孔内水位"),
              QStringList{"0 孔内水位\n"
                          "  0 孔内水位_測定年月日 \"2001-01-01\"\n"
                          "  0 孔内水位_掘削状況コード \"4\"\n"
                          "  0 孔内水位_掘削状況 \"掘削中\"\n"
                          "  0 孔内水位_孔内水位 \"1.50\"\n"
                          "  0 孔内水位_水位種別コード \"12\"\n"
                          "  0 孔内水位_水位種別備考 \"abc\"\n"});
    // Because the extended 4.00 form has the code element, the remark "abc" goes out without the
    // 清水不圧 that a standard write would put in front. The situation elements change their names
    // from 掘削 to 削孔.
    EXPECT_EQ(writtenElements(data, 400, true, "孔内水位"),
              QStringList{"0 孔内水位 [draw=\"0\"]\n"
                          "  0 孔内水位_測定年月日 \"2001-01-01\"\n"
                          "  0 孔内水位_削孔状況コード \"4\"\n"
                          "  0 孔内水位_削孔状況 \"掘削中\"\n"
                          "  0 孔内水位_孔内水位 \"1.50\"\n"
                          "  0 孔内水位_水位種別コード \"12\"\n"
                          "  0 孔内水位_水位種別備考 \"abc\"\n"});
    // The extended form states draw for a visible level too, rather than only when it is hidden.
    data.poreWaterLevels[0].draw = true;
    EXPECT_TRUE(writtenElements(data, 110, true, "孔内水位")[0].startsWith("0 孔内水位 [draw=\"1\"]\n"));
}

// The kind codes of other versions come back from the first 4.00 write, which puts the keywords in front of a
// remark that does not name the kind; from then on the remark stays.
TEST(WaterLevels, KindsOf300ComeBackThroughStandard400)
{
    TBoringLogData data;
    // The code doubles as the date text, giving each level a distinct sort key and a readable
    // trace when a check fails.
    for (const int code : {11, 12, 13, 19, 29, 91, 92, 99})
        data.poreWaterLevels.push_back(level(QString::number(code), code, "観測孔"));
    // Three harder remarks: one that already names its kind and needs no keywords, one that starts
    // with a comma, and one whose 清水 contradicts the 泥水 of code 23 and so must not win over the
    // keywords put before it.
    data.poreWaterLevels.push_back(level("12b", 12, "清水位、不圧"));
    data.poreWaterLevels.push_back(level("12c", 12, ",x"));
    data.poreWaterLevels.push_back(level("23c", 23, "清水あり"));
    data.poreWaterLevels.push_back(level("empty", zandrel::NoValueInt, "r"));
    // The levels come back in the order of their date texts, so the originals are sorted the same
    // way first; otherwise the comparison by index would pair different levels.
    std::stable_sort(data.poreWaterLevels.begin(), data.poreWaterLevels.end());
    const TBoringLogData back = roundTrip(data, 400);
    // A second pass shows that the form is stable: "観測孔" with code 12 gains its keywords in the
    // first write, and the second must not add them again.
    const TBoringLogData again = roundTrip(back, 400);
    ASSERT_EQ(back.poreWaterLevels.size(), data.poreWaterLevels.size());
    ASSERT_EQ(again.poreWaterLevels.size(), data.poreWaterLevels.size());
    for (size_t i = 0; i < data.poreWaterLevels.size(); ++i) {
        const TPoreWaterLevel &before = data.poreWaterLevels[i];
        const TPoreWaterLevel &after = back.poreWaterLevels[i];
        SCOPED_TRACE(before.date.toStdString());
        // 99, which names nothing, goes out as a remark without keywords and comes back as no kind (the write
        // names it); no kind comes back as none.
        EXPECT_EQ(after.levelKindCode.value,
                  before.levelKindCode.value == 99 ? zandrel::NoValueInt : before.levelKindCode.value);
        EXPECT_TRUE(after.levelKindRemark.endsWith(before.levelKindRemark)) << after.levelKindRemark.toStdString();
        EXPECT_EQ(again.poreWaterLevels[i].levelKindCode.value, after.levelKindCode.value);
        EXPECT_EQ(again.poreWaterLevels[i].levelKindRemark, after.levelKindRemark);
    }
}

// A 3.00 level goes to 4.00 and back as it was, its remark whatever its words; where 4.00 cannot tell its code
// (none, 99), the remark still comes back, beside the code its words name.
TEST(WaterLevels, ARemarkOfKeywordsComesBackFrom400)
{
    // Doubling is what preserves a remark made of keywords: 92 with "不圧" goes out as "不圧,不圧" and
    // one copy is taken off on reading. A single "不圧" would come back as the code with an empty
    // remark. 水位無し needs no second copy, since reading leaves that spelling in the remark.
    const struct
    {
        int code;
        QString remark;
        QString as400;
        int back; // the code read back
    } cases[] = {
        {92, "", "不圧", 92},
        {92, "不圧", "不圧,不圧", 92},
        {91, "水位なし", "水位なし,水位なし", 91},
        {19, "清水", "清水,清水", 19},
        {24, "泥水宙水", "泥水宙水,泥水宙水", 24},
        {91, "水位無し", "水位無し", 91},
        {zandrel::NoValueInt, "被圧", "被圧,被圧", 93},
        {99, "不圧", "不圧,不圧", 92},
        {92, "不圧,不圧", "不圧,不圧,不圧", 92},
        {zandrel::NoValueInt, "不圧,不圧", "不圧,不圧,不圧", 92},
        {92, "不圧,abc", "不圧,abc", 92},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.remark.toStdString() + " " + std::to_string(c.code));
        TBoringLogData data;
        data.poreWaterLevels = {level("2001-01-01", c.code, c.remark)};
        EXPECT_EQ(childText(writtenElements(data, 400, false, "孔内水位")[0], "孔内水位_水位種別備考"), c.as400);
        TBoringLogData back = roundTrip(data, 400);
        ASSERT_EQ(back.poreWaterLevels.size(), 1u);
        EXPECT_EQ(back.poreWaterLevels[0].levelKindCode.value, c.back);
        EXPECT_EQ(back.poreWaterLevels[0].levelKindRemark, c.remark);
        // Writing the level just read gives the same text even where the code changed on the way:
        // no code with "被圧" becomes 93 with "被圧", and both are written "被圧,被圧".
        EXPECT_EQ(childText(writtenElements(back, 400, false, "孔内水位")[0], "孔内水位_水位種別備考"), c.as400);
    }
}

TEST(WaterLevels, WrittenInTheOrderOfTheirDateTexts)
{
    TBoringLogData data;
    // Compared as text, "2001-10-01" comes before "2001-9-30" because "1" sorts before "9"; by the
    // calendar it would be the other way round.
    data.poreWaterLevels = {level("2001-9-30", 12, "b"), level("2001-10-01", 12, "a")};
    const QStringList written = writtenElements(data, 300, false, "孔内水位");
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(childText(written[0], "孔内水位_測定年月日"), "2001-10-01");
    // The write sorts the levels in the caller's own data, so positions held from before a write
    // may point to another level afterwards.
    EXPECT_EQ(data.poreWaterLevels[0].levelKindRemark, "a");
}

TEST(WaterLevels, ALaterLevelWithoutARequiredChildIsSkippedAlone)
{
    // The text removed must match what laterLevel builds, character for character; otherwise
    // nothing is removed and the level is read after all.
    const QString withoutLevel = laterLevel("2001-02-01", "1", "12", "r").remove("<孔内水位_孔内水位>2.25</孔内水位_孔内水位>");
    // Only the 3.00 name of the situation code is taken out. The 4.00 name stays in the element,
    // and the level is skipped all the same, so a 3.00 read does not accept it as a substitute.
    const QString withoutCode = laterLevel("2001-03-01", "1", "12", "r").remove(QRegularExpression("<孔内水位_掘削状況コード>.*?</孔内水位_掘削状況コード>"));
    zandrel::TErrorCapture capture;
    const TBoringLogData data = readCoreText(laterLevel("2001-01-01", "1", "12", "r") + withoutLevel + withoutCode +
                                                 laterLevel("2001-04-01", "1", "12", "r"),
                                             300);
    ASSERT_EQ(data.poreWaterLevels.size(), 2u);
    EXPECT_EQ(data.poreWaterLevels[1].date, "2001-04-01");
    EXPECT_EQ(skippedRecords(),
              QStringList({"孔内水位: 孔内水位_孔内水位がありません", "孔内水位: 孔内水位_掘削状況コードがありません"}));
}

TEST(WaterLevels, AnExtended110DocumentReadsEachLevelInItsOwnForm)
{
    // Both forms stand side by side in one document: the form is recognised for each level and not
    // once for the whole file.
    const TBoringLogData data =
        readCoreText(level110("1998", "7", "3", kDrilledDepth110) + laterLevel("2001-01-01", "4", "12", "r"), 110,
                     true);
    ASSERT_EQ(data.poreWaterLevels.size(), 2u);
    EXPECT_EQ(data.poreWaterLevels[0].date, "1998-7-3");
    EXPECT_EQ(data.poreWaterLevels[0].levelKindRemark, "清水");
    EXPECT_EQ(data.poreWaterLevels[1].drillingStateCode, 4);
    EXPECT_EQ(data.poreWaterLevels[1].levelKindCode.value, 12);

    // Each level must survive in the form that suits it: the kind code has no place in the
    // standard 1.10 element, yet the second level still has its 12 afterwards.
    const TBoringLogData back = roundTrip(data, 110, true);
    ASSERT_EQ(back.poreWaterLevels.size(), 2u);
    EXPECT_EQ(back.poreWaterLevels[0].date, "1998-7-3");
    EXPECT_EQ(back.poreWaterLevels[1].levelKindCode.value, 12);
    // The reverse does not hold: a 3.00 read finds none of the later elements in a 1.10 level and
    // gives no level at all.
    EXPECT_TRUE(readCoreText(level110("1998", "7", "3", kDrilledDepth110), 300).poreWaterLevels.empty());
}

// The word is removed from the caller's text in place and the number passed in is returned when it
// was found; otherwise the result is 0 and the text is unchanged. A second 清水 remains, which would
// be lost if all occurrences were replaced.
TEST(WaterLevels, RemoveFirstOccurrenceTakesOneWordOnly)
{
    QString text = "清水清水";
    EXPECT_EQ(RemoveFirstOccurrence(text, "清水", 10), 10);
    EXPECT_EQ(text, "清水");
    EXPECT_EQ(RemoveFirstOccurrence(text, "泥水", 20), 0);
    EXPECT_EQ(text, "清水");
}
