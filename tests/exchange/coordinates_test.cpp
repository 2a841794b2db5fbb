/*
 * Checks how the position of a boring is read and written: longitude and latitude with their
 * codes, and the local coordinates, whose element changes shape between versions. The formatting
 * functions are tested directly, the rest through the fixture's readGroup and write helpers, which
 * work on its shared header, version and form. For longitude and latitude the central matter is
 * the edition each entry carries, which decides in the extended form how its codes are written.
 * Reads in the extended form and reads of local coordinates from 210 on add to the header's lists,
 * so the tests empty or replace them where they need a fresh start.
 */
#include "exchange/coordinates.h"

#include "exchange/titlecontext.h"
#include "foundation/errors/errorlist.h"
#include "foundation/values/fixfloat.h"
#include "titlegrouptest.h"

#include <gtest/gtest.h>

namespace {

using namespace grundora::test;
using zandrel::NoValueInt;

// The texts of one "経度緯度情報": longitude, latitude, then the codes.
QString latLon(const QString &longitude, const QString &latitude, const QString &codes)
{
    // Each argument needs two commas, since three pieces are taken without a check. A piece may be
    // empty: "135,0," gives empty seconds.
    const QStringList lon = longitude.split(u',');
    const QStringList lat = latitude.split(u',');
    return QStringLiteral("<経度緯度情報><経度_度>%1</経度_度><経度_分>%2</経度_分><経度_秒>%3</経度_秒>"
                          "<緯度_度>%4</緯度_度><緯度_分>%5</緯度_分><緯度_秒>%6</緯度_秒>%7</経度緯度情報>")
        .arg(lon[0], lon[1], lon[2], lat[0], lat[1], lat[2], codes);
}

// A complete set of codes. Without them the element counts as incomplete and the read fails.
const QString kCodes = QStringLiteral("<取得方法コード>01</取得方法コード><読取精度コード>2</読取精度コード>"
                                      "<測地系>1</測地系>");

TEST(CoordinateTexts, DegreesMinutesAndSeconds)
{
    // The first flag fills the number with zeros to the width of the pattern, so 5 with "000"
    // gives "005". The second puts a minus sign in front.
    EXPECT_EQ(FormatCoordinateDegree(135, "000", false, false), "135");
    EXPECT_EQ(FormatCoordinateDegree(5, "000", false, false), "5");
    EXPECT_EQ(FormatCoordinateDegree(5, "000", true, false), "005");
    // The sign comes from the flag and not from the number, because a zero degree value could not
    // carry it.
    EXPECT_EQ(FormatCoordinateDegree(0, "000", true, true), "-000");
    EXPECT_EQ(FormatCoordinateDegree(0, "00", false, true), "-0");
    EXPECT_EQ(FormatCoordinateDegree(135, "000", false, true), "-135");
    // A missing value gives an empty text, even with filling and sign asked for.
    EXPECT_EQ(FormatCoordinateDegree(NoValueInt, "000", true, true), "");
    EXPECT_EQ(FormatCoordinateMinute(7, "00", true), "07");
    EXPECT_EQ(FormatCoordinateMinute(7, "00", false), "7");
    EXPECT_EQ(FormatCoordinateMinute(NoValueInt, "00", true), "");
    // The number counts ten-thousandths of a second, so 155000 is 15.5. All four decimals are
    // written.
    EXPECT_EQ(FormatCoordinateSecond(zandrel::TFixFloat(4, 155000), false), "15.5000");
    EXPECT_EQ(FormatCoordinateSecond(zandrel::TFixFloat(4, 0), false), "0.0000");
    // Filling concerns the digits before the point: 5.25 becomes "05.2500".
    EXPECT_EQ(FormatCoordinateSecond(zandrel::TFixFloat(4, 52500), true), "05.2500");
    EXPECT_EQ(FormatCoordinateSecond(zandrel::TFixFloat(4, 155000), true), "15.5000");
    // Without a second argument the number has no value and gives an empty text, unlike the stated
    // zero above, which gives "0.0000".
    EXPECT_EQ(FormatCoordinateSecond(zandrel::TFixFloat(4), true), "");
}

class LatLon : public TitleGroupTest
{
};

TEST_F(LatLon, WritesMagnitudesWithTheSignApart)
{
    // A new header already holds one entry, so front() is valid here.
    TCoordinateEntry &entry = header.coordinates.front();
    entry.longitude = coordinateOf("135", "30", "15.5");
    entry.latitude = coordinateOf("35", "0", "0");
    // Only the first six children are compared; the codes follow them. The seconds go out as the
    // text that was set, "15.5", without being filled to four decimals.
    EXPECT_EQ(writtenChildren(WriteLatLon).mid(0, 6),
              QStringList({"経度_度=135", "経度_分=30", "経度_秒=15.5", "緯度_度=35", "緯度_分=0", "緯度_秒=0"}));
    // West of zero by half a degree: the minutes are written without a sign, so the minus on the
    // zero degrees is the only mark of it.
    entry.longitude = coordinateOf("-0", "30", "0");
    entry.latitude = coordinateOf("-135", "30", "0");
    EXPECT_EQ(writtenChildren(WriteLatLon).mid(0, 6),
              QStringList({"経度_度=-0", "経度_分=30", "経度_秒=0", "緯度_度=-135", "緯度_分=30", "緯度_秒=0"}));
}

TEST_F(LatLon, ANewHeadersEntryWritesEmptyTexts)
{
    // In a new entry the precision is 0, while method and datum are unset and give empty texts.
    const QStringList expected = {"経度_度=", "経度_分=", "経度_秒=", "緯度_度=", "緯度_分=", "緯度_秒=",
                                  "取得方法コード=", "読取精度コード=0", "測地系="};
    EXPECT_EQ(writtenChildren(WriteLatLon), expected);
    // The standard demands the element: an emptied list writes a default entry.
    header.coordinates.clear();
    EXPECT_EQ(writtenChildren(WriteLatLon), expected);
}

// An entry keeps the manner of the edition it was read from, whatever the document's version.
TEST_F(LatLon, EachEntryIsWrittenInTheMannerOfItsOwnVersion)
{
    // The coordinates stay unset, as only the codes and the attributes are compared.
    TCoordinateEntry entry;
    entry.acquisitionMethod = 9;
    entry.acquisitionNote = QStringLiteral("測量");
    entry.datum = 1;
    struct Case
    {
        // Version times 10000 plus the number of the agency: 2100001 is version 210 with agency 1.
        // The agency numbers 1, 2 and 3 are written as "MlitAndMaff", "Mlit" and "Maff", and the
        // code 0 as "Other" with version 0.
        int versionCode;
        QStringList codes;
        QString attributes;
    };
    // The method 9 is written "03" for an entry of 110 or without an edition, and "09" for the
    // others. The datum has two digits for 400 only.
    const Case cases[] = {
        // The extended form keeps the note also for editions that do not define it.
        {1100001, {"取得方法コード=03", "取得方法説明=測量", "読取精度コード=0", "測地系=1"},
         R"(agency="MlitAndMaff" version="110")"},
        {2100001, {"取得方法コード=09", "取得方法説明=測量", "読取精度コード=0", "測地系=1"},
         R"(agency="MlitAndMaff" version="210")"},
        {4000002, {"取得方法コード=09", "取得方法説明=測量", "読取精度コード=0", "測地系=01"},
         R"(agency="Mlit" version="400")"},
        {2010003, {"取得方法コード=09", "取得方法説明=測量", "読取精度コード=0", "測地系=1"},
         R"(agency="Maff" version="201")"},
        {0, {"取得方法コード=03", "取得方法説明=測量", "読取精度コード=0", "測地系=1"}, R"(agency="Other" version="0")"},
    };
    // The document stays at 400 throughout, so the differences between the cases come from the
    // entry's own edition.
    setVersion(400, 2, true);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.versionCode);
        entry.versionCode = c.versionCode;
        header.coordinates = {};
        header.coordinates.front() = entry;
        const zandrel::TXmlNode &title = writeGroup(WriteLatLon);
        ASSERT_EQ(title.children.size(), 1u);
        // Skips the six texts of longitude and latitude, which leaves the codes.
        EXPECT_EQ(childTexts(*title.children.front()).mid(6), c.codes);
        EXPECT_EQ(title.children.front()->attribute.rawText, c.attributes);
    }
}

// The standard form states only what its version defines: an entry of a later edition goes out in the
// document's manner, and what the version has no code or element for is named in the report.
TEST_F(LatLon, TheStandardFormWritesWhatItsVersionDefinesAndNamesTheRest)
{
    TCoordinateEntry entry;
    entry.acquisitionMethod = 9;
    entry.acquisitionNote = QStringLiteral("測量");
    entry.datum = 1;
    struct Case
    {
        // Edition of the entry, composed as in the test above; the document's version stands
        // beside it.
        int entryCode;
        int version;
        QStringList codes;
        QStringList warnings;
    };
    const QString methodLost = QStringLiteral("取得方法コードの「09」を書き出せませんでした");
    const QString noteLost = QStringLiteral("取得方法説明の「測量」を書き出せませんでした");
    // Under 110 the method 9 has no code of its own: it goes out as "03" and the report names the
    // lost "09". 200 and 201 have the code but not the note, so only the note is reported. The
    // datum is "01" only when both entry and document are of 400: an entry of 400 in a 300
    // document gives "1", and so does an entry of 110 in a 400 document.
    const Case cases[] = {
        {3000001, 110, {"取得方法コード=03", "読取精度コード=0", "測地系=1"}, {methodLost, noteLost}},
        {4000002, 200, {"取得方法コード=09", "読取精度コード=0", "測地系=1"}, {noteLost}},
        {3000001, 201, {"取得方法コード=09", "読取精度コード=0", "測地系=1"}, {noteLost}},
        {4000002, 300, {"取得方法コード=09", "取得方法説明=測量", "読取精度コード=0", "測地系=1"}, {}},
        // An earlier edition's entry keeps its manner, its note and "other" going where the version defines them.
        {1100001, 400, {"取得方法コード=09", "取得方法説明=測量", "読取精度コード=0", "測地系=1"}, {}},
        {4000002, 400, {"取得方法コード=09", "取得方法説明=測量", "読取精度コード=0", "測地系=01"}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.entryCode) + " in " + std::to_string(c.version));
        setVersion(c.version);
        entry.versionCode = c.entryCode;
        header.coordinates = {};
        header.coordinates.front() = entry;
        // Created anew in each round, so that it holds the warnings of this write alone.
        zandrel::TErrorCapture capture;
        const zandrel::TXmlNode &title = writeGroup(WriteLatLon);
        ASSERT_EQ(title.children.size(), 1u);
        EXPECT_EQ(childTexts(*title.children.front()).mid(6), c.codes);
        EXPECT_EQ(capture.warnings(), c.warnings);
    }
}

TEST_F(LatLon, ReadsTheCodesThatExist)
{
    struct Case
    {
        const char *label;
        QString codes;
        std::int32_t method;
        std::int32_t precision;
        std::int32_t datum;
    };
    // Method and datum are checked against their known codes, and an unknown or empty one becomes
    // -1. The precision is not: 12 is kept as it stands, and an empty text gives NoValueInt.
    const Case cases[] = {
        {"plain", "<取得方法コード>1</取得方法コード><読取精度コード>3</読取精度コード><測地系>2</測地系>", 1, 3, 2},
        {"padded", "<取得方法コード>09</取得方法コード><読取精度コード>0</読取精度コード><測地系>99</測地系>", 9, 0, 99},
        {"unknown", "<取得方法コード>5</取得方法コード><読取精度コード>12</読取精度コード><測地系>3</測地系>", -1, 12, -1},
        {"empty", "<取得方法コード/><読取精度コード/><測地系/>", -1, NoValueInt, -1},
    };
    setVersion(300, 1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(readGroup(ReadLatLon, latLon("135,0,0", "35,0,0", c.codes)));
        // In the standard form a read replaces the entry that was there, so the list does not grow
        // from case to case.
        ASSERT_EQ(header.coordinates.size(), 1u);
        const TCoordinateEntry &entry = header.coordinates.front();
        EXPECT_EQ(entry.acquisitionMethod, c.method);
        EXPECT_EQ(entry.precision, c.precision);
        EXPECT_EQ(entry.datum, c.datum);
        // Version 300 and agency 1, both taken from the document.
        EXPECT_EQ(entry.versionCode, 3000001);
    }
}

TEST_F(LatLon, TextsOutOfRangeLeaveTheCoordinateUnset)
{
    // Minutes and seconds must be below 60. The degrees are checked by themselves, so 180 with 59
    // minutes still passes while 181 does not. Empty seconds also leave the coordinate unset.
    const std::pair<const char *, bool> cases[] = {
        {"181,0,0", false}, {"135,60,0", false}, {"135,0,60", false}, {"135,0,", false},
        {"180,59,59.9999", true}, {"-0,30,0", true},
    };
    for (const auto &[longitude, parsed] : cases) {
        SCOPED_TRACE(longitude);
        // A text out of range does not make the read fail; the element is complete, only its value
        // is missing.
        ASSERT_TRUE(readGroup(ReadLatLon, latLon(QString::fromUtf8(longitude), "35,0,0", kCodes)));
        const zandrel::TCoodinate &read = header.coordinates.front().longitude;
        EXPECT_EQ(!read.IsNull(), parsed);
        // The three texts are kept as the file gave them, whether or not they make a coordinate.
        EXPECT_EQ(read.degreeText + u',' + read.minuteText + u',' + read.secondText, longitude);
    }
    // The header still holds the last case, "-0,30,0": its value is negative although its degrees
    // are zero, so the sign was taken from the text.
    EXPECT_LT(header.coordinates.front().longitude.value, 0);
}

TEST_F(LatLon, AnIncompleteElementChangesNothing)
{
    // Differs from the datum 1 in the texts below, so an entry replaced by a failed read would
    // show.
    header.coordinates.front().datum = 2;
    QString text = latLon("135,0,0", "35,0,0", kCodes);
    text.remove(QStringLiteral("<測地系>1</測地系>"));
    EXPECT_FALSE(readGroup(ReadLatLon, text));
    EXPECT_FALSE(readGroup(ReadLatLon, latLon("135,0,0", "35,0,0", {})));
    text = latLon("135,0,0", "35,0,0", kCodes);
    text.remove(QStringLiteral("<緯度_分>0</緯度_分>"));
    EXPECT_FALSE(readGroup(ReadLatLon, text));
    EXPECT_FALSE(readGroup(ReadLatLon, QStringLiteral("<経度緯度/>")));
    ASSERT_EQ(header.coordinates.size(), 1u);
    EXPECT_EQ(header.coordinates.front().datum, 2);
    // The four failed reads leave one warning between them, that the element is absent. Missing
    // children fail the read without a warning of their own.
    EXPECT_EQ(errors.warnings(), QStringList({"経度緯度情報がありません"}));
}

TEST_F(LatLon, TheMethodNoteBelongsToVersion210On)
{
    const QString codes = QStringLiteral("<取得方法コード>1</取得方法コード><取得方法説明>地図</取得方法説明>"
                                         "<読取精度コード>0</読取精度コード><測地系>0</測地系>");
    // 201 does not define the note, which brings a warning but does not fail the read.
    setVersion(201, 3);
    ASSERT_TRUE(readGroup(ReadLatLon, latLon("135,0,0", "35,0,0", codes)));
    // Kept with the warning, for the extended form to carry.
    EXPECT_EQ(header.coordinates.front().acquisitionNote, "地図");
    EXPECT_EQ(errors.warnings(), QStringList({"このバージョンにおいて取得方法説明は定義されていません"}));
    setVersion(210, 1);
    ASSERT_TRUE(readGroup(ReadLatLon, latLon("135,0,0", "35,0,0", codes)));
    EXPECT_EQ(header.coordinates.front().acquisitionNote, "地図");
}

// The extended form keeps every entry: the title's first complete one replaces the list, the others follow.
TEST_F(LatLon, TheExtendedFormKeepsEveryEntryInFileOrder)
{
    setVersion(300, 1, true);
    // The degrees number the elements. The first one has no codes and is incomplete, so 136, 137
    // and 138 are to remain, and the foreign element between them must not disturb the order.
    const QString title = QStringLiteral("<標題情報>") + latLon("135,0,0", "35,0,0", {})
        + latLon("136,0,0", "35,0,0", kCodes) + QStringLiteral("<他/>") + latLon("137,0,0", "35,0,0", kCodes)
        + latLon("138,0,0", "35,0,0", kCodes) + QStringLiteral("</標題情報>");
    header.coordinates.front().datum = 2;
    zandrel::TXmlNode *element = parse(title);
    ASSERT_NE(element, nullptr);
    for (const auto &child : element->children) {
        if (child->name != QStringLiteral("経度緯度情報"))
            continue;
        // Each element gets a context of its own; what joins the reads is the header, in whose
        // list the entries gather. The result is not asserted, as the read of the first element
        // fails.
        TTitleContext context(header, version, extended);
        ReadLatLon(context, child.get());
    }
    ASSERT_EQ(header.coordinates.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(header.coordinates[i].longitude.degreeText, QString::number(136 + int(i)));

    const QStringList threeElements = {"経度緯度情報", "経度緯度情報", "経度緯度情報"};
    EXPECT_EQ(writtenElements(WriteLatLon), threeElements);
    // Changes only the form and leaves the version as it is. The standard form has room for a
    // single element, and that one carries no edition attributes.
    extended = false;
    EXPECT_EQ(writtenElements(WriteLatLon), QStringList({"経度緯度情報"}));
    EXPECT_EQ(writeGroup(WriteLatLon).children.front()->attribute.rawText, "");
}

// A survey document stores its borings in the latest edition: each entry comes back with the edition the extended
// form marks it with; an unmarked element, and every element of the standard form, takes the document's.
TEST_F(LatLon, TheExtendedFormGivesBackEachEntrysEdition)
{
    struct Case
    {
        const char *name;
        // Put into the opening tag as they stand; an empty text leaves the element unmarked.
        const char *attributes;
        bool extendedForm;
        std::int32_t versionCode;
    };
    // "2.10" is not a version number in the form the writer uses, so the entry takes the
    // document's edition, 4000002. In the standard form even readable attributes have no effect.
    const Case cases[] = {
        {"land_ministry_210", R"(agency="Mlit" version="210")", true, 2100002},
        {"both_ministries_110", R"(agency="MlitAndMaff" version="110")", true, 1100001},
        {"agriculture_201", R"(agency="Maff" version="201")", true, 2010003},
        {"new_entry", R"(agency="Other" version="0")", true, 0},
        {"unmarked", "", true, 4000002},
        {"version_unreadable", R"(agency="Mlit" version="2.10")", true, 4000002},
        {"standard_form", R"(agency="Mlit" version="210")", false, 4000002},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setVersion(400, 2, c.extendedForm);
        header = TBoringLogInfo();
        QString element = latLon("135,0,0", "35,0,0", kCodes);
        // The search text is the opening tag with its bracket, so the closing tag, which has a
        // slash, is not touched.
        if (*c.attributes)
            element.replace(QStringLiteral("<経度緯度情報>"),
                            QStringLiteral("<経度緯度情報 %1>").arg(QString::fromUtf8(c.attributes)));
        ASSERT_TRUE(readGroup(ReadLatLon, element));
        ASSERT_EQ(header.coordinates.size(), 1u);
        EXPECT_EQ(header.coordinates.front().versionCode, c.versionCode);
    }
}

TEST_F(LatLon, EntriesOfEveryEditionSurviveTheExtendedForm)
{
    // Unsorted, with an entry of no edition among them, so that a change of order or a lost 0
    // would show.
    const std::int32_t codes[] = {2100002, 1100001, 3000003, 2010003, 0, 4000002};
    setVersion(400, 2, true);
    header.coordinates.clear();
    for (std::int32_t code : codes) {
        TCoordinateEntry entry;
        entry.longitude = coordinateOf("135", "30", "15.5");
        entry.latitude = coordinateOf("35", "0", "0");
        entry.versionCode = code;
        header.coordinates.push_back(entry);
    }
    const QString written = writtenText(WriteLatLon);
    // Emptied so that the entries compared below can come only from the written text.
    header = TBoringLogInfo();
    // The written text is a row of six sibling elements, which need one enclosing element to be
    // parsed as a document.
    zandrel::TXmlNode *title = parse(QStringLiteral("<標題情報>") + written + QStringLiteral("</標題情報>"));
    ASSERT_NE(title, nullptr);
    for (const auto &child : title->children) {
        TTitleContext context(header, version, extended);
        // The first read replaces the default entry of the new header and the later ones add to
        // it, which is why exactly the six codes are expected.
        ASSERT_TRUE(ReadLatLon(context, child.get()));
    }
    std::vector<std::int32_t> read;
    for (const TCoordinateEntry &entry : header.coordinates)
        read.push_back(entry.versionCode);
    EXPECT_EQ(read, std::vector<std::int32_t>(std::begin(codes), std::end(codes)));
}

// Adds to the fixture a view of the local coordinates that can be compared in one step.
class LocalCoordinates : public TitleGroupTest
{
protected:
    // Copies definition and value of each pair, in list order, into standard types that EXPECT_EQ
    // can compare as a whole.
    std::vector<std::pair<QString, QString>> pairs() const
    {
        std::vector<std::pair<QString, QString>> made;
        for (const TTextPair &pair : header.localCoordinates)
            made.emplace_back(pair.definition, pair.value);
        return made;
    }
};

TEST_F(LocalCoordinates, Version201AlwaysGivesThreeAxes)
{
    setVersion(201, 2);
    // Only the Y value is given. Its definition falls back to the child's name "Y座標", and X and Z
    // become empty pairs so that Y keeps the second place, from which the writer takes the axis
    // name.
    ASSERT_TRUE(readGroup(ReadLocalCoordinates, QStringLiteral("<ローカル座標><Y座標>120.5</Y座標></ローカル座標>")));
    const std::vector<std::pair<QString, QString>> expected = {{"", ""}, {"Y座標", "120.5"}, {"", ""}};
    EXPECT_EQ(pairs(), expected);
    EXPECT_EQ(writtenChildren(WriteLocalCoordinates),
              QStringList({"X座標定義=", "X座標=", "Y座標定義=Y座標", "Y座標=120.5", "Z座標定義=", "Z座標="}));
    // The writer does not fill up a shorter list in 201: one pair gives the X axis only.
    header.localCoordinates.resize(1);
    EXPECT_EQ(writtenChildren(WriteLocalCoordinates), QStringList({"X座標定義=", "X座標="}));
}

TEST_F(LocalCoordinates, UpTo200EveryChildIsDemanded)
{
    setVersion(200, 2);
    // Y has a definition but no value. The read fails there, yet the X pair read before it stays
    // in the list.
    ASSERT_FALSE(readGroup(ReadLocalCoordinates, QStringLiteral("<ローカル座標><X座標定義>X</X座標定義><X座標>1.5</X座標>"
                                                               "<Y座標定義>Y</Y座標定義></ローカル座標>")));
    const std::vector<std::pair<QString, QString>> expected = {{"X", "1.5"}};
    EXPECT_EQ(pairs(), expected);
    // In 200 the write has all three axes. Those the list lacks get their letter as definition and
    // 0 as value.
    EXPECT_EQ(writtenChildren(WriteLocalCoordinates),
              QStringList({"X座標定義=X", "X座標=1.5", "Y座標定義=Y", "Y座標=0", "Z座標定義=Z", "Z座標=0"}));
}

TEST_F(LocalCoordinates, AnEmptyListByVersion)
{
    // Up to 201 the element is written even when there is nothing to put in it; from 210 on an
    // empty list writes none.
    const std::pair<int, QStringList> cases[] = {
        {110, {"ローカル座標"}}, {200, {"ローカル座標"}}, {201, {"ローカル座標"}}, {210, {}}, {400, {}},
    };
    for (const auto &[code, elements] : cases) {
        SCOPED_TRACE(code);
        setVersion(code);
        EXPECT_EQ(writtenElements(WriteLocalCoordinates), elements);
    }
    // The same empty list gives different content in the two versions: 200 fills in three axes
    // with the value 0, while 201 leaves the element without children.
    setVersion(200);
    EXPECT_EQ(writtenChildren(WriteLocalCoordinates),
              QStringList({"X座標定義=X", "X座標=0", "Y座標定義=Y", "Y座標=0", "Z座標定義=Z", "Z座標=0"}));
    setVersion(201);
    EXPECT_EQ(writtenChildren(WriteLocalCoordinates), QStringList());
}

TEST_F(LocalCoordinates, From210OnePairPerElement)
{
    setVersion(300, 1);
    // The two children may come in either order. From 210 on an element holds one pair, and each
    // read adds its pair to the list.
    ASSERT_TRUE(readGroup(ReadLocalCoordinates, QStringLiteral("<ローカル座標><座標>3000</座標><座標定義>X</座標定義></ローカル座標>")));
    ASSERT_TRUE(readGroup(ReadLocalCoordinates, QStringLiteral("<ローカル座標><座標定義>D.L.</座標定義><座標>50.00</座標></ローカル座標>")));
    const std::vector<std::pair<QString, QString>> expected = {{"X", "3000"}, {"D.L.", "50.00"}};
    EXPECT_EQ(pairs(), expected);
    EXPECT_EQ(writtenElements(WriteLocalCoordinates), QStringList({"ローカル座標", "ローカル座標"}));
    // The last element belongs to the second pair, which shows that list order is kept in writing.
    EXPECT_EQ(childTexts(*writeGroup(WriteLocalCoordinates).children.back()), QStringList({"座標定義=D.L.", "座標=50.00"}));
}

// Later files that leave out a child or still write the axes of 2.01 (a cut of the public file
// CBRDB_BEDCB0185336021300003.xml, 3.00, gives the coordinates alone): what they state is read, and said.
TEST_F(LocalCoordinates, From210AnIncompleteOrOlderElementIsReadAndSaid)
{
    const struct
    {
        const char *what;
        const char *element;
        std::vector<std::pair<QString, QString>> read;
        QStringList warnings;
    } cases[] = {
        {"a coordinate without its definition", "<ローカル座標><座標>-70171.229</座標></ローカル座標>",
         {{"", "-70171.229"}}, {"座標定義は必須です"}},
        {"a definition without its coordinate", "<ローカル座標><座標定義>X</座標定義></ローカル座標>", {{"X", ""}},
         {"座標は必須です"}},
        {"the axes of 2.01", "<ローカル座標><X座標定義>X</X座標定義><X座標>3000.000</X座標><Y座標>2900.000</Y座標>"
                             "</ローカル座標>",
         {{"X", "3000.000"}, {"Y座標", "2900.000"}}, {"このバージョンにおいてX座標定義は定義されていません"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        zandrel::ClearErrors();
        // Reads add to the list in this version, so the pairs of the previous case have to go
        // first.
        header.localCoordinates.clear();
        setVersion(300, 1);
        readGroup(ReadLocalCoordinates, QString::fromUtf8(c.element));
        EXPECT_EQ(pairs(), c.read);
        EXPECT_EQ(errors.warnings(), c.warnings);
        // Whatever was read is written in the shape of 300, one element with definition and value
        // for each pair. The older axes therefore come out as two separate elements, and a missing
        // part as an empty text.
        QStringList written;
        for (const auto &[definition, value] : c.read)
            written << QStringLiteral("座標定義=") + definition << QStringLiteral("座標=") + value;
        QStringList actual;
        for (const zandrel::TXmlNodePtr &element : writeGroup(WriteLocalCoordinates).children)
            actual << childTexts(*element);
        EXPECT_EQ(actual, written);
    }
}

} // namespace
