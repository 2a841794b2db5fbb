// The permeability column: coefficients on a logarithmic axis between two whole exponents, measured on samples
// and in tests, estimated from d20.

#include "chart/grundoragraph.h"

#include "boringdata/insitutests.h"
#include "charttestsupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace graph_;
using namespace graph_::grundora_graph;
using grundora::test::BodyDrawingTest;
using grundora::test::sampleAt;
using zandrel::TDepth;

namespace {

// A permeability column 1000 wide over 1e-7 to 1e-3: 250 units a decade. The decimals a graph may carry do not
// apply to whole exponents.
TColumn permeabilityColumn(qint32 min = -7, qint32 max = -3)
{
    return grundora::test::oneGraphColumn(ColumnPermeability, 1000, min, max, 2);
}

zandrel::TPermeability permeabilityTest(const char *top, const char *bottom, double k)
{
    zandrel::TPermeability test;
    test.topDepth = TDepth(QString::fromLatin1(top));
    test.depth = TDepth(QString::fromLatin1(bottom));
    if (!zandrel::IsNoValueDouble(k))
        test.coefficient.SetDouble(k);
    return test;
}

struct Found
{
    QStringList circles;
    std::vector<double> below, above;
};

Found found(const QStringList &calls, const std::vector<TChartSeries> &series)
{
    Found result;
    for (const QString &call : calls) {
        if (call.startsWith(u"Circle("))
            result.circles << call.section(u',', 0, 1) + u')';
    }
    for (const TChartSeries &entry : series) {
        for (const TChartSeriesPoint &point : entry.below)
            result.below.push_back(point.value);
        for (const TChartSeriesPoint &point : entry.above)
            result.above.push_back(point.value);
    }
    return result;
}

// The sample at 2.00-2.50 m stands at y 2250 (1:100).
TEST_F(BodyDrawingTest, ASamplesCoefficientStandsAtItsExponentOrBecomesAnArrow)
{
    const struct
    {
        double k;
        QStringList circles;
        std::vector<double> below, above;
    } cases[] = {
        {1e-5, {"Circle(500, 2250)"}, {}, {}},    {1e-7, {"Circle(0, 2250)"}, {}, {}},
        {1e-3, {"Circle(1000, 2250)"}, {}, {}},   {1e-8, {}, {-8.0}, {}},
        {1e-2, {}, {}, {-2.0}},                   {0.0, {}, {}, {}},
        {-1e-5, {}, {}, {}},                      {zandrel::NoValueDouble, {}, {}, {}},
        {std::nan(""), {}, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.k);
        layOut(100, "5.00");
        TSoilPropertyData sample = sampleAt("2.00", "2.50");
        sample.permeability = c.k;
        chart.DrawPermeabilityColumn(permeabilityColumn(), {sample}, {});
        const Found drawn = found(flushedCalls(), chart.Series());
        EXPECT_EQ(drawn.circles, c.circles);
        EXPECT_EQ(drawn.below, c.below);
        EXPECT_EQ(drawn.above, c.above);
    }
}

// k = 0.00361 x d20^2.32, from a d20 of 0.001 mm on. A d20 of 0.05 gives 10^-5.4609, 384.8 units in.
TEST_F(BodyDrawingTest, TheEstimateFromD20IsPlottedFromAD20Of0001On)
{
    chart.permeability_estimate.show.value = true;
    chart.permeability_mesurement.show.value = false;
    const struct
    {
        double d20;
        QStringList circles;
        std::vector<double> below;
    } cases[] = {
        {0.0009, {}, {}},
        {0.001, {}, {-9.4025}},
        {0.05, {"Circle(384, 2250)"}, {}},
        {zandrel::NoValueDouble, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.d20);
        layOut(100, "5.00");
        TSoilPropertyData sample = sampleAt("2.00", "2.50");
        sample.d20 = c.d20;
        sample.permeability = 1e-5; // measured, hidden
        chart.DrawPermeabilityColumn(permeabilityColumn(), {sample}, {});
        const Found drawn = found(flushedCalls(), chart.Series());
        EXPECT_EQ(drawn.circles, c.circles);
        ASSERT_EQ(drawn.below.size(), c.below.size());
        if (!c.below.empty()) {
            EXPECT_NEAR(drawn.below.front(), c.below.front(), 1e-4);
        }
    }
}

// Tests stand at the middle of their depths, after the samples; one without a depth or a coefficient has no
// place.
TEST_F(BodyDrawingTest, PermeabilityTestsStandAtTheMiddleOfTheirDepthsAfterTheSamples)
{
    layOut(100, "5.00");
    TSoilPropertyData sample = sampleAt("1.00", "1.50");
    sample.permeability = 1e-4;
    const std::vector<zandrel::TPermeability> tests = {
        permeabilityTest("3.00", "4.00", 1e-5),           permeabilityTest("", "4.00", 1e-5),
        permeabilityTest("3.00", "", 1e-5),               permeabilityTest("4.00", "4.50", zandrel::NoValueDouble),
        permeabilityTest("4.50", "4.70", 1e-9),
    };
    chart.DrawPermeabilityColumn(permeabilityColumn(), {sample, sampleAt("", "")}, tests);
    const Found drawn = found(flushedCalls(), chart.Series());
    EXPECT_EQ(drawn.circles, QStringList({"Circle(750, 1250)", "Circle(500, 3500)"}));
    EXPECT_EQ(drawn.below, std::vector<double>{-9.0});
    ASSERT_EQ(chart.Series().size(), std::size_t(1));
    EXPECT_EQ(chart.Series().front().depth.value, 460000);
}

// Without a range every exponent but the bound itself lies beyond it.
TEST_F(BodyDrawingTest, APermeabilityGraphWithoutARangePlotsOnlyItsBoundAtTheLeftEdge)
{
    layOut(100, "5.00");
    TSoilPropertyData bound = sampleAt("2.00", "2.50");
    bound.permeability = 1e-5;
    TSoilPropertyData other = sampleAt("3.00", "3.50");
    other.permeability = 1e-4;
    chart.DrawPermeabilityColumn(permeabilityColumn(-5, -5), {bound, other}, {});
    const Found drawn = found(flushedCalls(), chart.Series());
    EXPECT_EQ(drawn.circles, QStringList({"Circle(0, 2250)"}));
    EXPECT_EQ(drawn.above, std::vector<double>{-4.0});
}

} // namespace
