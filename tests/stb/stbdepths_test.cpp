// Sample depths in the soil test result files of both versions: every digit held goes out, as in the exchange
// files, and reads back as held; the export editor's rows and the import report show them the same way.

#include "stb/stbio.h"
#include "stb/stbsheetrows.h"
#include "stb/stbtestinfo.h"

#include "boringdata/soilpropertydata.h"
#include "document/boring.h"
#include "foundation/values/depth.h"
#include "stbtestsupport.h"

#include <gtest/gtest.h>

namespace {

using namespace grundora::test;

// Two decimals would round or cut the first five; the last two are the usual texts, written as before.
const struct
{
    const char *held;
    const char *written;
} kSampleDepths[] = {
    {"3.999", "3.999"},   {"1.555", "1.555"}, {"0.0001", "0.0001"}, {"1.149", "1.149"},
    {"12.34567", "12.34567"}, {"4", "4.00"},  {"4.5", "4.50"},
};

TEST(StbDepths, BothVersionsWriteTheSampleDepthsAsHeld)
{
    for (const int version : {300, 400}) {
        for (const auto &depth : kSampleDepths) {
            SCOPED_TRACE(std::to_string(version) + " " + depth.held);
            grundora::TBoring boring;
            TSoilPropertyData &sample = boring.samples.emplace_back();
            sample.sample_name = QStringLiteral("T-1");
            sample.st_depth = zandrel::TDepth(QString::fromLatin1(depth.held));
            sample.ed_depth = zandrel::TDepth(QStringLiteral("13"));
            const QString written = QString::fromLatin1(depth.written);
            EXPECT_TRUE(writtenTestInfo(boring, version).contains(QStringLiteral(" 上端深度=") + written
                                                                  + QStringLiteral(" 下端深度=13.00 ")))
                << writtenTestInfo(boring, version).toStdString();

            QByteArray bytes;
            ASSERT_TRUE(WriteStbBytes(bytes, boring, version));
            grundora::TBoring back;
            ASSERT_TRUE(ReadStbBytes(bytes, back, StbImport::AsNew));
            ASSERT_EQ(back.samples.size(), 1u);
            EXPECT_EQ(back.samples[0].st_depth.value, sample.st_depth.value);
            EXPECT_EQ(back.samples[0].ed_depth.value, sample.ed_depth.value);
        }
    }
}

// The export editor's depth rows and the import report's sample name show each depth as the main window's depth
// cells do: the texts the files carry, never rounded or cut to two decimals.
TEST(StbDepths, TheEditorRowsAndTheReportShowTheDepthsAsHeld)
{
    for (const auto &depth : kSampleDepths) {
        SCOPED_TRACE(depth.held);
        TSoilPropertyData sample;
        sample.sample_name = QStringLiteral("T-1");
        sample.st_depth = zandrel::TDepth(QString::fromLatin1(depth.held));
        sample.ed_depth = zandrel::TDepth(QStringLiteral("13.005"));
        const QString written = QString::fromLatin1(depth.written);
        EXPECT_EQ(StbSampleText(sample, 2), written);
        EXPECT_EQ(StbSampleText(sample, 3), QStringLiteral("13.005"));
        EXPECT_EQ(StbSampleText(sample.sample_name, sample.st_depth, sample.ed_depth),
                  QStringLiteral("試料「T-1」（深度%1～13.005）").arg(written));
    }
    EXPECT_EQ(StbSampleText(TSoilPropertyData(), 2), QString()) << "an empty depth shows nothing";
}

} // namespace
