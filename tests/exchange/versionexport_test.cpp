#include "exchange/bedfile.h"

#include "boringdata/boringlog.h"
#include "boringdata/boringversion.h"
#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlnode.h"
#include "bedtestsupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace grundora::test;

// What every export to 4.00 of a file before 4.00 says once (3.00's standards rewritten, or none stated before).
const QString kStandardsRewritten = QStringLiteral("適用規格を「JIS A 0205-2012」「JIS A 0206-2013」と書き出しました");
// What every export to 4.00 of a file before 4.00, which states no public flag, says once.
const QString kPublicFlagSupplied = QStringLiteral("公開フラグ_コードを「1」と書き出しました");

// Drilling speed elements of the versions up to 3.00 at 1.00, 2.00, ... m with the given texts.
QString speeds(const QStringList &texts)
{
    QString core;
    for (qsizetype i = 0; i < texts.size(); ++i)
        core += QStringLiteral("<掘進速度><掘進速度_下端深度>%1.00</掘進速度_下端深度><掘進速度_掘進速度>%2"
                               "</掘進速度_掘進速度></掘進速度>")
                    .arg(i + 1)
                    .arg(texts[i]);
    return core;
}

// Drilling speeds as public files give them: 4.00 renames the element, and its texts go along, straight and after
// a round through our own form, without a word.
TEST(VersionExport, DrillingSpeedsGoTo400UnderItsName)
{
    const QStringList texts = {"0.3", "120-500", "150～200", "50/25", "-", "1000", ""};
    QStringList depths;
    for (qsizetype i = 0; i < texts.size(); ++i)
        depths << QStringLiteral("%1.00").arg(i + 1);
    const zandrel::TBoringVersion as400(400);
    for (const int version : {210, 300}) {
        SCOPED_TRACE(version);
        TBoringLog log;
        ASSERT_TRUE(readDocumentText(standardDocument(version, speeds(texts)), log));
        zandrel::TErrorCapture capture;
        zandrel::TXmlData written;
        writeDocument(log, as400, false, written);
        EXPECT_EQ(elementTexts(written, QStringLiteral("削孔速度_削孔速度")), texts);
        EXPECT_EQ(elementTexts(written, QStringLiteral("削孔速度_下端深度")), depths);
        EXPECT_TRUE(elementTexts(written, QStringLiteral("掘進速度_掘進速度")).isEmpty());
        EXPECT_EQ(capture.warnings(), QStringList({kStandardsRewritten, kPublicFlagSupplied}));

        TBoringLog stored;
        ASSERT_TRUE(readDocumentText(writtenText(log, zandrel::TBoringVersion(version), true), stored, true));
        zandrel::TXmlData throughExtended;
        writeDocument(stored, as400, false, throughExtended);
        EXPECT_EQ(elementTexts(throughExtended, QStringLiteral("削孔速度_削孔速度")), texts);

        // An edited speed is the program's number.
        ASSERT_FALSE(log.data.drillingCoreInfos.empty());
        log.data.drillingCoreInfos[0].drillingSpeed.value = 7;
        zandrel::TXmlData edited;
        writeDocument(log, as400, false, edited);
        EXPECT_EQ(elementTexts(edited, QStringLiteral("削孔速度_削孔速度")).front(), QStringLiteral("7"));
    }
}

// A cut of a public 3.00 file saved as 4.00 exchange XML: the speeds "0.3" and "0.4" stay; the tools, which 4.00
// has no place for, the rewritten standards and the public flag the file did not state are said.
TEST(VersionExport, APublicFilesSpeedsSurviveTheSaveAs400)
{
    TBoringLog log;
    ASSERT_TRUE(LoadBedFile(QStringLiteral(GRUNDORA_TEST_DATA_DIR "/drillingspeeds_0300.xml"), log));
    const std::unique_ptr<QTemporaryDir> scratch = scratchFolder();
    ASSERT_TRUE(scratch->isValid());
    const QString path = scratch->filePath(QStringLiteral("speeds.XML"));
    zandrel::TErrorCapture capture;
    ASSERT_TRUE(SaveBedFile(path, log, zandrel::TBoringVersion(400)));
    EXPECT_EQ(capture.warnings(), QStringList({QStringLiteral("ハンマー落下用具_コードの「1」を書き出せませんでした"),
                                               QStringLiteral("N値記録用具_コードの「2」を書き出せませんでした"),
                                               kStandardsRewritten, kPublicFlagSupplied}));
    zandrel::TXmlData written;
    bool fromContainer = false;
    ASSERT_TRUE(OpenBedDocument(path, written, fromContainer));
    EXPECT_EQ(elementTexts(written, QStringLiteral("削孔速度_削孔速度")), QStringList({"0", "0.3", "0.4", "1"}));
    EXPECT_EQ(elementTexts(written, QStringLiteral("削孔速度_下端深度")),
              QStringList({"1.50", "10.25", "12.30", "13.50"}));
}

// What another version cannot take is said by element and depth; a write in the version read says nothing.
TEST(VersionExport, TextsTheTargetCannotTakeAreReportedByElementAndDepth)
{
    const QString level = QStringLiteral("<孔内水位><孔内水位_測定年月日>2001-01-01</孔内水位_測定年月日>"
                                         "<孔内水位_掘削状況コード>5</孔内水位_掘削状況コード>"
                                         "<孔内水位_孔内水位>2.25</孔内水位_孔内水位></孔内水位>");
    TBoringLog log;
    ASSERT_TRUE(readDocumentText(standardDocument(300, level), log));
    {
        zandrel::TErrorCapture capture;
        zandrel::TXmlData same;
        writeDocument(log, zandrel::TBoringVersion(300), false, same);
        EXPECT_EQ(elementTexts(same, QStringLiteral("孔内水位_掘削状況コード")), QStringList({"5"}));
        EXPECT_EQ(capture.warnings(), QStringList());
    }
    zandrel::TErrorCapture capture;
    zandrel::TXmlData written;
    writeDocument(log, zandrel::TBoringVersion(400), false, written);
    EXPECT_EQ(elementTexts(written, QStringLiteral("孔内水位_削孔状況コード")), QStringList({""}));
    ASSERT_EQ(zandrel::WarningList().size(), 3u);
    EXPECT_EQ(zandrel::WarningList().front().message, kStandardsRewritten);
    EXPECT_EQ(zandrel::WarningList()[1].message, kPublicFlagSupplied);
    const zandrel::TErrorObject &warning = zandrel::WarningList().back();
    EXPECT_EQ(warning.message, QStringLiteral("孔内水位_掘削状況コードの「5」を書き出せませんでした"));
    EXPECT_EQ(warning.secondArgument, QStringLiteral("孔内水位_掘削状況コード"));
    EXPECT_EQ(warning.thirdArgument, QStringLiteral("このバージョンには書き出す要素がありません"));
    EXPECT_EQ(warning.depth, QStringLiteral("2.25"));
}

} // namespace
