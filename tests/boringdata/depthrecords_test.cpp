/*
 * Checks the starting values, sort order and copying of the records that describe a borehole.
 * Depth records compare by their bottom depth, dated records by the text of the date, and Lugeon
 * steps by test number. The lists are sorted with std::stable_sort, so records that compare equal
 * keep the order in which they were entered. Records that contain lists must own them, which is
 * tested by changing a copy and looking at the source.
 */
#include "boringdata/drillingprocess.h"
#include "boringdata/drillingrecords.h"
#include "boringdata/groundwaterflow.h"
#include "boringdata/insitutests.h"
#include "boringdata/lugeon.h"
#include "boringdata/porewaterlevel.h"
#include "boringdata/rocksoil.h"
#include "boringdata/simplerecords.h"
#include "boringdata/spt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <type_traits>
#include <vector>

namespace {

using zandrel::TDepth;

// The pattern does not fit a positive int; as an int it is -2147483640.
constexpr int kEmpty = int(0x80000008);

// Record lists grow as whole vectors: a record without a non-throwing move (a destructor declared in a derived
// record, say) would be copied, texts and lists included, each time its vector grows.
static_assert(std::is_nothrow_move_constructible_v<zandrel::TRockSoil>);
static_assert(std::is_nothrow_move_constructible_v<zandrel::TSPT>);
static_assert(std::is_nothrow_move_constructible_v<zandrel::TSampling>);
static_assert(std::is_nothrow_move_constructible_v<TPoreWaterLevel>);
static_assert(std::is_nothrow_move_constructible_v<TDrillingProcess>);

// Depths in metres; nullopt is an empty depth.
TDepth depthAt(std::optional<double> metres)
{
    // One metre is 100000 units. The cast cuts toward zero, so half a unit is added away from zero
    // first: -0.5 m gives -50000.5 and then -50000, whereas adding +0.5 would give -49999.
    return metres ? TDepth(int(*metres * 100000 + (*metres < 0 ? -0.5 : 0.5))) : TDepth();
}

TEST(DepthRecords, NewRecordsHoldTheirInitialValues)
{
    const zandrel::TSPT spt;
    EXPECT_TRUE(spt.depth.IsEmpty());
    EXPECT_TRUE(spt.topDepth.IsEmpty());
    // The single intervals start empty but the totals below start at 0, so an untouched total
    // cannot be recognised with IsEmpty.
    for (const zandrel::TSInt *interval : {&spt.blows1, &spt.penetration1, &spt.blows2, &spt.penetration2,
                                           &spt.blows3, &spt.penetration3}) {
        EXPECT_TRUE(interval->IsEmpty());
        EXPECT_EQ(interval->owner, 99);
    }
    EXPECT_EQ(spt.totalBlows.value, 0);
    EXPECT_EQ(spt.totalBlows.owner, 99);
    EXPECT_EQ(spt.totalPenetration.value, 0);
    EXPECT_EQ(spt.totalPenetration.owner, 99);
    EXPECT_TRUE(spt.remark.isEmpty());

    // The decimals of the fixed-point fields decide how the exchange texts round.
    const zandrel::TLugeon lugeon;
    EXPECT_EQ(lugeon.pressureControlCode, -1);
    EXPECT_EQ(lugeon.pressureMaxScale, kEmpty);
    EXPECT_EQ(lugeon.pressureStart.decimals, 3);
    EXPECT_EQ(lugeon.injectionStart.decimals, 2);
    EXPECT_EQ(lugeon.headLossPipe.decimals, 2);
    EXPECT_EQ(lugeon.headLossPipe.exponentWidth, 2);
    EXPECT_TRUE(lugeon.headLossPipe.IsEmpty());
    const TLugeonDetailData step;
    EXPECT_EQ(step.testNumber, 0);
    EXPECT_EQ(step.pressure.decimals, 3);
    EXPECT_EQ(step.injection.decimals, 2);
    EXPECT_EQ(zandrel::TPoreLoading().initialPressure.decimals, 3);
    EXPECT_EQ(zandrel::TPoreLoading().deformationModulus.decimals, 8);
    EXPECT_EQ(zandrel::TWaterSupply().pressure.decimals, 4);
    EXPECT_EQ(zandrel::TCoreMass().mass.decimals, 1);
    EXPECT_EQ(zandrel::TGroundwaterFlow().electrolyteConcentration.decimals, 1);

    const TPoreWaterLevel level;
    EXPECT_TRUE(level.draw);
    EXPECT_EQ(level.drillingStateCode, -1);
    EXPECT_TRUE(level.waterLevel.IsEmpty());
    EXPECT_EQ(zandrel::TDepthIntObject().value, 0);
    EXPECT_EQ(zandrel::TSampling().methodCode, -1);
    EXPECT_EQ(zandrel::TDrillingCoreInfo().recoveryRate.owner, 99);
}

TEST(DepthRecords, EmptyDepthsSortFirstAndKeepTheirOrder)
{
    std::vector<zandrel::TDepthTextObject> records;
    const std::pair<std::optional<double>, const char *> rows[] = {
        {5.0, "five"}, {std::nullopt, "first empty"}, {2.0, "two"}, {std::nullopt, "second empty"}};
    // The two empty depths are entered apart from each other, with different texts, so that a
    // change in their relative order can be seen.
    for (const auto &[metres, text] : rows) {
        zandrel::TDepthTextObject record;
        record.depth = depthAt(metres);
        record.text = QString::fromUtf8(text);
        records.push_back(record);
    }
    std::stable_sort(records.begin(), records.end());
    QStringList order;
    for (const auto &record : records)
        order << record.text;
    EXPECT_EQ(order, (QStringList{"first empty", "second empty", "two", "five"}));

    // Two empty depths must be equivalent in both directions. If each counted as less than the
    // other, the comparison would not be a strict weak ordering, which std::stable_sort requires.
    EXPECT_FALSE(records[0] < records[1]);
    EXPECT_FALSE(records[1] < records[0]);
    EXPECT_TRUE(records[1] < records[2]);
    EXPECT_FALSE(records[2] < records[1]);
}

TEST(DepthRecords, RangeRecordsSortByBottomDepthOnly)
{
    struct Range
    {
        double top;
        double bottom;
        const char *text;
    };
    // "0-3" starts above "1-2" but ends deeper, so sorting by the top would swap them. "0-3" and
    // "2.5-3" tie at 3.0 and keep their input order, although their tops differ. A negative depth
    // sorts before the positive ones.
    const Range rows[] = {{0.0, 3.0, "0-3"}, {1.0, 2.0, "1-2"}, {2.5, 3.0, "2.5-3"}, {-1.0, -0.5, "above"}};
    std::vector<zandrel::TRangeDepthTextObject> notes;
    std::vector<zandrel::TSPT> tests;
    for (const Range &row : rows) {
        zandrel::TRangeDepthTextObject note;
        note.topDepth = depthAt(row.top);
        note.depth = depthAt(row.bottom);
        note.text = QString::fromUtf8(row.text);
        notes.push_back(note);
        zandrel::TSPT test;
        // The same depths go into a second record type, so both are held to one order.
        test.topDepth = note.topDepth;
        test.depth = note.depth;
        test.remark = note.text;
        tests.push_back(test);
    }
    std::stable_sort(notes.begin(), notes.end());
    std::stable_sort(tests.begin(), tests.end());
    const QStringList expected{"above", "1-2", "0-3", "2.5-3"};
    QStringList noteOrder;
    QStringList testOrder;
    for (size_t i = 0; i < notes.size(); ++i) {
        noteOrder << notes[i].text;
        testOrder << tests[i].remark;
    }
    EXPECT_EQ(noteOrder, expected);
    EXPECT_EQ(testOrder, expected);
}

TEST(DepthRecords, DatedRecordsSortByTheirDateText)
{
    std::vector<TPoreWaterLevel> levels(3);
    // The middle element keeps its empty date, and an empty text sorts before any other.
    levels[0].date = QStringLiteral("2020/01/05");
    levels[2].date = QStringLiteral("2019/12/31");
    std::stable_sort(levels.begin(), levels.end());
    EXPECT_EQ(levels[0].date, QString());
    EXPECT_EQ(levels[1].date, QStringLiteral("2019/12/31"));
    EXPECT_EQ(levels[2].date, QStringLiteral("2020/01/05"));

    // Code units decide, and a prefix comes first: no date parsing takes place.
    struct Case
    {
        const char *left;
        const char *right;
        bool less;
    };
    // "2020/1/5" is not less than "2020/01/05" because '1' follows '0' at the first difference, so
    // dates sort by time only when they are written with the same padding and separators. "Z"
    // (0x5A) comes before "a" (0x61), so letter case counts.
    const Case cases[] = {{"2019-12", "2019-12-01", true}, {"2019-12-01", "2019-12", false},
                          {"2020-01-05", "2020-01-05", false}, {"2020/1/5", "2020/01/05", false},
                          {"Z", "a", true}, {"", "", false}};
    for (const Case &c : cases) {
        // A second dated record type is used here, so the rule is checked for both.
        TDrillingProcess left;
        TDrillingProcess right;
        left.date = QString::fromUtf8(c.left);
        right.date = QString::fromUtf8(c.right);
        EXPECT_EQ(left < right, c.less) << c.left << " < " << c.right;
    }
}

TEST(DepthRecords, LugeonStepsSortByTestNumber)
{
    std::vector<TLugeonDetailData> steps(4);
    // The negative number takes its numeric place at the front and gets no special treatment.
    const int numbers[] = {3, 1, 2, -4};
    for (size_t i = 0; i < steps.size(); ++i)
        steps[i].testNumber = numbers[i];
    std::stable_sort(steps.begin(), steps.end());
    EXPECT_EQ(steps[0].testNumber, -4);
    EXPECT_EQ(steps[1].testNumber, 1);
    EXPECT_EQ(steps[2].testNumber, 2);
    EXPECT_EQ(steps[3].testNumber, 3);
}

TEST(DepthRecords, CopiesOwnTheirLists)
{
    zandrel::TSampling sampling;
    sampling.testNames = QStringList{QStringLiteral("粒度")};
    zandrel::TSampling samplingCopy = sampling;
    // Both an added name and a changed one are tried: the first would show a shared list, the
    // second shared elements.
    samplingCopy.testNames.append(QStringLiteral("含水比"));
    samplingCopy.testNames[0] = QStringLiteral("changed");
    EXPECT_EQ(sampling.testNames, QStringList{QStringLiteral("粒度")});

    TDrillingProcess process;
    process.casings.resize(1);
    process.casings[0].depth = depthAt(3.0);
    TDrillingProcess processCopy;
    // This goes through assignment to an existing record, while the other copies in this test use
    // the copy constructor.
    processCopy = process;
    processCopy.casings[0].depth = depthAt(9.0);
    processCopy.casings.emplace_back();
    ASSERT_EQ(process.casings.size(), 1u);
    EXPECT_EQ(process.casings[0].depth.value, 300000);

    // The value is changed before the list is cleared, so that sharing would show either in the
    // number or in the size.
    zandrel::TCoreLengthInfo core;
    core.coreLengths.resize(2);
    core.coreLengths[0].value = 12;
    zandrel::TCoreLengthInfo coreCopy = core;
    coreCopy.coreLengths[0].value = 99;
    coreCopy.coreLengths.clear();
    ASSERT_EQ(core.coreLengths.size(), 2u);
    EXPECT_EQ(core.coreLengths[0].value, 12);

    zandrel::TRockSoil layer;
    // A new rock class set already contains one entry, so At(0) is valid right away and the source
    // count checked at the end is 1.
    layer.AddRockClassSet().At(0).rock.value = 531111000;
    zandrel::TRockSoil layerCopy = layer;
    // The sets are nested lists, so the copy has to reach down to the entries. Copying only the
    // outer list would let this write change the source layer.
    layerCopy.GetRockClassSet(0).At(0).rock.value = 1;
    layerCopy.GetRockClassSet(0).AddDefault();
    EXPECT_EQ(layer.GetRockClassSet(0).At(0).rock.value, 531111000);
    EXPECT_EQ(layer.GetRockClassSet(0).Count(), 1);
}

} // namespace
