// Depths as every version and form of the exchange files writes them: every digit held, the same text in each, and
// the same depth read back; a layer just above another keeps its thickness.

#include "boringdata/boringlog.h"
#include "boringdata/boringversion.h"
#include "foundation/errors/errorlist.h"
#include "foundation/values/depth.h"
#include "foundation/xml/xmldata.h"
#include "bedtestsupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace grundora::test;

struct HeldDepth
{
    const char *held;
    const char *written;    // in every version and form
    const char *written110; // where 1.10's usual text has one decimal (the loading test)
};

// Depths a boring holds that two decimals would change (rounded, cut or both), and the usual ones, which stay as
// they were written before.
const HeldDepth kHeldDepths[] = {
    {"3.999", "3.999", "3.999"},          {"1.555", "1.555", "1.555"}, {"0.0001", "0.0001", "0.0001"},
    {"1.149", "1.149", "1.149"},          {"12.34567", "12.34567", "12.34567"},
    {"4", "4.00", "4.0"},                 {"4.5", "4.50", "4.5"},
};

const int kVersions[] = {110, 200, 201, 210, 300, 400};

// The written texts of the depths, sorted as the writers sort records by depth, or in held order.
QStringList writtenTexts(bool oneDecimal110, bool sorted = true)
{
    std::vector<std::pair<std::int32_t, QString>> depths;
    for (const HeldDepth &depth : kHeldDepths)
        depths.emplace_back(zandrel::TDepth(QString::fromLatin1(depth.held)).value,
                            QString::fromLatin1(oneDecimal110 ? depth.written110 : depth.written));
    if (sorted)
        std::sort(depths.begin(), depths.end());
    QStringList texts;
    for (const auto &depth : depths)
        texts << depth.second;
    return texts;
}

// A boring with a layer, a penetration test, a water level and a loading test at each depth, its total length the
// deepest of them.
TBoringLog boringAtEveryDepth()
{
    TBoringLog log;
    int n = 0;
    for (const HeldDepth &held : kHeldDepths) {
        const zandrel::TDepth depth(QString::fromLatin1(held.held));
        zandrel::TRockSoil &layer = log.data.rockSoils.emplace_back();
        layer.depth = depth;
        layer.name = QStringLiteral("砂%1").arg(++n);
        zandrel::TSPT &test = log.data.spts.emplace_back();
        test.topDepth = depth;
        test.CompleteEnd();
        TPoreWaterLevel &level = log.data.poreWaterLevels.emplace_back();
        level.waterLevel = depth;
        zandrel::TPoreLoading &loading = log.data.poreLoadings.emplace_back();
        loading.depth = depth;
        loading.methodCode = 99;
        loading.method = QStringLiteral("試験");
    }
    log.info.totalLength = zandrel::TDepth(QStringLiteral("12.34567"));
    return log;
}

struct DepthElement
{
    QString name;
    bool oneDecimal110;
    bool sorted = true; // water levels go in the order of their dates
};

std::vector<DepthElement> depthElements(int version)
{
    return {
        {layerElementName(version) + (version == 110 ? QStringLiteral("_深度") : QStringLiteral("_下端深度")), false},
        {QStringLiteral("標準貫入試験_開始深度"), false},
        {QStringLiteral("孔内水位_孔内水位"), false, false},
        {(version == 400 ? QStringLiteral("孔内載荷試験") : QStringLiteral("孔内水平載荷試験")) + QStringLiteral("_試験深度"),
         true},
    };
}

// The depths (3.999 above 4.00, 1.555, 0.0001, 1.149, 12.34567, 4, 4.5) go out in every version, standard and our
// own form (the container's), as they are held, and read back as held: no report row names one, and the layer
// ending at 3.999 m is not lost against the one at 4.00 m.
TEST(DepthWriting, EveryVersionAndFormWritesTheDepthsAsHeld)
{
    for (const int version : kVersions) {
        for (const bool extended : {false, true}) {
            SCOPED_TRACE(std::to_string(version) + (extended ? " extended" : " standard"));
            TBoringLog log = boringAtEveryDepth();
            const zandrel::TBoringVersion target(version);
            zandrel::TXmlData written;
            zandrel::TErrorScope scope;
            writeDocument(log, target, extended, written);
            for (const DepthElement &element : depthElements(version)) {
                SCOPED_TRACE(element.name.toStdString());
                EXPECT_EQ(elementTexts(written, element.name),
                          writtenTexts(element.oneDecimal110 && version == 110 && !extended, element.sorted));
            }
            const QString totalLength = version == 400 ? QStringLiteral("総削孔長") : QStringLiteral("総掘進長");
            EXPECT_EQ(elementTexts(written, totalLength), QStringList{"12.34567"});
            for (const auto *list : {&scope.lists().errors, &scope.lists().warnings}) {
                for (const zandrel::TErrorObject &entry : *list)
                    EXPECT_TRUE(entry.depth.isEmpty()) << entry.message.toStdString() << " " << entry.depth.toStdString();
            }

            TBoringLog back;
            ASSERT_TRUE(readDocumentText(writtenText(log, target, extended), back, extended));
            ASSERT_EQ(back.data.rockSoils.size(), std::size(kHeldDepths));
            ASSERT_EQ(back.data.spts.size(), std::size(kHeldDepths));
            ASSERT_EQ(back.data.poreWaterLevels.size(), std::size(kHeldDepths));
            ASSERT_EQ(back.data.poreLoadings.size(), std::size(kHeldDepths));
            for (std::size_t i = 0; i < std::size(kHeldDepths); ++i) {
                EXPECT_EQ(back.data.rockSoils[i].depth.value, log.data.rockSoils[i].depth.value) << i;
                EXPECT_EQ(back.data.spts[i].topDepth.value, log.data.spts[i].topDepth.value) << i;
                EXPECT_EQ(back.data.poreWaterLevels[i].waterLevel.value, log.data.poreWaterLevels[i].waterLevel.value)
                    << i;
                EXPECT_EQ(back.data.poreLoadings[i].depth.value, log.data.poreLoadings[i].depth.value) << i;
            }
            EXPECT_EQ(back.info.totalLength.value, 1234567);
        }
    }
}

} // namespace
