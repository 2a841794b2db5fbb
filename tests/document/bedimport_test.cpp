#include "document/bedimport.h"
#include "document/boring.h"
#include "document/data.h"

#include "exchange/bdffile.h"
#include "exchange/bedfile.h"
#include "exchange/depthtext.h"
#include "boringdata/porewaterlevel.h"
#include "boringdata/rocksoil.h"
#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlnode.h"
#include "platform/messages.h"
#include "platform/question.h"
#include "bedtestsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

using platform::Answer;

namespace {

// A boring exchange file written by the exchange writer from a small log.
class BedImport : public testing::Test
{
protected:
    QString writeFile(const TBoringLog &log, const QString &name = QStringLiteral("file.xml"))
    {
        const QString path = mFolder.filePath(name);
        TBoringLog copy = log;
        EXPECT_TRUE(SaveBedFile(path, copy, copy.version));
        return path;
    }

    static TBoringLog fileLog()
    {
        TBoringLog log;
        log.version = grundora::EmbeddedBoringVersion();
        log.info.surveyName = QStringLiteral("ファイルの調査");
        log.info.boringName = QStringLiteral("No.1");
        log.info.groundElevation.SetDouble(10.2);
        log.info.tpCorrection.SetDouble(1.5);
        return log;
    }

    static zandrel::TSampling sampling(const QString &number, double top, double bottom)
    {
        zandrel::TSampling record;
        record.sampleNumber = number;
        record.topDepth = zandrel::TDepth(top);
        record.depth = zandrel::TDepth(bottom);
        return record;
    }

    QTemporaryDir mFolder;
    platform::MessageRecorder mMessages;
};

TEST_F(BedImport, DifferentSurveyNameIsConfirmedAndTheShownNameKept)
{
    const QString path = writeFile(fileLog());
    grundora::TBoring boring;
    {
        platform::QuestionRecorder questions({Answer::Cancel});
        EXPECT_FALSE(ImportBedFileIntoBoring(path, boring, QStringLiteral("表示中の調査"), QString()));
        EXPECT_EQ(questions.questions(), QStringList({"file.xmlは調査名が異なりますがインポートを続行しますか?"}));
        EXPECT_TRUE(boring.log.info.boringName.isEmpty());
    }
    platform::QuestionRecorder questions({Answer::Ok});
    ASSERT_TRUE(ImportBedFileIntoBoring(path, boring, QStringLiteral("表示中の調査"), QStringLiteral("T.P.")));
    EXPECT_EQ(boring.log.info.surveyName, "表示中の調査");
    EXPECT_EQ(boring.log.info.boringName, "No.1"); // the boring had none: taken without asking
    EXPECT_EQ(boring.log.info.heightDatum, "T.P.");
    EXPECT_EQ(questions.questions().size(), 1);
}

TEST_F(BedImport, EmptyShownNamesAreNeverAsked)
{
    const QString path = writeFile(fileLog());
    grundora::TBoring boring;
    platform::QuestionRecorder questions;
    ASSERT_TRUE(ImportBedFileIntoBoring(path, boring, QString(), QString()));
    EXPECT_TRUE(questions.questions().isEmpty());
    EXPECT_EQ(boring.log.info.surveyName, "ファイルの調査");
}

TEST_F(BedImport, DifferentBoringNameIsConfirmed)
{
    const QString path = writeFile(fileLog());
    grundora::TBoring boring;
    boring.log.info.boringName = QStringLiteral("No.2");
    {
        platform::QuestionRecorder questions({Answer::Cancel});
        EXPECT_FALSE(ImportBedFileIntoBoring(path, boring, QString(), QString()));
        EXPECT_EQ(questions.questions(), QStringList({"file.xmlは孔番が異なりますがインポートを続行しますか?"}));
        EXPECT_TRUE(boring.log.info.surveyName.isEmpty());
    }
    platform::QuestionRecorder questions({Answer::Ok});
    ASSERT_TRUE(ImportBedFileIntoBoring(path, boring, QString(), QString()));
    EXPECT_EQ(boring.log.info.boringName, "No.2");
}

TEST_F(BedImport, HeightIsCompletedFromCollarAndCorrection)
{
    struct Case
    {
        const char *name;
        std::optional<double> correction;
        std::optional<double> collar;
        std::optional<double> height;
        std::optional<double> expectedHeight;
        std::optional<double> expectedCorrection;
    };
    const Case cases[] = {
        {"correction_and_collar", 1.5, 10.2, {}, 11.7, 1.5},
        {"neither", {}, 10.2, {}, 10.2, 0.0},
        {"no_collar", 1.5, {}, {}, {}, 1.5},
        {"both_empty", {}, {}, {}, {}, 0.0},
        {"height_given", 1.5, 10.2, 3.0, 3.0, 1.5},
        {"sum_above_the_stored_range", 2000.0, 20000.0, {}, {}, 2000.0},
        {"sum_below_the_stored_range", -2000.0, -20000.0, {}, {}, -2000.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TBoringLog log = fileLog();
        log.info.tpCorrection.Clear();
        log.info.groundElevation.Clear();
        if (c.correction)
            log.info.tpCorrection.SetDouble(*c.correction);
        if (c.collar)
            log.info.groundElevation.SetDouble(*c.collar);
        if (c.height)
            log.info.height.SetDouble(*c.height);
        // The correction to T.P. travels in the program's own form only.
        const QString path = writeFile(log, QStringLiteral("%1.bdf").arg(c.name));
        grundora::TBoring boring;
        ASSERT_TRUE(ImportBedFileIntoBoring(path, boring, QString(), QString()));
        zandrel::TMeter height;
        if (c.expectedHeight)
            height.SetDouble(*c.expectedHeight);
        zandrel::TMeter correction;
        correction.SetDouble(*c.expectedCorrection);
        EXPECT_EQ(boring.log.info.height, height);
        EXPECT_EQ(boring.log.info.tpCorrection, correction);
    }
}

TEST_F(BedImport, SamplingsCompleteNamedSamplesAndAppendTheOthers)
{
    TBoringLog log = fileLog();
    log.data.samplings = {sampling("S-1", 2.0, 2.5), sampling("S-2", 3.1, 3.9), sampling("S-3", 5.0, 5.5),
                          sampling("S-3", 6.0, 6.5)};
    const QString path = writeFile(log);
    grundora::TBoring boring;
    boring.samples.resize(2);
    boring.samples[0].sample_name = QStringLiteral("S-1");
    boring.samples[1].sample_name = QStringLiteral("S-2");
    boring.samples[1].st_depth = zandrel::TDepth(3.0);
    boring.samples[1].ed_depth = zandrel::TDepth(3.8);
    ASSERT_TRUE(ImportBedFileIntoBoring(path, boring, QString(), QString()));
    ASSERT_EQ(boring.samples.size(), 4u);
    EXPECT_EQ(boring.samples[0].st_depth, zandrel::TDepth(2.0));
    EXPECT_EQ(boring.samples[0].ed_depth, zandrel::TDepth(2.5));
    EXPECT_EQ(boring.samples[1].st_depth, zandrel::TDepth(3.0));
    EXPECT_EQ(boring.samples[1].ed_depth, zandrel::TDepth(3.8));
    EXPECT_EQ(boring.samples[2].sample_name, "S-3");
    EXPECT_EQ(boring.samples[2].st_depth, zandrel::TDepth(5.0));
    EXPECT_EQ(boring.samples[3].sample_name, "S-3");
    EXPECT_EQ(boring.samples[3].ed_depth, zandrel::TDepth(6.5));
}

// A merge fills a sample's empty depth from its sampling unless the range would stand upside down: that depth stays
// empty, and the report names the sample, the depth kept and the file's, and why. A depth the sample holds stays
// and the file's other one is named; a fill and a sample added are named as taken in. A boring made for the file
// hears nothing.
TEST_F(BedImport, AMergeFillsNoSampleDepthThatWouldTurnItsRangeUpsideDown)
{
    TBoringLog log = fileLog();
    log.data.samplings = {sampling("P-1", 5.15, 5.45), sampling("P-2", 3.0, 3.5), sampling("P-3", 2.0, 2.5),
                          sampling("P-4", 7.0, 7.5)};
    const QString path = writeFile(log);
    grundora::TBoring boring;
    boring.samples.resize(3);
    boring.samples[0].sample_name = QStringLiteral("P-1");
    boring.samples[0].st_depth = zandrel::TDepth(22.15);
    boring.samples[1].sample_name = QStringLiteral("P-2");
    boring.samples[1].ed_depth = zandrel::TDepth(1.0);
    boring.samples[2].sample_name = QStringLiteral("P-3");
    boring.samples[2].st_depth = zandrel::TDepth(2.0);
    zandrel::TErrorCapture report;
    ASSERT_TRUE(ImportBedFileIntoBoring(path, boring, QString(), QString(), BedImportMode::Merge));
    ASSERT_EQ(boring.samples.size(), 4u);
    EXPECT_EQ(boring.samples[0].st_depth, zandrel::TDepth(22.15));
    EXPECT_TRUE(boring.samples[0].ed_depth.IsEmpty()) << "no bottom above the top";
    EXPECT_TRUE(boring.samples[1].st_depth.IsEmpty()) << "no top below the bottom";
    EXPECT_EQ(boring.samples[1].ed_depth, zandrel::TDepth(1.0));
    EXPECT_EQ(boring.samples[2].ed_depth, zandrel::TDepth(2.5));
    EXPECT_EQ(boring.samples[3].sample_name, QStringLiteral("P-4"));

    std::vector<std::pair<zandrel::TEntryKind, QString>> samplingRows;
    for (const zandrel::TErrorObject &row : zandrel::WarningList()) {
        if (row.secondArgument == QStringLiteral("室内試験"))
            samplingRows.emplace_back(row.kind, row.message);
    }
    using K = zandrel::TEntryKind;
    // In the order of the file's samplings as the writer sorts them, by depth.
    const std::vector<std::pair<zandrel::TEntryKind, QString>> expected = {
        {K::TakenIn, QStringLiteral("試料「P-3」（深度2.00～）は下端深度が空のため、ファイルの「2.50」を取り込みました")},
        {K::NotCarried, QStringLiteral("試料「P-2」（深度～1.00）は上端深度が空ですが、ファイルの「3.00」は下端深度「1.00」"
                                       "より深いため取り込みませんでした")},
        {K::NotCarried, QStringLiteral("試料「P-2」（深度～1.00）は下端深度を既に「1.00」で持っているため、ファイルの「3.50」"
                                       "を取り込みませんでした")},
        {K::NotCarried, QStringLiteral("試料「P-1」（深度22.15～）は上端深度を既に「22.15」で持っているため、ファイルの「5.15」"
                                       "を取り込みませんでした")},
        {K::NotCarried, QStringLiteral("試料「P-1」（深度22.15～）は下端深度が空ですが、ファイルの「5.45」は上端深度「22.15」"
                                       "より浅いため取り込みませんでした")},
        {K::TakenIn, QStringLiteral("試料「P-4」（深度7.00～7.50）を室内試験に追加しました")},
    };
    EXPECT_EQ(samplingRows, expected);

    zandrel::TErrorCapture asNewReport;
    grundora::TBoring asNew;
    ASSERT_TRUE(ImportBedFileIntoBoring(path, asNew, QString(), QString()));
    for (const zandrel::TErrorObject &row : zandrel::WarningList())
        EXPECT_EQ(row.kind, zandrel::TEntryKind::NotCarried) << row.message.toStdString();
}

// A sampling whose bottom stands above its top (10.84～10.00) gives a sample its top alone, whether the sample is
// held without depths or made for it, by a merge or an import as new: the bottom is named as left out, and a new
// sample is named as added with the depths it took. A new sample kept the range upside down, named as added alone.
TEST_F(BedImport, ASamplingsUpsideDownRangeGivesHeldAndNewSamplesItsTopAloneNamed)
{
    TBoringLog log = fileLog();
    log.data.samplings = {sampling("U-1", 10.84, 10.0)};
    const QString path = writeFile(log);
    const QString leftOut = QStringLiteral("試料「U-1」（深度10.84～）は下端深度が空ですが、ファイルの「10.00」は上端深度"
                                           "「10.84」より浅いため取り込みませんでした");
    using K = zandrel::TEntryKind;
    const struct
    {
        const char *name;
        bool held;
        BedImportMode mode;
        std::vector<std::pair<K, QString>> rows;
    } cases[] = {
        {"held, merge",
         true,
         BedImportMode::Merge,
         {{K::TakenIn, QStringLiteral("試料「U-1」（深度なし）は上端深度が空のため、ファイルの「10.84」を取り込みました")},
          {K::NotCarried, leftOut}}},
        {"new, merge",
         false,
         BedImportMode::Merge,
         {{K::TakenIn, QStringLiteral("試料「U-1」（深度10.84～）を室内試験に追加しました")}, {K::NotCarried, leftOut}}},
        {"held, as new", true, BedImportMode::AsNew, {{K::NotCarried, leftOut}}},
        {"new, as new", false, BedImportMode::AsNew, {{K::NotCarried, leftOut}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        grundora::TBoring boring;
        if (c.held) {
            boring.samples.resize(1);
            boring.samples[0].sample_name = QStringLiteral("U-1");
        }
        const zandrel::TErrorCapture report;
        ASSERT_TRUE(ImportBedFileIntoBoring(path, boring, QString(), QString(), c.mode));
        ASSERT_EQ(boring.samples.size(), 1u);
        EXPECT_EQ(boring.samples[0].st_depth, zandrel::TDepth(10.84));
        EXPECT_TRUE(boring.samples[0].ed_depth.IsEmpty());
        std::vector<std::pair<K, QString>> rows;
        for (const zandrel::TErrorObject &row : zandrel::WarningList()) {
            if (row.secondArgument == QStringLiteral("室内試験"))
                rows.emplace_back(row.kind, row.message);
        }
        EXPECT_EQ(rows, c.rows);
    }
}

// A boring the user typed into: 標高 12.34, one layer at 2.50 and one water reading.
grundora::TBoring typedBoring()
{
    grundora::TBoring boring;
    boring.log.info.height.SetDouble(12.34);
    zandrel::TRockSoil layer;
    layer.depth = zandrel::TDepth(2.5);
    layer.name = QStringLiteral("粘土");
    boring.log.data.rockSoils = {layer};
    TPoreWaterLevel reading;
    reading.date = QStringLiteral("2020-01-01");
    reading.waterLevel = zandrel::TDepth(1.2);
    boring.log.data.poreWaterLevels = {reading};
    return boring;
}

// The rows of the current lists that say a value was taken in or changed, each with its kind.
std::vector<std::pair<zandrel::TEntryKind, QString>> takenOrChanged()
{
    std::vector<std::pair<zandrel::TEntryKind, QString>> rows;
    for (const zandrel::TErrorObject &row : zandrel::WarningList()) {
        if (row.kind != zandrel::TEntryKind::NotCarried)
            rows.emplace_back(row.kind, row.message);
    }
    return rows;
}

// A public file of each version merged into a boring the user typed into replaces its header and record lists, as
// the merge is meant to, and names each header value it replaced or filled (the field as the user knows it, the
// value held and the file's) and each list it replaced with its counts, each row under its own kind; merged again,
// it names nothing, as nothing changes; into a boring made for it, nothing either.
TEST_F(BedImport, AMergeNamesEachValueAndListItReplacesOrFills)
{
    const char *files[] = {
        "boring-xml-samples/BED0110.XML",
        "boring-xml/BOREHOLE_KIK-NET_BED10121000020027.xml",
        "boring-xml/HRRDB_BEDHR54361650007.xml",
        "boring-xml/BOREHOLE_FUKUI_VER4_18000230651800106-BED0003.xml",
    };
    using K = zandrel::TEntryKind;
    for (const char *file : files) {
        SCOPED_TRACE(file);
        const QString path = QStringLiteral(GRUNDORA_PUBLIC_DATA_DIR "/") + QString::fromUtf8(file);
        grundora::TBoring asNew;
        {
            const zandrel::TErrorCapture quiet;
            ASSERT_TRUE(ImportBedFileIntoBoring(path, asNew, QString(), QString()));
            EXPECT_TRUE(takenOrChanged().empty()) << "a boring made for the file takes it without a word";
        }
        const TBoringLogInfo &fileInfo = asNew.log.info;
        grundora::TBoring boring = typedBoring();
        {
            const zandrel::TErrorCapture report;
            ASSERT_TRUE(ImportBedFileIntoBoring(path, boring, QString(), QString(), BedImportMode::Merge));
            const auto rows = takenOrChanged();
            const auto has = [&](K kind, const QString &text) {
                return std::ranges::find(rows, std::pair{kind, text}) != rows.end();
            };
            QString all;
            for (const auto &row : rows)
                all += row.second + u'\n';
            ASSERT_FALSE(fileInfo.height.IsEmpty());
            EXPECT_TRUE(has(K::Changed, QStringLiteral("標高の「12.34」をファイルの「%1」に置き換えました")
                                            .arg(DepthText(fileInfo.height))))
                << all.toStdString();
            EXPECT_TRUE(has(K::Changed, QStringLiteral("層情報の1件をファイルの%1件に置き換えました")
                                            .arg(asNew.log.data.rockSoils.size())))
                << all.toStdString();
            EXPECT_TRUE(has(K::Changed, QStringLiteral("地下水位の1件をファイルの%1件に置き換えました")
                                            .arg(asNew.log.data.poreWaterLevels.size())))
                << all.toStdString();
            if (!fileInfo.boringName.isEmpty()) {
                EXPECT_TRUE(has(K::TakenIn, QStringLiteral("孔番が空のため、ファイルの「%1」を取り込みました")
                                                .arg(fileInfo.boringName)))
                    << all.toStdString();
            }
            for (const auto &[kind, text] : rows) {
                const bool filled = text.endsWith(QStringLiteral("を取り込みました"))
                                 || text.endsWith(QStringLiteral("を室内試験に追加しました"));
                EXPECT_EQ(kind == K::TakenIn, filled) << text.toStdString();
                EXPECT_FALSE(text.contains(QStringLiteral("「12.34」をファイルの「12.34」"))) << "an unchanged value";
            }
        }
        EXPECT_EQ(boring.log.info.height, fileInfo.height);
        EXPECT_EQ(boring.log.data.rockSoils.size(), asNew.log.data.rockSoils.size());
        EXPECT_EQ(boring.log.data.poreWaterLevels.size(), asNew.log.data.poreWaterLevels.size());

        const zandrel::TErrorCapture again;
        ASSERT_TRUE(ImportBedFileIntoBoring(path, boring, QString(), QString(), BedImportMode::Merge));
        EXPECT_TRUE(takenOrChanged().empty()) << takenOrChanged().front().second.toStdString();
    }
}

// A sample number, the survey's and the boring's name alike but for blanks at their ends (ASCII or full-width) are
// one: the sampling completes its sample, nothing is asked, and the boring keeps its own texts. A blank inside still
// makes another. 「S-1」 and 「S-1　」 were two samples.
TEST_F(BedImport, NamesAlikeButForBlanksAtTheirEndsAreOne)
{
    const struct
    {
        const char *name;
        const char *held;
        const char *stated;
        bool alike;
    } cases[] = {
        {"ascii_blank_at_the_end_in_the_file", "%1", "%1 ", true},
        {"full-width_blank_at_the_end_in_the_file", "%1", "%1\u3000", true},
        {"full-width_blank_at_the_end_in_the_boring", "%1\u3000", "%1", true},
        {"blanks_at_both_ends", " %1\u3000", "\u3000%1 ", true},
        {"ascii_blank_inside", "%1", "%1 -1", false},
        {"full-width_blank_inside", "%1", "%1\u3000-1", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto text = [](const char *pattern, const char *base) {
            return QString::fromUtf8(pattern).arg(QString::fromUtf8(base));
        };
        TBoringLog log = fileLog();
        log.info.surveyName = text(c.stated, "ファイルの調査");
        log.info.boringName = text(c.stated, "No.1");
        log.data.samplings = {sampling(text(c.stated, "S-1"), 2.0, 2.5)};
        const QString path = writeFile(log);
        grundora::TBoring boring;
        boring.log.info.boringName = text(c.held, "No.1");
        boring.samples.resize(1);
        boring.samples[0].sample_name = text(c.held, "S-1");
        platform::QuestionRecorder questions({Answer::Ok, Answer::Ok});
        ASSERT_TRUE(ImportBedFileIntoBoring(path, boring, text(c.held, "ファイルの調査"), QString()));
        EXPECT_EQ(boring.log.info.surveyName, text(c.held, "ファイルの調査"));
        EXPECT_EQ(boring.log.info.boringName, text(c.held, "No.1"));
        EXPECT_EQ(boring.samples[0].sample_name, text(c.held, "S-1"));
        if (c.alike) {
            EXPECT_EQ(questions.questions(), QStringList());
            ASSERT_EQ(boring.samples.size(), 1u);
            EXPECT_EQ(boring.samples[0].st_depth, zandrel::TDepth(2.0));
            EXPECT_EQ(boring.samples[0].ed_depth, zandrel::TDepth(2.5));
        } else {
            EXPECT_EQ(questions.questions().size(), 2);
            ASSERT_EQ(boring.samples.size(), 2u);
            EXPECT_TRUE(boring.samples[0].st_depth.IsEmpty());
            EXPECT_EQ(boring.samples[1].sample_name, text(c.stated, "S-1"));
        }
    }
}

TEST_F(BedImport, VersionKeptElementsAndCorePhotoOfTheBoringStay)
{
    const QString path = writeFile(fileLog());
    grundora::TBoring boring;
    boring.log.version = zandrel::TBoringVersion(300);
    boring.log.coreDataFile = QStringLiteral("core.jpg");
    ASSERT_TRUE(ImportBedFileIntoBoring(path, boring, QString(), QString()));
    EXPECT_EQ(boring.log.version.version, 300);
    EXPECT_EQ(boring.log.coreDataFile, "core.jpg");
    EXPECT_EQ(boring.log.info.boringName, "No.1");
}

TEST_F(BedImport, UnreadableFileLeavesTheBoringAndSaysWhich)
{
    const QString path = mFolder.filePath(QStringLiteral("broken.xml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<ボーリング情報");
    file.close();
    grundora::TBoring boring;
    boring.log.info.boringName = QStringLiteral("keep");
    EXPECT_FALSE(ImportBedFileIntoBoring(path, boring, QString(), QString()));
    EXPECT_EQ(boring.log.info.boringName, "keep");
    ASSERT_FALSE(mMessages.messages().isEmpty());
    EXPECT_EQ(mMessages.messages().last(), path + "の読み込みに失敗しました\nタグが閉じていません");
}

TEST_F(BedImport, PublicFileIntoAnEmptyBoring)
{
    const QString path = QStringLiteral(GRUNDORA_PUBLIC_DATA_DIR "/boring-xml/BOREHOLE_SHIGA_201735400410-BED0009.xml");
    grundora::TBoring boring;
    ASSERT_TRUE(ImportBedFileIntoBoring(path, boring, QString(), QString()));
    EXPECT_EQ(boring.log.data.rockSoils.size(), 14u);
    EXPECT_EQ(boring.log.data.spts.size(), 22u);
    QStringList names;
    for (const TSoilPropertyData &sample : boring.samples)
        names.append(sample.sample_name);
    EXPECT_EQ(names, QStringList({"P2", "P3", "P6", "P7", "P9", "P12", "P14", "P16"}));
}

TEST_F(BedImport, ExportWritesTheStandardFormOrAContainerEntry)
{
    TBoringLog log = fileLog();
    const QString xml = mFolder.filePath(QStringLiteral("out.XML"));
    ASSERT_TRUE(ExportBoringToBed(xml, log));
    TBoringLog read;
    ASSERT_TRUE(LoadBedFile(xml, read));
    EXPECT_EQ(read.info.boringName, "No.1");

    const QString container = mFolder.filePath(QStringLiteral("out.bdf"));
    ASSERT_TRUE(ExportBoringToBed(container, log));
    zandrel::TBdfFile bdf;
    ASSERT_TRUE(bdf.Open(container));
    EXPECT_EQ(bdf.Entries.size(), 1);
    TBoringLog fromContainer;
    ASSERT_TRUE(LoadBedFile(container, fromContainer));
    EXPECT_EQ(fromContainer.info.boringName, "No.1");

    const QString blocked = mFolder.filePath(QStringLiteral("folder.xml"));
    ASSERT_TRUE(QDir().mkdir(blocked + "/x") || QDir().mkpath(blocked + "/x"));
    EXPECT_FALSE(ExportBoringToBed(blocked, log));
    EXPECT_EQ(mMessages.messages().last(), blocked + "の保存に失敗しました\n通常のファイルではありません");
}

// A file's own standards (another way of writing them, one element only) come back through the import, the survey
// file and the export in the file's version, with no word; a 3.00 file's own, which a 4.00 export rewrites, are
// named as rewritten and still come back in a 3.00 export. The public files state the versions' own texts, so
// each case changes them in a copy.
TEST_F(BedImport, AFilesOwnStandardsComeBackThroughTheSurveyFile)
{
    const QString rewritten = QStringLiteral("適用規格を「JIS A 0205-2012」「JIS A 0206-2013」と書き出しました");
    const struct
    {
        const char *label;
        const char *file;
        QList<std::pair<QByteArray, QByteArray>> changes; // in the file's bytes
        QStringList stated;
        int exportedVersion;
        QStringList exported;
        QStringList standardsWarnings;
    } cases[] = {
        {"400_written_otherwise",
         "BOREHOLE_FUKUI_VER4_18000230651800106-BED0003.xml",
         {{"JIS A 0205-2012", "JIS A 0205:2012"}, {"JIS A 0206-2013", "JIS A 0206:2013"}},
         {"JIS A 0205:2012", "JIS A 0206:2013"},
         400,
         {"JIS A 0205:2012", "JIS A 0206:2013"},
         {}},
        {"400_with_one",
         "BOREHOLE_FUKUI_VER4_18000230651800106-BED0003.xml",
         {{"<適用規格>JIS A 0206-2013</適用規格>", ""}}, // the file is UTF-8
         {"JIS A 0205-2012"},
         400,
         {"JIS A 0205-2012"},
         {}},
        {"300_to_400",
         "BOREHOLE_SHIGA_201735400410-BED0009.xml",
         {{"JIS A 0205-2008", "JIS A 0205:2008"}},
         {"JIS A 0205:2008", "JIS A 0206-2008"},
         400,
         {"JIS A 0205-2012", "JIS A 0206-2013"},
         {rewritten}},
        {"300_to_300",
         "BOREHOLE_SHIGA_201735400410-BED0009.xml",
         {{"JIS A 0205-2008", "JIS A 0205:2008"}},
         {"JIS A 0205:2008", "JIS A 0206-2008"},
         300,
         {"JIS A 0205:2008", "JIS A 0206-2008"},
         {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        QFile original(QStringLiteral(GRUNDORA_PUBLIC_DATA_DIR "/boring-xml/") + QString::fromUtf8(c.file));
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        QByteArray bytes = original.readAll();
        for (const auto &[from, to] : c.changes) {
            ASSERT_TRUE(bytes.contains(from)) << from.toStdString();
            bytes.replace(from, to);
        }
        const QString path = mFolder.filePath(QString::fromUtf8(c.label) + QStringLiteral(".xml"));
        QFile copy(path);
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        ASSERT_EQ(copy.write(bytes), bytes.size());
        copy.close();
        zandrel::TXmlData source;
        bool fromContainer = false;
        ASSERT_TRUE(OpenBedDocument(path, source, fromContainer));
        ASSERT_EQ(grundora::test::elementTexts(source, QStringLiteral("適用規格")), c.stated);

        auto boring = std::make_shared<grundora::TBoring>();
        ASSERT_TRUE(ImportBedFileIntoBoring(path, *boring, QString(), QString()));
        grundora::TData survey;
        survey.borings.push_back(boring);
        zandrel::TXmlData surveyFile;
        zandrel::TXmlNode *root = surveyFile.document.AddChild(QStringLiteral("root"));
        ASSERT_TRUE(survey.WriteXml(*root));
        grundora::TData opened;
        ASSERT_TRUE(opened.ReadXml(*root, true));
        ASSERT_EQ(opened.borings.size(), 1u);

        TBoringLog log = opened.borings[0]->log;
        log.version = zandrel::TBoringVersion(c.exportedVersion);
        log.version.agency = 2;
        const QString exported = mFolder.filePath(QString::fromUtf8(c.label) + QStringLiteral("_out.xml"));
        QStringList warnings;
        {
            const zandrel::TErrorCapture capture;
            ASSERT_TRUE(ExportBoringToBed(exported, log));
            warnings = capture.warnings();
        }
        zandrel::TXmlData written;
        ASSERT_TRUE(OpenBedDocument(exported, written, fromContainer));
        EXPECT_EQ(grundora::test::elementTexts(written, QStringLiteral("適用規格")), c.exported);
        EXPECT_EQ(warnings.filter(QStringLiteral("適用規格")), c.standardsWarnings);
    }
}

// A file the loader refuses before parsing is told in one message: the path, then why.
TEST_F(BedImport, RefusedFilesAreToldInOneMessageWithTheirReason)
{
    const QByteArray cutUtf8 = QByteArray("\xEF\xBB\xBF<ボーリング情報>").append(QByteArray("\xE8\xAA", 2));
    const struct
    {
        const char *name;
        QByteArray bytes;
        QString reason;
    } cases[] = {
        {"empty.xml", {}, QStringLiteral("ファイルが空です")},
        // Blanks parse to no element at all, which the exchange read refuses for the root it lacks.
        {"blanks.xml", "  \r\n\t\r\n",
         QStringLiteral("空白だけのファイルで、XMLの要素がありません\n'ボーリング情報'がありません")},
        {"binary.xml", QByteArray("\x1F\x8B\x08\0\0\0\0\0", 8), QStringLiteral("テキストではないデータです。文字コードを判別できません")},
        {"plain.xml", "No.1 0.00-1.00 fill\r\n",
         QStringLiteral("XMLではないテキストです。先頭に「<」も文字コードの印もなく、文字コードを判別できません")},
        {"cut.xml", cutUtf8, QStringLiteral("UTF-8の文字の途中でファイルが終わっています（%1バイト目から）").arg(cutUtf8.size() - 1)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = mFolder.filePath(QString::fromUtf8(c.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        mMessages.clear();
        grundora::TBoring boring;
        EXPECT_FALSE(ImportBedFileIntoBoring(path, boring, QString(), QString()));
        EXPECT_EQ(mMessages.messages(), QStringList{path + "の読み込みに失敗しました\n" + c.reason});
    }
}

// The import of a public UTF-8 file without its declaration and with 332 bytes of ASCII comment first (the exchange
// tests' fixture, which the import reaches through the same load): the boring comes in as from the file as
// published. Once it was read as Shift_JIS and refused as having no "ボーリング情報".
TEST_F(BedImport, UndeclaredUtf8FileWhoseFirst256BytesAreAsciiComesInAsItsOriginal)
{
    const QString original = QStringLiteral(GRUNDORA_PUBLIC_DATA_DIR
                                            "/boring-xml-fidelity/BOREHOLE_FUKUI_18000103101902365-BED0001.xml");
    const QString undeclared =
        QStringLiteral(GRUNDORA_PUBLIC_DATA_DIR "/../../exchange/data/encoding_utf8_undeclared.xml");
    ASSERT_TRUE(QFile::exists(undeclared));
    grundora::TBoring expected;
    ASSERT_TRUE(ImportBedFileIntoBoring(original, expected, QString(), QString()));
    mMessages.clear();
    grundora::TBoring boring;
    EXPECT_TRUE(ImportBedFileIntoBoring(undeclared, boring, QString(), QString()));
    EXPECT_TRUE(mMessages.messages().isEmpty()) << qPrintable(mMessages.messages().join(u'\n'));
    EXPECT_EQ(grundora::test::dumpBoringLog(boring.log), grundora::test::dumpBoringLog(expected.log));
    EXPECT_FALSE(boring.log.data.rockSoils.empty());
}

// A file the exchange read refuses tells why in the import's one message even where the reader's own message is
// not shown (the display switch off): the reason is on the read itself.
TEST_F(BedImport, AReadRefusalIsToldWithoutTheReadersMessage)
{
    const QString path = mFolder.filePath(QStringLiteral("other-root.xml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<他/>\r\n").toUtf8());
    file.close();
    grundora::TBoring boring;
    zandrel::SetShowErrorMessages(false);
    const bool imported = ImportBedFileIntoBoring(path, boring, QString(), QString());
    zandrel::SetShowErrorMessages(true);
    EXPECT_FALSE(imported);
    EXPECT_EQ(mMessages.messages(), QStringList{path + "の読み込みに失敗しました\n'ボーリング情報'がありません"});
}

// Bytes that are no Shift_JIS character in the survey name: the import warns with the element and where the bytes
// stand, the name shows the replacement character, and the export warns again before it writes "&#xFFFD;".
TEST_F(BedImport, UndecodableBytesAreWarnedOnImportAndOnExport)
{
    const QString path = writeFile(fileLog());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    const QByteArray name = QByteArray("\x83\x74\x83\x40\x83\x43\x83\x8B\x82\xCC"); // ファイルの
    const qsizetype at = bytes.indexOf(name);
    ASSERT_GE(at, 0);
    bytes.insert(at + name.size(), QByteArray("\x81\x20"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();

    grundora::TBoring boring;
    {
        const zandrel::TErrorCapture errors;
        ASSERT_TRUE(ImportBedFileIntoBoring(path, boring, QString(), QString()));
        EXPECT_TRUE(errors.warnings().contains(
            QStringLiteral("調査名の%1バイト目のバイト（81）はShift_JISの文字として読めないため、「\uFFFD」に置き換えました")
                .arg(at + name.size() + 1)))
            << qPrintable(errors.warnings().join(u'\n'));
    }
    EXPECT_EQ(boring.log.info.surveyName, QStringLiteral("ファイルの\uFFFD 調査"));

    const QString out = mFolder.filePath(QStringLiteral("out.XML"));
    const zandrel::TErrorCapture errors;
    ASSERT_TRUE(ExportBoringToBed(out, boring.log));
    EXPECT_TRUE(errors.warnings().contains(QStringLiteral(
        "調査名の「\uFFFD」は読み込めなかったバイトの置き換えで、元の文字が分からないため「&#xFFFD;」と書き出しました")))
        << qPrintable(errors.warnings().join(u'\n'));
    QFile written(out);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("&#xFFFD;"));
}

} // namespace
