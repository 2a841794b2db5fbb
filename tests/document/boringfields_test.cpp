// The one description of a boring's fields: what a new boring holds, how a value is shown, and, for each field in
// turn, a boring holding that field alone through an import as new (kept) and a merge (named once, as shown).

#include "document/bedimport.h"
#include "document/boring.h"
#include "document/boringfields.h"
#include "bedtestsupport.h"
#include "boringfieldcensus.h"

#include "boringdata/rocksoil.h"
#include "exchange/bedfile.h"
#include "foundation/errors/errorlist.h"
#include "foundation/values/novalue.h"
#include "platform/messages.h"
#include "platform/question.h"

#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {

using grundora::test::angle;
using grundora::test::BoringFieldFills;
using grundora::test::expectRowsInTheUsersWords;
using grundora::test::field;
using grundora::test::rowsNaming;

class BoringFieldDescription : public testing::Test
{
protected:
    QTemporaryDir mFolder;
    platform::MessageRecorder mMessages;
};

TEST_F(BoringFieldDescription, ANewBoringHoldsNoDataAndShowsItsDefaultsAsTheWindowDoes)
{
    EXPECT_FALSE(grundora::HoldsData(grundora::TBoring()));
    EXPECT_EQ(grundora::NewBoringText(field(QStringLiteral("読み取り精度"))), QStringLiteral("整数部まで"));
    EXPECT_EQ(grundora::NewBoringText(field(QStringLiteral("公開フラグ_コード"))), QStringLiteral("1"));
    EXPECT_EQ(grundora::NewBoringText(field(QStringLiteral("柱状図様式"))), QString());
    EXPECT_EQ(grundora::NewBoringText(field(QStringLiteral("測地系"))), QString());
}

// Codes as the window's words, or as the current file writes them where no window shows them; "no value" as empty.
TEST_F(BoringFieldDescription, CodesAreShownAsTheWindowOrTheFileShowsThem)
{
    const struct
    {
        const char *caption;
        grundora::test::BoringFieldFill fill;
        const char *shown;
    } cases[] = {
        {"読み取り精度", [](grundora::TBoring &b) { b.log.info.coordinates.front().precision = 1; }, "1/10秒(約3m)まで"},
        {"読み取り精度", [](grundora::TBoring &b) { b.log.info.coordinates.front().precision = zandrel::NoValueInt; }, ""},
        {"読み取り精度", [](grundora::TBoring &b) { b.log.info.coordinates.clear(); }, ""},
        {"経緯度取得方法", [](grundora::TBoring &b) { b.log.info.coordinates.front().acquisitionMethod = 9; },
         "その他の方法・不明"},
        {"測地系", [](grundora::TBoring &b) { b.log.info.coordinates.SetDatum(0); }, "日本測地系(旧測地系)"},
        {"測地系", [](grundora::TBoring &b) { b.log.info.coordinates.SetDatum(99); }, "99"},
        {"柱状図様式", [](grundora::TBoring &b) { b.log.info.logStyle = 0x32; }, "12"},
        {"柱状図様式", [](grundora::TBoring &b) { b.log.info.logStyle = 0x29; }, "21"},
        {"柱状図様式", [](grundora::TBoring &b) { b.log.info.logStyle = 0x800; }, "99"},
        {"連番", [](grundora::TBoring &b) { b.index.value = zandrel::NoValueInt; }, ""},
        {"試錐機方法", [](grundora::TBoring &b) { b.log.info.rigMethod = -1; }, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption);
        grundora::TBoring boring;
        c.fill(boring);
        EXPECT_EQ(field(QString::fromUtf8(c.caption)).shown(boring), QString::fromUtf8(c.shown));
    }
}

TEST_F(BoringFieldDescription, ARecordOrASampleAloneIsData)
{
    grundora::TBoring layer;
    zandrel::TRockSoil rockSoil;
    rockSoil.depth = zandrel::TDepth(2.5);
    layer.log.data.rockSoils = {rockSoil};
    EXPECT_TRUE(grundora::HoldsData(layer));
    grundora::TBoring sample;
    sample.samples.resize(1);
    EXPECT_TRUE(grundora::HoldsData(sample));
}

// What a merge report compares: every field as the boring shows it, without its records and samples.
TEST_F(BoringFieldDescription, FieldsOnlyShowsEveryFieldAsTheBoringDoesWithoutRecordsOrSamples)
{
    grundora::TBoring full;
    for (const auto &[caption, fill] : BoringFieldFills())
        fill(full);
    zandrel::TRockSoil rockSoil;
    rockSoil.depth = zandrel::TDepth(2.5);
    full.log.data.rockSoils = {rockSoil};
    full.samples.resize(1);
    const grundora::TBoring fields = grundora::FieldsOnly(full);
    for (const grundora::TBoringField &described : grundora::BoringFields())
        EXPECT_EQ(described.shown(fields), described.shown(full)) << described.caption.toStdString();
    EXPECT_TRUE(grundora::BoringRecordLists(fields.log.data).empty());
    EXPECT_TRUE(fields.samples.empty());
}

// Each field in turn, on a boring that holds it alone: the boring holds data (an import as new keeps it and adds a
// boring); a boring exchange file merged into it names the field once where its value changed, and not at all where
// it did not, in the user's words. The soil test result merge is walked in the same way in the stb tests.
TEST_F(BoringFieldDescription, EachFieldAloneIsKeptByAnImportAsNewAndNamedByEachMerge)
{
    TBoringLog fileLog;
    fileLog.version = grundora::EmbeddedBoringVersion();
    fileLog.info.surveyName = QStringLiteral("ファイルの調査");
    fileLog.info.groundElevation.SetDouble(3.5);
    fileLog.info.logStyle = 0x29;
    fileLog.info.coordinates.SetLongitude(angle("138"));
    fileLog.info.coordinates.front().precision = 1;
    const QString bedPath = mFolder.filePath(QStringLiteral("file.xml"));
    ASSERT_TRUE(SaveBedFile(bedPath, fileLog, fileLog.version));

    ASSERT_EQ(BoringFieldFills().size(), grundora::BoringFields().size());
    for (const grundora::TBoringField &described : grundora::BoringFields()) {
        SCOPED_TRACE(described.caption.toStdString());
        const auto fill = BoringFieldFills().find(described.caption);
        ASSERT_NE(fill, BoringFieldFills().end()) << "a field without a value in the census";
        grundora::TBoring alone;
        fill->second(alone);
        EXPECT_NE(described.shown(alone), grundora::NewBoringText(described));
        EXPECT_TRUE(grundora::HoldsData(alone));

        grundora::TBoring merged = alone;
        const zandrel::TErrorCapture report;
        // A boring of another name is asked about; the user goes on.
        const platform::QuestionRecorder questions({platform::Answer::Ok});
        ASSERT_TRUE(ImportBedFileIntoBoring(bedPath, merged, QString(), QString(), BedImportMode::Merge));
        grundora::test::expectNamedOnceWhereChanged(described, alone, merged);
    }
}

// Every public exchange file merged into a new boring and into one holding every field: no row holds a stored
// "no value" mark, an empty quote or a code the window shows as words.
TEST_F(BoringFieldDescription, EveryRowOfAMergeOfThePublicFilesIsInTheUsersWords)
{
    grundora::TBoring full;
    for (const auto &[caption, fill] : BoringFieldFills())
        fill(full);
    for (const QString &path : grundora::test::exchangeXmlFiles()) {
        SCOPED_TRACE(path.toStdString());
        for (const bool filled : {true, false}) {
            grundora::TBoring boring = filled ? full : grundora::TBoring();
            const zandrel::TErrorCapture report;
            const platform::QuestionRecorder questions({platform::Answer::Ok, platform::Answer::Ok});
            ASSERT_TRUE(ImportBedFileIntoBoring(path, boring, QString(), QString(), BedImportMode::Merge));
            expectRowsInTheUsersWords();
        }
    }
}

// A new boring's default that a file states otherwise is taken in, not replaced; one the file leaves empty is none of
// the user's values and goes unnamed.
TEST_F(BoringFieldDescription, ADefaultOfANewBoringIsTakenInNotReplaced)
{
    const struct
    {
        const char *name;
        std::int32_t precision;
        bool coordinates;
        QStringList rows;
    } cases[] = {
        {"stated", 1, true,
         {QStringLiteral("読み取り精度が新しい孔の既定の「整数部まで」のため、ファイルの「1/10秒(約3m)まで」を取り込みました")}},
        {"no_position_in_the_file", 0, false, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TBoringLog log;
        log.version = grundora::EmbeddedBoringVersion();
        if (c.coordinates)
            log.info.coordinates.SetLongitude(angle("138"));
        else
            log.info.coordinates.clear();
        if (!log.info.coordinates.empty())
            log.info.coordinates.front().precision = c.precision;
        const QString path = mFolder.filePath(QStringLiteral("default.xml"));
        ASSERT_TRUE(SaveBedFile(path, log, log.version));
        grundora::TBoring fresh;
        const zandrel::TErrorCapture report;
        ASSERT_TRUE(ImportBedFileIntoBoring(path, fresh, QString(), QString(), BedImportMode::Merge));
        EXPECT_EQ(rowsNaming(QStringLiteral("読み取り精度")), c.rows);
        expectRowsInTheUsersWords();
    }
}

} // namespace
