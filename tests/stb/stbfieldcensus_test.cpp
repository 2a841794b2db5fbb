// Each field of a boring in turn, on a boring that holds it alone, through the merge of a soil test result file:
// named once where its value changed, not at all where it did not, in the user's words.

#include "stb/stbio.h"

#include "boringfieldcensus.h"
#include "document/boring.h"
#include "document/boringfields.h"
#include "foundation/errors/errorlist.h"
#include "platform/messages.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(StbFieldCensus, EachFieldAloneIsNamedByTheMergeWhereItChanged)
{
    const platform::MessageRecorder messages;
    QTemporaryDir folder;
    grundora::TBoring source;
    TBoringLogInfo &info = source.log.info;
    info.surveyName = QStringLiteral("ファイルの調査");
    info.ordererName = QStringLiteral("ファイルの発注機関");
    info.groundElevation.SetDouble(3.5);
    info.coordinates.SetLongitude(grundora::test::angle("138"));
    info.coordinates.SetLatitude(grundora::test::angle("36"));
    info.coordinates.SetDatum(1);
    info.coordinates.front().precision = 1;
    info.coordinates.front().acquisitionMethod = 1;
    info.localCoordinates = {{QStringLiteral("Y"), QStringLiteral("2.5")}};
    source.folder.value = QStringLiteral("FILE01");
    source.personName.value = QStringLiteral("ファイルの担当");
    source.samples.resize(1);
    source.samples[0].sample_name = QStringLiteral("T-1");
    const QString path = folder.filePath(QStringLiteral("file.xml"));
    ASSERT_TRUE(WriteStbFile(path, source, 400));

    for (const grundora::TBoringField &described : grundora::BoringFields()) {
        SCOPED_TRACE(described.caption.toStdString());
        const auto fill = grundora::test::BoringFieldFills().find(described.caption);
        ASSERT_NE(fill, grundora::test::BoringFieldFills().end()) << "a field without a value in the census";
        grundora::TBoring alone;
        fill->second(alone);
        grundora::TBoring merged = alone;
        const zandrel::TErrorCapture report;
        ASSERT_TRUE(ReadStbFile(path, merged, StbImport::Merge));
        grundora::test::expectNamedOnceWhereChanged(described, alone, merged);
    }
}

// A sample of the file that the boring lacks is added and named, as the boring exchange merge names it.
TEST(StbFieldCensus, ASampleAddedIsNamed)
{
    const platform::MessageRecorder messages;
    QTemporaryDir folder;
    grundora::TBoring source;
    source.samples.resize(2);
    source.samples[0].sample_name = QStringLiteral("T001");
    source.samples[0].st_depth = zandrel::TDepth(3.0);
    source.samples[0].ed_depth = zandrel::TDepth(3.5);
    source.samples[1].sample_name = QStringLiteral("T002");
    source.samples[1].st_depth = zandrel::TDepth(16.0);
    source.samples[1].ed_depth = zandrel::TDepth(16.83);
    const QString path = folder.filePath(QStringLiteral("file.xml"));
    ASSERT_TRUE(WriteStbFile(path, source, 400));
    grundora::TBoring boring;
    boring.samples.resize(1);
    boring.samples[0] = source.samples[0];
    const zandrel::TErrorCapture report;
    ASSERT_TRUE(ReadStbFile(path, boring, StbImport::Merge));
    ASSERT_EQ(boring.samples.size(), 2u);
    QStringList rows;
    for (const zandrel::TErrorObject &row : zandrel::WarningList())
        rows << row.message;
    EXPECT_TRUE(rows.contains(QStringLiteral("試料「T002」（深度16.00～16.83）を室内試験に追加しました")))
        << rows.join(u'\n').toStdString();
    EXPECT_FALSE(rows.join(u'\n').contains(QStringLiteral("T001"))) << "the sample held is no sample added";
}

} // namespace
