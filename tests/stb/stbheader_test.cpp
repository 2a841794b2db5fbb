// The frame of a soil test result file and its header sections: what is written from a boring and what a file
// gives a boring that already has values of its own.

#include "stb/stbio.h"

#include "document/boring.h"
#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmltextcodec.h"
#include "stbtestsupport.h"
#include "testenvironment.h"
#include "titlegrouptest.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using namespace grundora::test;

// Needs a document that was built, since the root is used without a test. The node returned is
// part of the document's tree and is to be used while the document lives.
zandrel::TXmlNode *titleOf(zandrel::TXmlData &document)
{
    return document.GetRootElement()->FindChild(u"標題情報");
}

// The "位置情報" written for the boring, as compactTree gives it.
QString writtenPosition(grundora::TBoring &boring)
{
    zandrel::TXmlData document;
    // A failed build comes back as a text no case expects, so the caller's comparison fails and
    // prints the reason instead of following a missing node.
    if (!BuildStbDocument(document, boring, StbVersion300))
        return QStringLiteral("(not built)");
    return compactTree(*titleOf(document)->FindChild(u"位置情報"));
}

// Decodes written bytes so that they can be compared with UTF-8 literals. A failure to decode is
// reported as a failure of the calling test.
QString cp932Text(const QByteArray &bytes)
{
    QString text;
    EXPECT_TRUE(zandrel::decodeXmlBytes(bytes, zandrel::TXmlData::ShiftJis, text));
    return text;
}

// Puts the sections into a whole file text of the given version and reads it. In spite of its
// name, title may hold 基礎情報 as well. Tests that say nothing get a merge of version 3.00, where
// 基礎情報 is not read.
bool readTitle(grundora::TBoring &boring, const QString &title, StbImport import = StbImport::Merge,
               const QString &version = QStringLiteral("3.00"))
{
    return ReadStbBytes(stbText(version, title), boring, import);
}

TEST(StbFrame, BeginsWithDeclarationDoctypeAndRoot)
{
    QTemporaryDir folder;
    // The two versions part at the first section: 3.00 starts with 標題情報, 4.00 puts 基礎情報 before it.
    // The texts also fix the line ends as CR LF and the indent as two blanks.
    const std::pair<int, const char *> cases[] = {
        {StbVersion300, "<?xml version=\"1.0\" encoding=\"shift_jis\"?>\r\n"
                        "<!DOCTYPE SOILTESTLIST SYSTEM \"ST0300.DTD\">\r\n"
                        "<SOILTESTLIST DTD_version=\"3.00\">\r\n"
                        "  <標題情報>\r\n"},
        {StbVersion400, "<?xml version=\"1.0\" encoding=\"shift_jis\"?>\r\n"
                        "<!DOCTYPE SOILTESTLIST SYSTEM \"ST0400.DTD\">\r\n"
                        "<SOILTESTLIST DTD_version=\"4.00\">\r\n"
                        "  <基礎情報>\r\n"},
    };
    for (const auto &[version, beginning] : cases) {
        SCOPED_TRACE(version);
        grundora::TBoring boring;
        const QString path = stbWrittenPath(folder, QStringLiteral("STB%1.XML").arg(version));
        ASSERT_TRUE(WriteStbFile(path, boring, version));
        EXPECT_TRUE(cp932Text(readFile(path)).startsWith(QString::fromUtf8(beginning)));
    }
}

// A version the writer does not write must leave no trace, whether the target exists or not. The
// numbers cover the older versions, which have constants, as well as 500 and 0, which have none
// here.
TEST(StbFrame, OtherVersionsWriteNothing)
{
    QTemporaryDir folder;
    const QString kept = folder.filePath(QStringLiteral("STB0001.XML"));
    const QString fresh = folder.filePath(QStringLiteral("STB0002.XML"));
    ASSERT_TRUE(writeFile(kept, "kept"));
    for (int version : {StbVersion100, StbVersion200, StbVersion210, 500, 0}) {
        SCOPED_TRACE(version);
        grundora::TBoring boring;
        EXPECT_FALSE(WriteStbFile(kept, boring, version));
        EXPECT_EQ(readFile(kept), "kept");
        EXPECT_FALSE(WriteStbFile(fresh, boring, version));
        EXPECT_FALSE(QFile::exists(fresh));
    }
}

TEST(StbFrame, UnwritablePathLeavesNothing)
{
    QTemporaryDir folder;
    grundora::TBoring boring;
    // Two ways for a path to fail: its folder does not exist, or the path is itself a folder. The
    // last check makes sure that the folder was not replaced by a file.
    EXPECT_FALSE(WriteStbFile(folder.filePath(QStringLiteral("missing/STB0001.XML")), boring, StbVersion400));
    EXPECT_FALSE(WriteStbFile(folder.path(), boring, StbVersion400));
    EXPECT_TRUE(QFileInfo(folder.path()).isDir());
}

TEST(StbFrame, RootIsWhatTheDoctypeNames)
{
    const QByteArray body = "<標題情報><調査名>S</調査名></標題情報>";
    // The root may have another name as long as the DOCTYPE names the same one, and the DOCTYPE
    // needs no system identifier. The version is matched as text, so "3.0" is not "3.00". In the
    // last row the title sits one level too deep, under x, and the file is refused.
    const std::pair<const char *, bool> cases[] = {
        {"<!DOCTYPE TESTLIST SYSTEM \"ST0300.DTD\"><TESTLIST DTD_version=\"3.00\">%1</TESTLIST>", true},
        {"<!DOCTYPE TESTLIST SYSTEM \"ST0300.DTD\"><SOILTESTLIST DTD_version=\"3.00\">%1</SOILTESTLIST>", false},
        {"<SOILTESTLIST DTD_version=\"3.00\">%1</SOILTESTLIST>", false},
        {"<!DOCTYPE SOILTESTLIST><SOILTESTLIST DTD_version=\"4.00\">%1</SOILTESTLIST>", true},
        {"<!DOCTYPE SOILTESTLIST><SOILTESTLIST DTD_version=\"3.0\">%1</SOILTESTLIST>", false},
        {"<!DOCTYPE SOILTESTLIST><SOILTESTLIST DTD_version=\"4.0\">%1</SOILTESTLIST>", false},
        {"<!DOCTYPE SOILTESTLIST><SOILTESTLIST DTD_version=\"2.10\">%1</SOILTESTLIST>", false},
        {"<!DOCTYPE SOILTESTLIST><SOILTESTLIST DTD_version=\"2.00\">%1</SOILTESTLIST>", false},
        {"<!DOCTYPE SOILTESTLIST><SOILTESTLIST DTD_version=\"1.00\">%1</SOILTESTLIST>", false},
        {"<!DOCTYPE SOILTESTLIST><SOILTESTLIST>%1</SOILTESTLIST>", false},
        {"<!DOCTYPE SOILTESTLIST><SOILTESTLIST DTD_version=\"3.00\"><x>%1</x></SOILTESTLIST>", false},
    };
    for (const auto &[text, read] : cases) {
        SCOPED_TRACE(text);
        grundora::TBoring boring;
        // The text carries no XML declaration, so the bytes are UTF-8, the encoding XML assumes
        // then.
        EXPECT_EQ(ReadStbBytes(QString::fromUtf8(text).arg(QString::fromUtf8(body)).toUtf8(), boring), read);
        if (read) {
            // Shows that the title was really read: a true result alone would also fit a reader
            // that accepts the frame and takes nothing from it.
            EXPECT_EQ(boring.log.info.surveyName, "S");
        }
    }
    grundora::TBoring boring;
    EXPECT_FALSE(ReadStbFile(QStringLiteral(GRUNDORA_TEST_DATA_DIR "/no such file.xml"), boring));
}

// Bytes that are no Shift_JIS character in a soil test file: the survey name shows the replacement character and
// the read warns with the element and where the bytes stand in the file.
TEST(StbFrame, UndecodableBytesAreWarnedWithElementAndPosition)
{
    QByteArray bytes;
    ASSERT_TRUE(zandrel::encodeXmlText(QStringLiteral("<?xml version=\"1.0\" encoding=\"shift_jis\"?>\r\n"
                                                      "<!DOCTYPE SOILTESTLIST SYSTEM \"ST0400.DTD\">\r\n"
                                                      "<SOILTESTLIST DTD_version=\"4.00\"><標題情報><調査名>S@T</調査名>"
                                                      "</標題情報></SOILTESTLIST>\r\n"),
                                       zandrel::TXmlData::ShiftJis, bytes));
    // The "@" is a placeholder that encodes to one byte and occurs once, so its index is the place
    // of the bad bytes. The index counts bytes, not characters: the Japanese letters before it
    // take two bytes each.
    const qsizetype at = bytes.indexOf('@');
    // 0x85 opens a two-byte character, but the pair 85 40 has none assigned. Only the 85 is
    // replaced; the 40 is read again on its own as "@", which is why the name becomes S, the
    // replacement character, "@", T.
    bytes.replace(at, 1, QByteArray("\x85\x40"));
    const zandrel::TErrorCapture errors;
    grundora::TBoring boring;
    ASSERT_TRUE(ReadStbBytes(bytes, boring));
    EXPECT_EQ(boring.log.info.surveyName, QStringLiteral("S\uFFFD@T"));
    // Two warnings in this order: first the decoding, with a position counted from 1 and hence at
    // + 1, then the merge that fills the empty survey name with the text already repaired.
    EXPECT_EQ(errors.warnings(),
              (QStringList{QStringLiteral("調査名の%1バイト目のバイト（85）はShift_JISの文字として読めないため、「\uFFFD」に置き換えました")
                               .arg(at + 1),
                           QStringLiteral("調査名が空のため、ファイルの「S\uFFFD@T」を取り込みました")}))
        << "the merge into the empty boring names what it filled";
}

// Degrees of longitude are filled up to three digits, those of latitude and the minutes to two,
// and seconds have two digits and four decimals: 5, 3, 35.5 gives 005, 03, 35.5000. Unset
// coordinates still write their elements, left empty.
TEST(StbHeaderWriting, CoordinatesFromTheirValues)
{
    struct Case
    {
        const char *name;
        zandrel::TCoodinate longitude, latitude;
        const char *expected;
    };
    zandrel::TCoodinate staleTexts = coordinateOf("139", "45", "5.1234");
    // Changed after the value was set, so text and value now disagree. The output has to show 139
    // from the value and not 999 from the text.
    staleTexts.degreeText = QStringLiteral("999");
    const Case cases[] = {
        {"east_north", coordinateOf("139", "45", "5.1234"), coordinateOf("35", "0", "0"),
         "経度(経度_度=139 経度_分=45 経度_秒=05.1234) 緯度(緯度_度=35 緯度_分=00 緯度_秒=00.0000)"},
        {"small_degrees", coordinateOf("5", "3", "35.5"), coordinateOf("0", "30", "0"),
         "経度(経度_度=005 経度_分=03 経度_秒=35.5000) 緯度(緯度_度=00 緯度_分=30 緯度_秒=00.0000)"},
        {"negative", coordinateOf("-139", "45", "0"), coordinateOf("-0", "30", "0"),
         "経度(経度_度=-139 経度_分=45 経度_秒=00.0000) 緯度(緯度_度=-00 緯度_分=30 緯度_秒=00.0000)"},
        {"unset", zandrel::TCoodinate(), zandrel::TCoodinate(),
         "経度(経度_度= 経度_分= 経度_秒=) 緯度(緯度_度= 緯度_分= 緯度_秒=)"},
        {"texts_not_used", staleTexts, zandrel::TCoodinate(),
         "経度(経度_度=139 経度_分=45 経度_秒=05.1234) 緯度(緯度_度= 緯度_分= 緯度_秒=)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        grundora::TBoring boring;
        boring.log.info.coordinates.SetLongitude(c.longitude);
        boring.log.info.coordinates.SetLatitude(c.latitude);
        EXPECT_TRUE(writtenPosition(boring).contains(QString::fromUtf8(c.expected))) << writtenPosition(boring).toStdString();
    }
}

// The equality alone would also hold if the sign had been lost before writing, as both sides would
// then be positive. The second check rules that out.
TEST(StbHeaderWriting, WestLongitudeReadsBackNegative)
{
    grundora::TBoring boring;
    boring.log.info.coordinates.SetLongitude(coordinateOf("-139", "45", "0"));
    QByteArray bytes;
    ASSERT_TRUE(WriteStbBytes(bytes, boring, StbVersion400));
    grundora::TBoring read;
    ASSERT_TRUE(ReadStbBytes(bytes, read));
    EXPECT_EQ(read.log.info.coordinates.GetLongitude().value, boring.log.info.coordinates.GetLongitude().value);
    EXPECT_LT(read.log.info.coordinates.GetLongitude().value, 0);
}

TEST(StbHeaderWriting, CodesAndElevation)
{
    struct Case
    {
        const char *name;
        // Changes a new boring to suit the case. What a case does not set keeps the default, such
        // as the precision 0 in the first row.
        std::function<void(TBoringLogInfo &)> fill;
        const char *expected;
    };
    // Each expected text is looked for within the position, so a row fixes only the elements it
    // names. Zero is a value and not a blank: datum 0 is written as 00, an unset datum as nothing.
    // Elevations get at least two decimals and keep further ones, so 12.3 becomes 12.30 and
    // 0.12345 stays.
    const Case cases[] = {
        {"defaults", [](TBoringLogInfo &) {},
         "経緯度取得方法(経緯度取得方法_コード= 経緯度取得方法_説明=) 経緯度読取精度=0 測地系= 標高="},
        {"method_and_datum",
         [](TBoringLogInfo &i) {
             // Method and datum are written with two digits, the precision with one: 1, 0 and 3
             // give 01, 00 and 3.
             i.coordinates.front().acquisitionMethod = 1;
             i.coordinates.front().datum = 0;
             i.coordinates.front().precision = 3;
         },
         "経緯度取得方法(経緯度取得方法_コード=01 経緯度取得方法_説明=) 経緯度読取精度=3 測地系=00 標高="},
        {"datum_99", [](TBoringLogInfo &i) { i.coordinates.front().datum = 99; }, "測地系=99"},
        {"datum_2", [](TBoringLogInfo &i) { i.coordinates.front().datum = 2; }, "測地系=02"},
        {"no_entry", [](TBoringLogInfo &i) { i.coordinates.clear(); },
         "経度(経度_度= 経度_分= 経度_秒=) 緯度(緯度_度= 緯度_分= 緯度_秒=) "
         "経緯度取得方法(経緯度取得方法_コード= 経緯度取得方法_説明=) 経緯度読取精度= 測地系= 標高="},
        {"elevation_as_held", [](TBoringLogInfo &i) { i.groundElevation.SetText(QStringLiteral("12.345")); },
         "標高=12.345"},
        {"elevation_below_the_datum", [](TBoringLogInfo &i) { i.groundElevation.SetText(QStringLiteral("-1.005")); },
         "標高=-1.005"},
        {"elevation_of_five_decimals", [](TBoringLogInfo &i) { i.groundElevation.SetText(QStringLiteral("0.12345")); },
         "標高=0.12345"},
        {"elevation_of_hundredths", [](TBoringLogInfo &i) { i.groundElevation.SetText(QStringLiteral("12.3")); },
         "標高=12.30"},
        {"height_as_elevation", [](TBoringLogInfo &i) { i.height.SetText(QStringLiteral("10.5")); }, "標高=10.50"},
        {"height_not_with_a_correction",
         [](TBoringLogInfo &i) {
             // With a correction set, the height is no longer taken for the elevation asked for,
             // so 標高 stays empty. Without one, as in the row before, 10.5 is written as 10.50.
             i.height.SetText(QStringLiteral("10.5"));
             i.tpCorrection.SetText(QStringLiteral("0.3"));
         },
         "標高="},
        {"local_coordinates",
         [](TBoringLogInfo &i) { i.localCoordinates = {{QStringLiteral("X"), QStringLiteral("1.5")}, {}}; },
         "標高= ローカル座標(座標定義=X 座標=1.5) ローカル座標(座標定義= 座標=)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        grundora::TBoring boring;
        c.fill(boring.log.info);
        EXPECT_TRUE(writtenPosition(boring).contains(QString::fromUtf8(c.expected))) << writtenPosition(boring).toStdString();
    }

    // The height is written as the elevation, and the boring is left as it was: a collar elevation stored by a save
    // would go stale once 標高 is corrected.
    grundora::TBoring boring;
    boring.log.info.height.SetText(QStringLiteral("10.5"));
    EXPECT_TRUE(writtenPosition(boring).contains(QStringLiteral("標高=10.50")));
    EXPECT_TRUE(boring.log.info.groundElevation.IsEmpty()) << "writing changed the boring";
    // Changed after a first write: had that write stored 10.50 as the elevation, the old number
    // would come out again here.
    boring.log.info.height.SetText(QStringLiteral("11"));
    EXPECT_TRUE(writtenPosition(boring).contains(QStringLiteral("標高=11.00"))) << "a corrected height is written";
}

// Fixes the order and the element of each value up to the coordinates. The boring's name goes to
// 地点名; date, person and folder come from the boring itself and not from its log.
TEST(StbHeaderWriting, TitleAndBasicInfoValues)
{
    grundora::TBoring boring;
    TBoringLogInfo &info = boring.log.info;
    // Zero is a stated flag and has to appear as 0, not as an empty element.
    info.publicFlag = 0;
    info.publicFlagNote = QStringLiteral("非公開");
    info.surveyName = QStringLiteral("調査");
    info.companyName = QStringLiteral("会社");
    info.ordererName = QStringLiteral("発注者");
    info.boringName = QStringLiteral("No.1");
    boring.organizeDate.value = QStringLiteral("2021-07-15");
    boring.personName.value = QStringLiteral("担当");
    boring.folder.value = QStringLiteral("F1");
    zandrel::TXmlData document;
    ASSERT_TRUE(BuildStbDocument(document, boring, StbVersion400));
    const QString root = compactTree(*document.GetRootElement());
    EXPECT_TRUE(root.startsWith("基礎情報(公開フラグ(公開フラグ_コード=0 公開フラグ_備考=非公開)) 標題情報(調査名=調査 "
                                "整理年月日=2021-07-15 整理担当者=担当 調査業者名=会社 発注機関名称=発注者 "
                                "位置情報(地点名=No.1 フォルダ名=F1 経度("))
        << root.toStdString();
}

TEST(StbHeaderReading, ValuesTakenWhereTheBoringHasNone)
{
    // Built to hold gaps as well: a 緯度 with minutes only, and a second local coordinate without
    // its definition.
    const QString title = QStringLiteral(
        "<基礎情報><公開フラグ><公開フラグ_コード>0</公開フラグ_コード></公開フラグ></基礎情報>"
        "<標題情報><調査名>ファイルの調査</調査名><整理年月日>2020-01-02</整理年月日><整理担当者>新担当</整理担当者>"
        "<調査業者名>新会社</調査業者名><発注機関名称>新発注者</発注機関名称>"
        "<位置情報><地点名>B-9</地点名><フォルダ名>NEW</フォルダ名>"
        "<経度><経度_度>139</経度_度><経度_分>45</経度_分><経度_秒>05.1234</経度_秒></経度>"
        "<緯度><緯度_分>10</緯度_分></緯度>"
        "<ローカル座標><座標定義>X</座標定義><座標>1</座標></ローカル座標><ローカル座標><座標>2</座標></ローカル座標>"
        "</位置情報></標題情報>");

    grundora::TBoring fresh;
    ASSERT_TRUE(readTitle(fresh, title, StbImport::Merge, QStringLiteral("3.00")));
    // The position is held in ten-thousandths of a second: 139 degrees 45 minutes are 503100
    // seconds, 5.1234 more make 503105.1234, hence 5031051234. The latitude prints as a dash.
    EXPECT_EQ(dumpStbBoring(fresh).section(u'\n', 0, 7),
              "public 1 \nsurvey ファイルの調査\norganized 2020-01-02 by 新担当\ncompany 新会社 orderer 新発注者\n"
              "boring B-9 folder NEW\nelevation  height  tp \ncoordinate entries 1\n"
              "position 5031051234 - datum -1 method -1  precision 0")
        << "3.00 ignores 基礎情報; a 緯度 without its degrees is not taken";
    EXPECT_EQ(fresh.log.info.coordinates.front().longitude.degreeText, "139");
    ASSERT_EQ(fresh.log.info.localCoordinates.size(), 2u);
    // A local coordinate with only one of its two texts is still taken, with the other left empty.
    EXPECT_EQ(fresh.log.info.localCoordinates[1].definition, "");
    EXPECT_EQ(fresh.log.info.localCoordinates[1].value, "2");

    // The same sections read into a boring with values of its own. Survey, company, boring name
    // and longitude stay, the empty orderer is filled, and date, person and folder are replaced.
    grundora::TBoring own;
    TBoringLogInfo &info = own.log.info;
    info.surveyName = QStringLiteral("自分の調査");
    info.companyName = QStringLiteral("自社");
    info.boringName = QStringLiteral("A-1");
    info.coordinates.front().longitude = coordinateOf("130", "0", "0");
    // The list of local coordinates counts as one value: as it is not empty, none of the file's
    // entries is added to it.
    info.localCoordinates = {{QStringLiteral("Y"), QStringLiteral("5")}};
    own.organizeDate.value = QStringLiteral("1999-01-01");
    own.personName.value = QStringLiteral("旧担当");
    own.folder.value = QStringLiteral("OLD");
    ASSERT_TRUE(readTitle(own, title, StbImport::Merge, QStringLiteral("4.00")));
    // 130 degrees are 468000 seconds, hence 4680000000. The flag stays 1 although version 4.00
    // reads 基礎情報, because a merge keeps the flag the boring has.
    EXPECT_EQ(dumpStbBoring(own).section(u'\n', 0, 8),
              "public 1 \nsurvey 自分の調査\norganized 2020-01-02 by 新担当\ncompany 自社 orderer 新発注者\n"
              "boring A-1 folder NEW\nelevation  height  tp \ncoordinate entries 1\n"
              "position 4680000000 - datum -1 method -1  precision 0\nlocal Y = 5");
}

// Codes outside the known ones, such as method 04 or datum 3, and texts that are no number leave
// the value unset, while the read itself succeeds. The precision 3 is not taken, because a new
// boring already holds 0 and the file states no coordinates.
TEST(StbHeaderReading, CodesOfThePosition)
{
    struct Case
    {
        const char *position;
        const char *expected;
    };
    const Case cases[] = {
        {"<経緯度取得方法><経緯度取得方法_コード>04</経緯度取得方法_コード></経緯度取得方法>", "method -1"},
        {"<経緯度取得方法><経緯度取得方法_コード>09</経緯度取得方法_コード><経緯度取得方法_説明>他</経緯度取得方法_説明>"
         "</経緯度取得方法>",
         "method 9 他"},
        {"<経緯度取得方法><経緯度取得方法_コード>x</経緯度取得方法_コード></経緯度取得方法>", "method -1"},
        {"<測地系>99</測地系>", "datum 99"},
        {"<測地系>3</測地系>", "datum -1"},
        {"<測地系>00</測地系>", "datum 0"},
        {"<経緯度読取精度>3</経緯度読取精度>", "precision 0"},
        {"<標高>12.345</標高>", "elevation 12.34500 height 12.34500"},
        {"<標高>abc</標高>", "elevation  height  tp"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.position);
        grundora::TBoring boring;
        ASSERT_TRUE(readTitle(boring, QStringLiteral("<標題情報><位置情報>%1</位置情報></標題情報>")
                                          .arg(QString::fromUtf8(c.position))));
        EXPECT_TRUE(dumpStbBoring(boring).contains(QString::fromUtf8(c.expected))) << dumpStbBoring(boring).toStdString();
    }

    // With no correction in the boring the file's 標高 fills both the collar elevation and the
    // height, with all its decimals.
    grundora::TBoring elevation;
    ASSERT_TRUE(readTitle(elevation, QStringLiteral("<標題情報><位置情報><標高>12.345</標高></位置情報></標題情報>")));
    EXPECT_EQ(elevation.log.info.groundElevation.ToString(5), "12.34500");
    EXPECT_EQ(elevation.log.info.height.ToString(5), "12.34500");
}

TEST(StbHeaderReading, EmptyCoordinateListGetsItsEntry)
{
    grundora::TBoring boring;
    boring.log.info.coordinates.clear();
    // One stated value is enough to make an entry. It starts without a precision, unlike the entry
    // a new boring comes with, whose precision is 0.
    ASSERT_TRUE(readTitle(boring, QStringLiteral("<標題情報><位置情報><測地系>2</測地系></位置情報></標題情報>")));
    ASSERT_EQ(boring.log.info.coordinates.size(), 1u);
    EXPECT_EQ(boring.log.info.coordinates.front().datum, 2);
    EXPECT_EQ(boring.log.info.coordinates.front().precision, zandrel::NoValueInt) << "the file states none";

    // A merge keeps no entry the file states nothing for.
    grundora::TBoring blank;
    blank.log.info.coordinates.clear();
    ASSERT_TRUE(readTitle(blank, QStringLiteral("<標題情報><位置情報><経度><経度_度/></経度><経緯度読取精度/><測地系/>"
                                                "<標高>5.00</標高></位置情報></標題情報>")));
    EXPECT_TRUE(blank.log.info.coordinates.empty());
    // The elevation is no part of the coordinate entries, so it is taken although no entry is
    // made.
    EXPECT_EQ(blank.log.info.groundElevation.ToString(2), QStringLiteral("5.00"));

    grundora::TBoring untouched;
    untouched.log.info.coordinates.clear();
    ASSERT_TRUE(readTitle(untouched, QStringLiteral("<標題情報/>")));
    EXPECT_TRUE(untouched.log.info.coordinates.empty());
}

// A boring made for the file takes its public flag and reading precision; one merged into keeps its own.
TEST(StbHeaderReading, PublicFlagAndPrecisionByImport)
{
    const QString file = QStringLiteral(
        "<基礎情報><公開フラグ><公開フラグ_コード>0</公開フラグ_コード><公開フラグ_備考>未承認</公開フラグ_備考></公開フラグ>"
        "</基礎情報><標題情報><位置情報><経緯度読取精度>3</経緯度読取精度></位置情報></標題情報>");
    const QString version = QStringLiteral("4.00");

    // A new boring already holds the flag 1 and the precision 0. The first read replaces these
    // defaults, while the merge below treats them as values of the boring.
    grundora::TBoring asNew;
    ASSERT_TRUE(readTitle(asNew, file, StbImport::AsNew, version));
    EXPECT_EQ(asNew.log.info.publicFlag, 0);
    EXPECT_EQ(asNew.log.info.publicFlagNote, "未承認");
    EXPECT_EQ(asNew.log.info.coordinates.front().precision, 3);

    grundora::TBoring merged;
    merged.log.info.coordinates.front().precision = 2;
    ASSERT_TRUE(readTitle(merged, file, StbImport::Merge, version));
    EXPECT_EQ(merged.log.info.publicFlag, 1);
    // Flag and note are filled apart: the boring keeps its flag 1 and still takes the file's note,
    // as its own was empty.
    EXPECT_EQ(merged.log.info.publicFlagNote, "未承認");
    EXPECT_EQ(merged.log.info.coordinates.front().precision, 2);

    grundora::TBoring emptyValues;
    // NoValueInt is what counts as empty for a merge; the defaults 1 and 0 do not. With it set,
    // the merge takes the file's 0 and 3.
    emptyValues.log.info.publicFlag = zandrel::NoValueInt;
    emptyValues.log.info.coordinates.front().precision = zandrel::NoValueInt;
    ASSERT_TRUE(readTitle(emptyValues, file, StbImport::Merge, version));
    EXPECT_EQ(emptyValues.log.info.publicFlag, 0);
    EXPECT_EQ(emptyValues.log.info.coordinates.front().precision, 3);

    // A code that is no number and a blank precision replace nothing even in a boring made for the
    // file, so the defaults 1 and 0 remain.
    grundora::TBoring unreadable;
    ASSERT_TRUE(readTitle(unreadable,
                          QStringLiteral("<基礎情報><公開フラグ><公開フラグ_コード>x</公開フラグ_コード></公開フラグ></基礎情報>"
                                         "<標題情報><位置情報><経緯度読取精度/></位置情報></標題情報>"),
                          StbImport::AsNew, version));
    EXPECT_EQ(unreadable.log.info.publicFlag, 1);
    EXPECT_EQ(unreadable.log.info.coordinates.front().precision, 0);
}

// The reading precision goes with the coordinates: a merge that takes the file's coordinates into a boring that
// held none takes their precision too, named as a new boring's default taken in (整数部まで); beside coordinates of its own, or
// where the file states none, the boring keeps its precision and names the file's.
TEST(StbHeaderReading, AMergeTakesThePrecisionWithTheCoordinates)
{
    const QString coordinates = QStringLiteral("<経度><経度_度>139</経度_度><経度_分>45</経度_分><経度_秒>05.1</経度_秒></経度>");
    // Each case states the precision 1; only the coordinates before it change.
    const auto position = [](const QString &children) {
        return QStringLiteral("<標題情報><位置情報>%1<経緯度読取精度>1</経緯度読取精度></位置情報></標題情報>").arg(children);
    };
    const QString replaced =
        QStringLiteral("読み取り精度が新しい孔の既定の「整数部まで」のため、ファイルの「1/10秒(約3m)まで」を取り込みました");
    const QString kept =
        QStringLiteral("読み取り精度を既に「整数部まで」で持っているため、ファイルの「1/10秒(約3m)まで」を取り込みませんでした");
    const struct
    {
        const char *name;
        bool heldCoordinates;
        bool fileCoordinates;
        int precision;
        QString row;
    } cases[] = {
        {"coordinates taken in", false, true, 1, replaced},
        {"coordinates of its own", true, true, 0, kept},
        {"the file states none", false, false, 0, kept},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        grundora::TBoring boring;
        // The cases rest on this default. The texts above name it as 整数部まで, so another default
        // would make them wrong.
        ASSERT_EQ(boring.log.info.coordinates.front().precision, 0);
        if (c.heldCoordinates) {
            // A latitude alone already counts as coordinates of the boring's own. SetFromText
            // derives the value from the text and has to come after the text is set.
            zandrel::TCoodinate latitude;
            latitude.degreeText = QStringLiteral("35");
            latitude.SetFromText();
            boring.log.info.coordinates.SetLatitude(latitude);
        }
        zandrel::TErrorCapture report;
        ASSERT_TRUE(readTitle(boring, position(c.fileCoordinates ? coordinates : QString()), StbImport::Merge));
        EXPECT_EQ(boring.log.info.coordinates.front().precision, c.precision);
        // Searched for and not compared as the full list, since a case that takes in the
        // coordinates may report those as well.
        EXPECT_TRUE(report.warnings().contains(c.row)) << report.warnings().join(u'\n').toStdString();
        const auto row = std::find_if(zandrel::WarningList().begin(), zandrel::WarningList().end(),
                                      [&](const zandrel::TErrorObject &entry) { return entry.message == c.row; });
        // Fatal, because the row is dereferenced on the next line.
        ASSERT_NE(row, zandrel::WarningList().end());
        // The kind has to agree with the words: TakenIn where the file's precision 1 went into the
        // boring, NotCarried where the boring kept its 0.
        EXPECT_EQ(row->kind, c.precision == 1 ? zandrel::TEntryKind::TakenIn : zandrel::TEntryKind::NotCarried);
    }
}

// A merge fills the header values the boring leaves empty and names each in the import report, with the file's
// text; the organiser and the folder, which the file replaces, are named where they change. A boring made for the
// file takes them all without a word.
TEST(StbHeaderReading, AMergeNamesEveryHeaderValueItFills)
{
    const QString file = QStringLiteral(
        "<基礎情報><公開フラグ><公開フラグ_コード>0</公開フラグ_コード><公開フラグ_備考>未承認</公開フラグ_備考></公開フラグ>"
        "</基礎情報><標題情報><調査名>調査</調査名><整理年月日>2020-01-02</整理年月日><整理担当者>担当</整理担当者>"
        "<調査業者名>会社</調査業者名><発注機関名称>発注者</発注機関名称><位置情報><地点名>B-9</地点名>"
        "<フォルダ名>NEW</フォルダ名><経度><経度_度>139</経度_度><経度_分>45</経度_分><経度_秒>05.1234</経度_秒></経度>"
        "<緯度><緯度_度>35</緯度_度><緯度_分>10</緯度_分><緯度_秒>20.0000</緯度_秒></緯度>"
        "<経緯度取得方法><経緯度取得方法_コード>01</経緯度取得方法_コード><経緯度取得方法_説明>測量</経緯度取得方法_説明>"
        "</経緯度取得方法><経緯度読取精度>3</経緯度読取精度><測地系>02</測地系><標高>12.34</標高>"
        "<ローカル座標><座標定義>X</座標定義><座標>1</座標></ローカル座標></位置情報></標題情報>");
    // Builds the sentence for a filled value from the caption and the text of the file, so that
    // the list below shows just what differs from row to row.
    const auto filled = [](const char *name, const char *value) {
        return QStringLiteral("%1が空のため、ファイルの「%2」を取り込みました")
            .arg(QString::fromUtf8(name), QString::fromUtf8(value));
    };

    grundora::TBoring fresh;
    // Emptied so that the precision is reported as filled, like the other values. Left at the
    // default 0 it would get the other sentence, about the default of a new boring.
    fresh.log.info.coordinates.front().precision = zandrel::NoValueInt;
    zandrel::TErrorCapture report;
    ASSERT_TRUE(readTitle(fresh, file, StbImport::Merge, QStringLiteral("4.00")));
    // Each by the caption the user knows it under, codes as the editor's words, in the order of the boring's fields.
    EXPECT_EQ(report.warnings(),
              (QStringList{QStringLiteral("公開フラグ_コードを既に「1」で持っているため、ファイルの「0」を取り込みませんでした"),
                           filled("調査名", "調査"), filled("孔番", "B-9"), filled("標高", "12.34"),
                           filled("フォルダー名", "NEW"), filled("整理年月日", "2020-01-02"), filled("整理担当者", "担当"),
                           filled("発注機関名", "発注者"), filled("調査業者名", "会社"), filled("経度", "139度45分05.1234秒"),
                           filled("緯度", "35度10分20.0000秒"), filled("経緯度取得方法", "測量(GPS 測量含む)"),
                           filled("経緯度取得方法の説明", "測量"), filled("読み取り精度", "1/1000秒(約3cm)まで"),
                           filled("測地系", "世界測地系(JGD2011)"), filled("ローカル座標", "X」「1"),
                           filled("公開フラグ_備考", "未承認")}))
        << "the public flag 1 of a boring stays, named";

    // The date differs and is replaced with a report; the person is the same and gets no row.
    grundora::TBoring own;
    own.organizeDate.value = QStringLiteral("1999-01-01");
    own.personName.value = QStringLiteral("担当");
    ASSERT_TRUE(readTitle(own, file, StbImport::Merge, QStringLiteral("4.00")));
    EXPECT_TRUE(report.warnings().contains(
        QStringLiteral("整理年月日の「1999-01-01」をファイルの「2020-01-02」に置き換えました")));
    // The first read gave this very row, so the check rests on warnings() showing the rows of the
    // second read alone.
    EXPECT_FALSE(report.warnings().contains(filled("整理担当者", "担当")));
    EXPECT_EQ(own.organizeDate.value, QStringLiteral("2020-01-02"));

    zandrel::TErrorCapture asNewReport;
    grundora::TBoring asNew;
    ASSERT_TRUE(readTitle(asNew, file, StbImport::AsNew, QStringLiteral("4.00")));
    EXPECT_EQ(asNewReport.warnings(), QStringList());
    // The two borings end up alike but for the public flag: the merge kept the 1 of the boring,
    // the new one took the file's 0.
    EXPECT_EQ(dumpStbBoring(asNew), dumpStbBoring(fresh).replace(QStringLiteral("public 1"), QStringLiteral("public 0"))
                                        .replace(QStringLiteral("precision -"), QStringLiteral("precision 3")));
}

// A file of another boring: every header value the boring keeps though the file states another is named with both,
// in the file's order, by the caption the user knows it under (the boring's coordinate from its texts, codes as the
// editor's words, its elevation with the digits it holds). Values alike and blank texts are no difference; the
// organiser and the folder, which the file replaces, are named after them; a boring made for the file hears nothing.
TEST(StbHeaderReading, AMergeNamesEveryHeaderValueItLeaves)
{
    const QString file = QStringLiteral(
        "<基礎情報><公開フラグ><公開フラグ_コード>0</公開フラグ_コード><公開フラグ_備考>未承認</公開フラグ_備考></公開フラグ>"
        "</基礎情報><標題情報><調査名>調査</調査名><整理年月日>2020-01-02</整理年月日><整理担当者>担当</整理担当者>"
        "<調査業者名>会社</調査業者名><発注機関名称>\u3000</発注機関名称><位置情報><地点名>B-9</地点名>"
        "<フォルダ名>NEW</フォルダ名><経度><経度_度>139</経度_度><経度_分>45</経度_分><経度_秒>05.1234</経度_秒></経度>"
        "<緯度><緯度_度>35</緯度_度><緯度_分>10</緯度_分><緯度_秒>20.0000</緯度_秒></緯度>"
        "<経緯度取得方法><経緯度取得方法_コード>01</経緯度取得方法_コード><経緯度取得方法_説明>測量</経緯度取得方法_説明>"
        "</経緯度取得方法><経緯度読取精度>3</経緯度読取精度><測地系>02</測地系><標高>12.34</標高>"
        "<ローカル座標><座標定義>X</座標定義><座標>1</座標></ローカル座標></位置情報></標題情報>");
    // Builds the sentence for a value that was kept: the caption, what the boring holds and what
    // the file states.
    const auto left = [](const char *name, const char *held, const char *stated) {
        return QStringLiteral("%1を既に「%2」で持っているため、ファイルの「%3」を取り込みませんでした")
            .arg(QString::fromUtf8(name), QString::fromUtf8(held), QString::fromUtf8(stated));
    };

    grundora::TBoring other;
    TBoringLogInfo &info = other.log.info;
    info.publicFlagNote = QStringLiteral("承認済");
    info.surveyName = QStringLiteral("別の調査");
    // Set equal to the file's text, so no row may name it. The same goes for the date, the
    // longitude, the note on the method and the datum below; 5.1234 and 05.1234 are the same
    // seconds, 2 and 02 the same datum.
    info.companyName = QStringLiteral("会社");
    // The file's orderer is a full-width blank, which states nothing. The held name therefore
    // stays without a row.
    info.ordererName = QStringLiteral("発注者");
    info.boringName = QStringLiteral("No.1");
    other.organizeDate.value = QStringLiteral("2020-01-02");
    other.personName.value = QStringLiteral("別担当");
    TCoordinateEntry &entry = info.coordinates.front();
    entry.longitude = coordinateOf("139", "45", "5.1234");
    entry.latitude = coordinateOf("36", "10", "20.0000");
    entry.acquisitionMethod = 2;
    entry.acquisitionNote = QStringLiteral("測量");
    entry.precision = 0;
    entry.datum = 2;
    info.groundElevation.FromString(QStringLiteral("12.3"));
    // Height and collar elevation are set alike, so the difference is reported under 標高, the
    // caption of the height.
    info.height = info.groundElevation;
    info.localCoordinates = {{QStringLiteral("Y"), QStringLiteral("2")}};
    // Taken before the read, so that the dump afterwards can be compared with it. Person and
    // folder are the two places where they may differ.
    const QString before = dumpStbBoring(other);
    zandrel::TErrorCapture report;
    ASSERT_TRUE(readTitle(other, file, StbImport::Merge, QStringLiteral("4.00")));
    EXPECT_EQ(report.warnings(),
              (QStringList{left("公開フラグ_コード", "1", "0"), left("公開フラグ_備考", "承認済", "未承認"),
                           left("調査名", "別の調査", "調査"), left("孔番", "No.1", "B-9"),
                           left("緯度", "36度10分20.0000秒", "35度10分20.0000秒"),
                           left("経緯度取得方法", "地形図読み取り", "測量(GPS 測量含む)"),
                           left("読み取り精度", "整数部まで", "1/1000秒(約3cm)まで"), left("標高", "12.30", "12.34"),
                           left("ローカル座標", "Y」「2", "X」「1"),
                           QStringLiteral("フォルダー名が空のため、ファイルの「NEW」を取り込みました"),
                           QStringLiteral("整理担当者の「別担当」をファイルの「担当」に置き換えました")}));
    EXPECT_EQ(dumpStbBoring(other), QString(before)
                                        .replace(QStringLiteral("by 別担当"), QStringLiteral("by 担当"))
                                        .replace(QStringLiteral("folder \n"), QStringLiteral("folder NEW\n")))
        << "the boring keeps every value it held";
    const std::vector<zandrel::TErrorObject> rows = zandrel::WarningList();
    ASSERT_FALSE(rows.empty());
    // The first row belongs to the public flag, as it comes first in the file. Besides the
    // sentence, the entry carries the name of the element as its second argument.
    EXPECT_EQ(rows.front().secondArgument, QStringLiteral("公開フラグ_コード")) << "the element is the row's";

    zandrel::TErrorCapture asNewReport;
    grundora::TBoring asNew;
    ASSERT_TRUE(readTitle(asNew, file, StbImport::AsNew, QStringLiteral("4.00")));
    EXPECT_EQ(asNewReport.warnings(), QStringList());
}

// A merge compares the elevation digit for digit: one the boring holds with more digits than the file's (or the
// other way round) is another elevation, named with its digits; the same value in other digits is none.
TEST(StbHeaderReading, AMergeComparesTheElevationDigitForDigit)
{
    // The first three pairs lie less than a hundredth apart, so a comparison rounded to two
    // decimals could take them for equal. The other three differ at most in trailing zeros: 12.345
    // and 12.3450 are one value and give no row.
    const struct
    {
        const char *held;
        const char *stated;
        const char *named; // the held text the report names; nullptr for no word
    } cases[] = {
        {"12.345", "12.35", "12.345"}, {"12.35", "12.345", "12.35"}, {"-1.005", "-1.01", "-1.005"},
        {"12.345", "12.3450", nullptr}, {"12.3", "12.30", nullptr},  {"0.12345", "0.12345", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.held) + " " + c.stated);
        grundora::TBoring boring;
        boring.log.info.groundElevation.SetText(QString::fromLatin1(c.held));
        // The height is given the same value, so the report speaks of 標高 and not of 孔口標高.
        boring.log.info.height = boring.log.info.groundElevation;
        // The stored integer is kept for the last check, as a formatted text could hide a change
        // in the later decimals.
        const std::int32_t held = boring.log.info.groundElevation.value;
        zandrel::TErrorCapture report;
        ASSERT_TRUE(readTitle(boring, QStringLiteral("<標題情報><位置情報><標高>%1</標高></位置情報></標題情報>")
                                          .arg(QString::fromLatin1(c.stated))));
        const QStringList expected = c.named ? QStringList{QStringLiteral("標高を既に「%1」で持っているため、ファイルの「%2」を取り込みませんでした")
                                                               .arg(QString::fromLatin1(c.named), QString::fromLatin1(c.stated))}
                                             : QStringList{};
        EXPECT_EQ(report.warnings(), expected);
        EXPECT_EQ(boring.log.info.groundElevation.value, held) << "the boring keeps its elevation";
    }
}

// The file's 標高 is the collar elevation referred to T.P.; the main window's 標高 shows the height, which a survey
// without a correction holds alone. A merge compares the file's with the elevation the boring holds in those terms
// and names the field the user knows it by: 標高 where that field shows it, else 孔口標高. A boring whose 標高 is
// typed is not "empty", and takes no collar elevation beside it.
TEST(StbHeaderReading, AMergeComparesItsElevationWithTheOneTheBoringShows)
{
    // Height is collar elevation plus correction. A stated 3.00 beside a correction of 1.00 gives
    // the height 4.00 and the collar 3.00, and so two rows. A height of 10.50 with a correction of
    // 0.50 and no collar stands for 10.00, so a file stating 10.00 brings no row and the collar
    // stays empty. Collar 10.00 under the height 10.50 is reported as 孔口標高, since the main window
    // shows another number.
    const struct
    {
        const char *name;
        const char *height;     // the 標高 shown; "" for none
        const char *collar;     // 孔口標高
        const char *correction; // TPへの補正量
        const char *stated;
        const char *row;            // the report's row; "" for none
        const char *heightAfter;
        const char *collarAfter;
        // The collar elevation filled beside a correction is a value of its own, named after the 標高 it gives.
        const char *collarRow = "";
    } cases[] = {
        {"typed_height_kept", "12.34", "", "", "0.23",
         "標高を既に「12.34」で持っているため、ファイルの「0.23」を取り込みませんでした", "12.34", ""},
        {"typed_height_restated", "12.34", "", "", "12.34", "", "12.34", ""},
        {"nothing_held_filled", "", "", "", "0.23", "標高が空のため、ファイルの「0.23」を取り込みました", "0.23", "0.23"},
        {"collar_beside_the_same_height", "5.00", "5.00", "0.00", "6.00",
         "標高を既に「5.00」で持っているため、ファイルの「6.00」を取り込みませんでした", "5.00", "5.00"},
        {"collar_below_a_corrected_height", "10.50", "10.00", "0.50", "9.00",
         "孔口標高を既に「10.00」で持っているため、ファイルの「9.00」を取り込みませんでした", "10.50", "10.00"},
        {"corrected_height_without_collar_restated", "10.50", "", "0.50", "10.00", "", "10.50", ""},
        {"collar_without_height", "", "5.00", "", "6.00",
         "孔口標高を既に「5.00」で持っているため、ファイルの「6.00」を取り込みませんでした", "", "5.00"},
        {"nothing_held_beside_a_correction", "", "", "1.00", "3.00", "標高が空のため、ファイルの「4.00」を取り込みました",
         "4.00", "3.00", "孔口標高が空のため、ファイルの「3.00」を取り込みました"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        grundora::TBoring boring;
        TBoringLogInfo &info = boring.log.info;
        // An empty text leaves the field empty, which is not the same as 0.00: the case
        // collar_beside_the_same_height sets a correction of 0.00 on purpose.
        info.height.SetText(QString::fromLatin1(c.height));
        info.groundElevation.SetText(QString::fromLatin1(c.collar));
        info.tpCorrection.SetText(QString::fromLatin1(c.correction));
        zandrel::TErrorCapture report;
        ASSERT_TRUE(readTitle(boring, QStringLiteral("<標題情報><位置情報><標高>%1</標高></位置情報></標題情報>")
                                          .arg(QString::fromLatin1(c.stated))));
        QStringList rows;
        // The order matters: the row for 標高 comes first, then the one for the collar elevation.
        // Empty texts are left out, so a case without either expects no report at all.
        for (const char *row : {c.row, c.collarRow}) {
            if (*row)
                rows << QString::fromUtf8(row);
        }
        EXPECT_EQ(report.warnings(), rows);
        // An empty field is turned into an empty text by hand, so that "" in the table means a
        // field without a value and not a number formatted to two decimals.
        EXPECT_EQ(info.height.IsEmpty() ? QString() : info.height.ToString(2), QString::fromLatin1(c.heightAfter));
        EXPECT_EQ(info.groundElevation.IsEmpty() ? QString() : info.groundElevation.ToString(2),
                  QString::fromLatin1(c.collarAfter));
    }
}

// A merge writes no value the file does not state: a blank code, a blank organiser, degrees left blank beside the
// minutes, a local coordinate of blank texts, a text of full-width or ASCII blanks leave the boring's values (empty
// ones stay empty), with no word.
TEST(StbHeaderReading, ABlankTextOfAMergeStatesNoValue)
{
    const QString file = QStringLiteral(
        "<基礎情報><公開フラグ><公開フラグ_コード/><公開フラグ_備考/></公開フラグ></基礎情報>"
        "<標題情報><調査名>\u3000</調査名><整理年月日> </整理年月日><調査業者名> </調査業者名>"
        "<発注機関名称>\u3000 </発注機関名称><位置情報><地点名>\u3000</地点名><フォルダ名/>"
        "<経度><経度_度/><経度_分>10</経度_分><経度_秒>00.0000</経度_秒></経度>"
        "<経緯度読取精度/><測地系/><標高/><ローカル座標><座標定義/><座標/></ローカル座標></位置情報></標題情報>");
    grundora::TBoring boring;
    TBoringLogInfo &info = boring.log.info;
    // Flag and precision are emptied first: with the defaults in place a merge would keep them
    // anyway, and a blank code wrongly read as 0 might go unseen.
    info.publicFlag = zandrel::NoValueInt;
    info.coordinates.front().precision = zandrel::NoValueInt;
    // Minutes without degrees on both sides, 20 here and 10 in the file. As the file's degrees are
    // blank, its minutes must not get into the boring either.
    info.coordinates.front().longitude.minuteText = QStringLiteral("20");
    // A merge replaces the date and the folder when the file states them, so these two fields show
    // that a blank does not count as stated.
    boring.organizeDate.value = QStringLiteral("1999-01-01");
    boring.folder.value = QStringLiteral("OLD");
    info.ordererName = QStringLiteral("発注者");
    const QString before = dumpStbBoring(boring);
    zandrel::TErrorCapture report;
    ASSERT_TRUE(readTitle(boring, file, StbImport::Merge, QStringLiteral("4.00")));
    EXPECT_EQ(info.publicFlag, zandrel::NoValueInt);
    EXPECT_EQ(info.coordinates.front().precision, zandrel::NoValueInt);
    // The texts of the coordinate are checked directly too, besides the dump, which prints the
    // position as one number.
    EXPECT_EQ(info.coordinates.front().longitude.minuteText, QStringLiteral("20"));
    EXPECT_EQ(dumpStbBoring(boring), before);
    EXPECT_EQ(report.warnings(), QStringList());
}

// A character code page 932 lacks is written as one reference and comes back whole.
TEST(StbHeaderWriting, CharacterOutsideCodePage932)
{
    grundora::TBoring boring;
    // 𠮷 is U+20BB7, beyond the 16 bits of one QChar, so the string holds it as two halves. 田
    // follows to show that writing goes on in code page 932 right after the reference.
    boring.samples.emplace_back().sample_name = QStringLiteral("𠮷田");
    QByteArray bytes;
    ASSERT_TRUE(WriteStbBytes(bytes, boring, StbVersion400));
    // One reference for the whole character. Writing the halves one by one would give two, and XML
    // allows neither of them as a character.
    EXPECT_EQ(bytes.count("&#"), 1) << bytes.toStdString();
    // The bytes 93 63 are 田 in code page 932, standing directly behind the reference.
    EXPECT_TRUE(bytes.contains("&#x20BB7;\x93\x63"));
    grundora::TBoring read;
    ASSERT_TRUE(ReadStbBytes(bytes, read));
    ASSERT_EQ(read.samples.size(), 1u);
    EXPECT_EQ(read.samples.front().sample_name, "𠮷田");
}

} // namespace
