/*
 * Checks the title header through whole documents: a boring is filled or read from text, written
 * in the standard or extended form, read back, and compared by its dump. The fixture records
 * messages and warnings beside that, so a test can also demand that a trip was silent or said
 * exactly one thing. The rig and hammer tests build their XML by hand, to feed the reader element
 * names that differ between versions.
 */
#include "exchange/bedtitleinfo.h"

#include "boringdata/boringlog.h"
#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "platform/messages.h"
#include "bedtestsupport.h"
#include "titledump.h"
#include "titlegrouptest.h"

#include <gtest/gtest.h>

namespace {

using namespace grundora::test;

// A header with a value in every member that the title's groups of 4.00 carry.
TBoringLogInfo fullHeader()
{
    TBoringLogInfo info;
    info.surveyPurpose = zandrel::TInt(1);
    TCoordinateEntry entry;
    entry.longitude = coordinateOf("-139", "46", "1.25");
    entry.latitude = coordinateOf("35", "40", "52");
    entry.acquisitionMethod = 9;
    entry.acquisitionNote = QStringLiteral("地図読取");
    entry.precision = 2;
    entry.datum = 99;
    entry.versionCode = 4000002;
    // The first entry is overwritten in place and the second is pushed after it, so the list ends
    // with two.
    info.coordinates = {};
    info.coordinates.front() = entry;
    // The second entry differs from the first only in its datum, 0 against 99, which is enough for
    // the dump to tell their order.
    entry.datum = 0;
    info.coordinates.push_back(entry);
    info.localCoordinates = {{QStringLiteral("X"), QStringLiteral("10.5")}, {QStringLiteral("D.L."), QStringLiteral("3")}};
    info.address = QStringLiteral("東京都");
    info.ordererName = QStringLiteral("局");
    info.tecrisCode = zandrel::TInt(1234);
    info.surveyStart = QStringLiteral("2003-04-01");
    // With no day this is not a calendar date, so it has to come back exactly as written.
    info.surveyEnd = QStringLiteral("2003-05");
    QString *const texts[] = {&info.companyName, &info.companyTel, &info.chiefEngineer, &info.siteAgent,
                              &info.coreExaminer, &info.boringManager, &info.deliveryManager, &info.chiefEngineerNo,
                              &info.siteAgentNo, &info.coreExaminerNo, &info.boringManagerNo,
                              &info.deliveryManagerNo, &info.heightDatum, &info.rigName, &info.rigCapacity,
                              &info.engineName, &info.engineUnit, &info.hammerDropName, &info.nRecorderName,
                              &info.pumpName, &info.pumpUnit, &info.towerName, &info.referenceNumber};
    // The texts become 値1 to 値23, all different, so a writer or reader that mixes up two members
    // changes the dump. With one shared value such a swap would pass unseen.
    int number = 0;
    for (QString *text : texts)
        *text = QStringLiteral("値%1").arg(++number);
    info.groundElevation.SetText(QStringLiteral("12.5"));
    info.height.SetText(QStringLiteral("1.25"));
    info.tpCorrection.SetText(QStringLiteral("-0.5"));
    info.totalLength.SetText(QStringLiteral("30"));
    info.autoTotalLength = false;
    info.logStyle = 0x54;
    info.angle.SetText(QStringLiteral("90"));
    info.direction.SetText(QStringLiteral("180"));
    info.groundSlope.SetText(QStringLiteral("1.5"));
    info.rigMethod = 9;
    info.engineCapacity.SetText(QStringLiteral("40"));
    info.pumpCapacity.SetText(QStringLiteral("100"));
    info.hammerDropCode = 3;
    info.nRecorderCode = 2;
    info.towerCode = 9;
    return info;
}

// Writers build coordinate texts anew from their values.
const TitleDumpOptions kByValue{.coordinateTexts = false};

// The recorders live as long as one test and collect over all its reads and writes. A check after
// a second trip therefore sees what the first one said too, and the order of checks matters.
class TitleHeader : public testing::Test
{
protected:
    // Writes log as version (agency 2) and reads the document back into a fresh boring.
    TBoringLog roundTrip(TBoringLog &log, int version, bool extended)
    {
        // The form is given to the writer alone; the reader has to recognise it from the text. A
        // failed read is recorded but does not stop the test, which then compares whatever was
        // filled in.
        TBoringLog read;
        EXPECT_TRUE(readDocumentText(writtenText(log, zandrel::TBoringVersion(versionOf(version)), extended), read));
        return read;
    }

    // The agency is 1 for version 110 and 2 for the others used here.
    static zandrel::TBoringVersion versionOf(int version)
    {
        zandrel::TBoringVersion made(version);
        made.agency = version == 110 ? 1 : 2;
        return made;
    }

    platform::MessageRecorder mMessages;
    zandrel::TErrorCapture mErrors;
};

// The container's form is the survey document's and the export's: a header written into it comes back whole.
TEST_F(TitleHeader, TheExtendedFormKeepsTheWholeHeader)
{
    TBoringLog log;
    log.info = fullHeader();
    const TBoringLog read = roundTrip(log, 400, true);
    EXPECT_EQ(dumpTitleGroups(read.info, kByValue), dumpTitleGroups(log.info, kByValue));
    EXPECT_TRUE(mMessages.messages().isEmpty());
    // The standard demands a layer, our own form does not: a boring without layers is read without a word.
    EXPECT_TRUE(mErrors.warnings().isEmpty()) << mErrors.warnings().join(u'\n').toStdString();
    // This trip is made for its warnings, and its boring is dropped. As the list was empty before
    // it, the single entry expected next comes from the standard form.
    roundTrip(log, 400, false);
    EXPECT_EQ(mErrors.warnings(), QStringList({"工学的地質区分名現場土質名がありません"})) << "the standard form's empty core";
}

// The 1.10 extended form carries the later survey period and every tool; the entry keeps its own edition's manner.
TEST_F(TitleHeader, AnExtended110DocumentComesBack)
{
    TBoringLog log;
    log.info = fullHeader();
    // The whole dump is compared at the end, so the header is first cut down to values that this
    // form must bring back. The edition code is part of each coordinate's line and has to suit the
    // version too.
    for (TCoordinateEntry &entry : log.info.coordinates)
        entry.versionCode = 1100001;
    log.info.coordinates.front().acquisitionMethod = 3;
    log.info.coordinates.front().acquisitionNote.clear();
    log.info.localCoordinates.push_back({QStringLiteral("Z"), QStringLiteral("0")});
    log.info.deliveryManager.clear();
    for (QString *number : {&log.info.chiefEngineerNo, &log.info.siteAgentNo, &log.info.coreExaminerNo,
                            &log.info.boringManagerNo, &log.info.deliveryManagerNo, &log.info.towerName})
        number->clear();
    // One coordinate is left of the two that were filled in; the dump has a line for each, so a
    // second one read back would show as a difference.
    log.info.coordinates.resize(1);
    log.info.towerCode = 4;
    log.info.portName = QStringLiteral("港");
    const TBoringLog read = roundTrip(log, 110, true);
    EXPECT_EQ(dumpTitleGroups(read.info, kByValue), dumpTitleGroups(log.info, kByValue));
    EXPECT_TRUE(mMessages.messages().isEmpty());
}

// The 1.10 to 2.01 DTDs and their files name the rig "港湾局指定コード"; this program's containers carry
// "櫓種類港湾局指定コード".
TEST_F(TitleHeader, TheHarbourRigUnderEitherName)
{
    // The same fragment serves the 1.10 document and the 2.01 one below. Its code "02" is read as
    // the number 2 and must be written with two digits again.
    const QString rig = QStringLiteral("<港湾局指定コード><櫓種類コード>02</櫓種類コード><建設局>局</建設局><都道府県>県</都道府県>"
                                       "<港名>港</港名><調査者>者</調査者></港湾局指定コード>");
    QString header = minimalHeader(110);
    // Put in just before the closing tag, the rig is the last group of the title.
    header.replace(QStringLiteral("</標題情報>"), rig + QStringLiteral("</標題情報>"));
    TBoringLog log;
    ASSERT_TRUE(readDocumentText(standardDocument(110, {}, header + QStringLiteral("<コア情報/>")), log));
    EXPECT_EQ(log.info.towerCode, 2);
    EXPECT_EQ(log.info.investigator, "者");

    zandrel::TXmlData written;
    // The standard form keeps the DTD's name for the element, as the last child of the title. The
    // extended trip after it uses the longer name, and the port name coming back shows that the
    // reader takes that one as well.
    writeDocument(log, log.version, false, written);
    const zandrel::TXmlNode *title = written.GetRootElement()->FindChild(u"標題情報");
    EXPECT_EQ(title->children.back()->name, "港湾局指定コード");
    EXPECT_EQ(childTexts(*title->children.back()),
              QStringList({"櫓種類コード=02", "建設局=局", "都道府県=県", "港名=港", "調査者=者"}));
    const TBoringLog read = roundTrip(log, 110, true);
    EXPECT_EQ(read.info.portName, "港");
    EXPECT_TRUE(writtenText(log, log.version, true).contains(u"<櫓種類港湾局指定コード>"));
    // Checked before the next read, which is expected to add a message; the last check can then
    // demand exactly that one.
    EXPECT_TRUE(mMessages.messages().isEmpty());

    QString agriculture = standardDocument(201, {}, minimalHeader(201).replace(QStringLiteral("</標題情報>"), rig + QStringLiteral("</標題情報>"))
                                                        + QStringLiteral("<コア情報/>"));
    // Only the DTD's name changes, and with it the same rig group draws a message. The read itself
    // must still succeed.
    agriculture.replace(QStringLiteral("BED0201.DTD"), QStringLiteral("BED0201N.DTD"));
    ASSERT_TRUE(readDocumentText(agriculture, log));
    EXPECT_EQ(mMessages.messages(), QStringList({"読み込みしたバージョンにおいて港湾局指定コードは定義されていません"}));
}

// The element is spelled ハンマ, without the long vowel mark of ハンマー. Its code must still be taken,
// with a warning that the name is not defined in this version.
TEST_F(TitleHeader, The300ReaderTakesTheFirstEditionsHammerToolNameWithAWarning)
{
    QString header = minimalHeader(300);
    header.replace(QStringLiteral("</標題情報>"),
                   QStringLiteral("<ハンマ落下用具><ハンマ落下用具_コード>1</ハンマ落下用具_コード></ハンマ落下用具><櫓種類/>"
                                  "</標題情報>"));
    TBoringLog log;
    ASSERT_TRUE(readDocumentText(standardDocument(300, {}, header + QStringLiteral("<コア情報/>")), log));
    EXPECT_EQ(log.info.hammerDropCode, 1);
    EXPECT_TRUE(mErrors.warnings().contains("このバージョンにおいてハンマ落下用具は定義されていません"));
    // Having accepted the other spelling, the reader must not also report the tool as missing.
    EXPECT_FALSE(mErrors.warnings().contains("ハンマー落下用具がありません"));
    EXPECT_TRUE(mMessages.messages().isEmpty());
}

} // namespace
