/*
 * Checks what ExtractBoringGraphData takes from a boring for one chart drawing. The tests hand a
 * TBoring to extractInto and compare the ChartInputs it fills with the boring or with fixed
 * values. Layers, samples, water levels and permeability tests arrive as lists, penetration tests
 * become graph points, and layers and penetration tests set the chart's depth. Inputs may be used
 * again: their lists are replaced, while the heading's waterLevelNote stays.
 */
#include "document/boringgraphdata.h"

#include "chartinputs.h"
#include "document/boring.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

using grundora::test::ChartInputs;
using grundora::test::extractInto;

namespace {

zandrel::TDepth metres(const char *text)
{
    return zandrel::TDepth(QString::fromLatin1(text));
}

// An empty optional becomes NoValueInt, a total that was not stated. That is a different input
// from 0: an unstated penetration forms no N, while a penetration of 0 gives 1500.
zandrel::TSPT test(const char *top, const char *bottom, std::optional<qint32> blows,
                   std::optional<qint32> penetration)
{
    zandrel::TSPT record;
    record.topDepth = metres(top);
    record.depth = metres(bottom);
    record.totalBlows.value = blows.value_or(zandrel::NoValueInt);
    record.totalPenetration.value = penetration.value_or(zandrel::NoValueInt);
    return record;
}

} // namespace

TEST(ChartInputs, ABoringWithoutRecordsReachesOneMetre)
{
    ChartInputs inputs;
    extractInto(grundora::TBoring(), inputs);
    EXPECT_EQ(inputs.depth, metres("1.00"));
    EXPECT_TRUE(inputs.layers.empty() && inputs.points.empty() && inputs.samples.empty());
    EXPECT_TRUE(inputs.waterLevels.empty() && inputs.permeabilities.empty());
}

TEST(ChartInputs, PointsOfThePenetrationTests)
{
    constexpr qint32 most = std::numeric_limits<qint32>::max();
    // convertedN is blows × 300 / penetration: 50 blows in 100 mm give 50 × 300 / 100 = 150, and
    // 10 in 290 mm give 10.34, whose N is 10. A penetration of 0 cannot divide and gives 1500 for
    // 10 blows and for 0 blows alike. N stops at the ends of its range: 2147483647 × 300 fits the
    // double, but N stays at 2147483647, and the smallest total ends at -2147483647, one above the
    // type's minimum.
    const struct
    {
        const char *name;
        zandrel::TSPT record;
        double convertedN; // 0: none formed
        qint32 N;
    } cases[] = {
        {"fifty_in_100_mm", test("13.00", "13.30", 50, 100), 150.0, 150},
        {"seven_in_300_mm", test("1.00", "1.30", 7, 300), 7.0, 7},
        {"ten_without_penetration", test("2.00", "2.30", 10, 0), 1500.0, 1500},
        {"ten_in_290_mm", test("3.00", "3.29", 10, 290), 10.344827586206897, 10},
        {"no_data", test("4.00", "4.00", 0, 0), 1500.0, 1500},
        {"largest_total", test("5.00", "5.30", most, 1), most * 300.0, most},
        {"smallest_total", test("6.00", "6.30", std::numeric_limits<qint32>::min(), 1),
         std::numeric_limits<qint32>::min() * 300.0, -most},
        // Empty totals reach the graph as they are (a refusal, or a test without data).
        {"blows_empty", test("7.00", "7.30", {}, 300), 0, 0},
        {"penetration_empty", test("8.00", "8.30", 99, {}), 0, 0},
        {"both_totals_empty", test("9.00", "9.30", {}, {}), 0, 0},
        {"top_empty", test("", "10.30", 10, 300), 10.0, 10},
        {"bottom_empty", test("11.00", "", 10, 300), 10.0, 10},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        grundora::TBoring boring;
        boring.log.data.spts.push_back(c.record);
        ChartInputs inputs;
        extractInto(boring, inputs);
        // Guards the front() below; a failure here leaves the whole test, so the rows after it do
        // not run.
        ASSERT_EQ(inputs.points.size(), 1u);
        const TSPTGraphPoint &point = inputs.points.front();
        // The totals pass through unchanged, so NoValueInt arrives as itself in the rows that form
        // no N.
        EXPECT_EQ(point.blows, c.record.totalBlows.value);
        EXPECT_EQ(point.penetration, c.record.totalPenetration.value);
        EXPECT_DOUBLE_EQ(point.convertedN, c.convertedN);
        EXPECT_EQ(point.N, c.N);
        // The point lies midway between top and bottom: 13.00 and 13.30 give 13.15.
        EXPECT_EQ(point.depth, zandrel::TDepth(c.record.topDepth, c.record.depth)) << "empty when a depth is";
        EXPECT_TRUE(point.label.isEmpty());
        EXPECT_FALSE(point.flag);
    }
}

TEST(ChartInputs, TheDeepestLayerOrTestBottomIsReached)
{
    grundora::TBoring boring;
    // A reference into the boring, so the record pushed after the first extraction is seen by the
    // second.
    TBoringLogData &records = boring.log.data;
    records.rockSoils.resize(3);
    records.rockSoils[0].depth = metres("5.00");
    records.rockSoils[1].depth = metres("12.35");
    // records.rockSoils[2] has no depth
    records.spts = {test("1.00", "1.30", 5, 300), test("13.00", "13.30", 50, 100)};
    // The sample, water level and permeability test end at 20.50, 30.00 and 41.00, all deeper than
    // the last penetration test at 13.30, so counting one of them would change the depth found.
    TSoilPropertyData deepSample;
    deepSample.st_depth = metres("20.00");
    deepSample.ed_depth = metres("20.50");
    boring.samples.push_back(deepSample);
    TPoreWaterLevel deepWater;
    deepWater.waterLevel = metres("30.00");
    records.poreWaterLevels.push_back(deepWater);
    zandrel::TPermeability deepPermeability;
    deepPermeability.topDepth = metres("40.00");
    deepPermeability.depth = metres("41.00");
    records.permeabilities.push_back(deepPermeability);

    ChartInputs inputs;
    extractInto(boring, inputs);
    EXPECT_EQ(inputs.depth, metres("13.30")) << "samples, water levels and permeability tests do not count";
    ASSERT_EQ(inputs.points.size(), 2u);
    EXPECT_EQ(inputs.points[1].depth, metres("13.15"));
    EXPECT_EQ(inputs.layers.size(), 3u);
    EXPECT_EQ(inputs.samples.size(), 1u);
    EXPECT_EQ(inputs.waterLevels.size(), 1u);
    EXPECT_EQ(inputs.permeabilities.size(), 1u);

    // A test without data or a top still takes the chart down to its bottom.
    records.spts.push_back(test("", "15.45", {}, {}));
    // The inputs still hold the first result: 3 points, not 2 + 3 = 5, show that the list is
    // replaced and not appended to.
    extractInto(boring, inputs);
    EXPECT_EQ(inputs.depth, metres("15.45"));
    EXPECT_EQ(inputs.points.size(), 3u);
}

// The chart draws a layer whose file states no codes by its name, and a metamorphic code of the older table as
// the name mends it; the boring keeps the codes as the file states them.
TEST(ChartInputs, LayersAreDrawnByTheirNamesWhereTheirCodesDoNotSay)
{
    grundora::TBoring boring;
    std::vector<zandrel::TRockSoil> &layers = boring.log.data.rockSoils;
    layers.resize(4);
    layers[3].name = QStringLiteral("緑色片岩");
    // The name leads to 312050000, so the drawn layer must differ from the boring's own. Mending
    // the code in place, not in the copy, would alter the user's data.
    layers[3].GetRockClassSet(0).At(0).mrock = zandrel::TSInt(312070000, 0);
    layers[0].name = QStringLiteral("砂");
    // Called for its effect: it adds a class set whose codes are empty, which the at(0) checks on
    // this layer need.
    layers[0].GetRockClassSet(0);
    layers[1].name = QStringLiteral("砂");
    // Same name as layer 0 but with a stated code, which wins over the name and comes through
    // unchanged.
    layers[1].GetRockClassSet(0).At(0).rock = zandrel::TSInt(532120000, 0);
    // no name: nothing to draw it by

    ChartInputs inputs;
    extractInto(boring, inputs);
    ASSERT_EQ(inputs.layers.size(), 4u);
    EXPECT_EQ(inputs.layers[3].rockClassSets.at(0).At(0).mrock.value, 312050000);
    EXPECT_EQ(layers[3].rockClassSets.at(0).At(0).mrock.value, 312070000);
    const int drawn = inputs.layers[0].rockClassSets.at(0).At(0).rock.value;
    // The code chosen for the name is not pinned; any value passes except NoValueInt and
    // 999999999.
    EXPECT_FALSE(drawn == zandrel::NoValueInt || drawn == 999999999) << drawn;
    EXPECT_EQ(inputs.layers[1].rockClassSets.at(0).At(0).rock.value, 532120000);
    EXPECT_TRUE(inputs.layers[2].rockClassSets.empty());
    EXPECT_TRUE(layers[0].rockClassSets.at(0).At(0).rock.IsEmpty()) << "the boring keeps its empty codes";
}

TEST(ChartInputs, HeadingComesFromTheHeaderAndAnEmptyDatumStaysEmpty)
{
    grundora::TBoring boring;
    TBoringLogInfo &header = boring.log.info;
    header.surveyName = QStringLiteral("調査");
    header.surveyStart = QStringLiteral("2020-04-01");
    header.surveyEnd = QStringLiteral("2020-05-31");
    header.boringName = QStringLiteral("No.1");
    header.groundElevation.SetDouble(10.2);
    header.height.SetDouble(11.7);
    header.tpCorrection.SetDouble(1.5);
    ChartInputs inputs;
    inputs.header.waterLevelNote = QStringLiteral("kept");
    // New inputs start with this datum and the boring's header sets none, so the empty text
    // expected below can only come from the extraction overwriting it.
    ASSERT_EQ(inputs.header.heightDatum, "T.P.");
    extractInto(boring, inputs);
    const TSoilPropertyHeader &heading = inputs.header;
    EXPECT_EQ(heading.surveyName, "調査");
    EXPECT_EQ(heading.surveyStart, "2020-04-01");
    EXPECT_EQ(heading.surveyEnd, "2020-05-31");
    EXPECT_EQ(heading.boringName, "No.1");
    EXPECT_EQ(heading.groundElevation, header.groundElevation);
    EXPECT_EQ(heading.height, header.height);
    EXPECT_EQ(heading.tpCorrection, header.tpCorrection);
    EXPECT_EQ(heading.heightDatum, QString());
    EXPECT_EQ(heading.waterLevelNote, "kept") << "the other members are not touched";
}

TEST(ChartInputs, ASecondExtractionReplacesTheFirst)
{
    grundora::TBoring boring;
    boring.log.data.rockSoils.resize(2);
    boring.log.data.spts = {test("1.00", "1.30", 5, 300)};
    boring.log.data.poreWaterLevels.resize(1);
    boring.log.data.permeabilities.resize(1);
    boring.samples.resize(1);
    ChartInputs inputs;
    // These two lists are filled by hand, not from the boring; the extraction has to empty them,
    // or a chart would keep the stresses of the boring drawn before.
    inputs.stress1.resize(3);
    inputs.stress2.resize(2);
    extractInto(boring, inputs);
    extractInto(boring, inputs);
    EXPECT_EQ(inputs.layers.size(), 2u);
    EXPECT_EQ(inputs.points.size(), 1u);
    EXPECT_EQ(inputs.samples.size(), 1u);
    EXPECT_EQ(inputs.waterLevels.size(), 1u);
    EXPECT_EQ(inputs.permeabilities.size(), 1u);
    EXPECT_TRUE(inputs.stress1.empty() && inputs.stress2.empty());
}
