// A survey saved and opened again gives back every digit of its measured values: the elevation, the height and
// its correction of a boring, and its samples' depths.

#include "document/grundorasettingdata.h"

#include "document/boring.h"
#include "foundation/values/depth.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Values two decimals would round or cut, above and below the datum, and the usual ones.
const char *const kSurveyHeights[] = {"12.345", "-1.005", "0.12345", "1234.56789", "-0.001", "4", "10.5"};

TEST(SurveyHeights, ASavedSurveyGivesBackEveryDigitOfItsHeightsAndSampleDepths)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("heights.gdx"));
    TGrundoraSettingData saved;
    for (const char *held : kSurveyHeights) {
        const QString text = QString::fromLatin1(held);
        grundora::TBoring &boring = *saved.AddBoring();
        boring.log.info.boringName = text;
        boring.log.info.groundElevation.SetText(text);
        boring.log.info.height.SetText(text);
        boring.log.info.tpCorrection.SetText(text);
        boring.log.info.tpCorrection.value = -boring.log.info.tpCorrection.value;
        TSoilPropertyData &sample = boring.samples.emplace_back();
        sample.st_depth = zandrel::TDepth(text.startsWith(u'-') ? text.mid(1) : text);
        sample.ed_depth = zandrel::TDepth(QStringLiteral("1234.56789"));
    }
    ASSERT_TRUE(saved.SaveToFile(path));

    TGrundoraSettingData opened;
    ASSERT_TRUE(opened.LoadFromFile(path));
    ASSERT_EQ(opened.data.borings.size(), saved.data.borings.size());
    for (std::size_t i = 0; i < saved.data.borings.size(); ++i) {
        const grundora::TBoring &before = *saved.data.borings[i];
        const grundora::TBoring &after = *opened.data.borings[i];
        SCOPED_TRACE(before.log.info.boringName.toStdString());
        EXPECT_EQ(after.log.info.groundElevation.value, before.log.info.groundElevation.value);
        EXPECT_EQ(after.log.info.height.value, before.log.info.height.value);
        EXPECT_EQ(after.log.info.tpCorrection.value, before.log.info.tpCorrection.value);
        ASSERT_EQ(after.samples.size(), 1u);
        EXPECT_EQ(after.samples[0].st_depth.value, before.samples[0].st_depth.value);
        EXPECT_EQ(after.samples[0].ed_depth.value, before.samples[0].ed_depth.value);
    }
}

} // namespace
