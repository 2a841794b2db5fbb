/*
 * Checks the container that holds one boring log: its start values, its sorting and its copying.
 * Sort is tested by kind of list: depth-keyed lists go by depth, water levels and drilling
 * progress by date text, and lists without a key stay as they were filled; equal keys keep their
 * order too. listSizes gives the sizes of the lists as one vector, so whole logs can be compared
 * at once. The copy tests start from filledLog, change the copy at several nesting levels and then
 * look at the source, with storedText standing in for the additional XML nodes.
 */
#include "boringdata/additionaldatamanager.h"
#include "boringdata/boringlog.h"
#include "foundation/xml/xmldata.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using zandrel::TDepth;

TDepth metres(const char *text)
{
    return TDepth(QString::fromUtf8(text));
}

// The sizes of all fifty-one lists, in slot order.
std::vector<size_t> listSizes(const TBoringLogData &d)
{
    // A list missing here would go unnoticed by the size comparisons below, so a new one needs its
    // entry at its slot. freeInfos has a signed size, and braces refuse the narrowing without the
    // cast.
    return {d.rockSoils.size(), d.colorTones.size(), d.observations.size(), d.observationLines.size(),
            d.spts.size(), d.sptDetails.size(), d.lugeons.size(), d.lugeonDetails.size(),
            d.densityConsistencies.size(), d.hardnessTable.size(), d.coreShapeTable.size(), d.crackTable.size(),
            d.weatheringTable.size(), d.alterationTable.size(), d.fractureDegreeTables.size(),
            d.rockGradeTables.size(), d.hardnesses.size(), d.coreShapes.size(), d.cracks.size(),
            d.weatherings.size(), d.alterations.size(), d.fractureDegrees.size(), d.rockGrades.size(),
            d.poreLoadings.size(), d.permeabilities.size(), d.pWaves.size(), d.sWaves.size(), d.siteTests.size(),
            d.samplings.size(), d.engineeringClasses.size(), d.geologicalAges.size(), d.stratumNames.size(),
            d.poreWaterLevels.size(), d.drillingProcesses.size(), d.poreSizeProtections.size(),
            d.drillingCoreInfos.size(), d.tubeBits.size(), d.pressingConditions.size(), d.rotations.size(),
            d.waterSupplies.size(), d.faultFractureClasses.size(), d.coreLengthInfos.size(), d.coreMasses.size(),
            d.protectionTubes.size(), d.measuringEquipments.size(), d.groundwaterFlows.size(),
            d.groundwaterFlowDetails.size(), d.groundwaterFlowResults.size(), d.remarks.size(),
            size_t(d.freeInfos.size()), d.soilTestResults.size()};
}

TEST(BoringLog, NewLogHasUnsetVersionDefaultHeaderAndFiftyOneEmptyLists)
{
    const TBoringLog log;
    EXPECT_EQ(log.version.version, 0);
    // A new log has no version code: agency is -1 and GetCode answers -1, even though version
    // itself is 0.
    EXPECT_EQ(log.version.agency, -1);
    EXPECT_EQ(log.version.GetCode(), -1);
    EXPECT_EQ(log.info.publicFlag, 1);
    // One coordinate entry exists from the start; filledLog relies on it when it calls front().
    EXPECT_EQ(log.info.coordinates.size(), 1u);
    const std::vector<size_t> sizes = listSizes(log.data);
    EXPECT_EQ(sizes.size(), 51u);
    // Parentheses are needed: braces would make a vector of the two values 51 and 0.
    EXPECT_EQ(sizes, std::vector<size_t>(51, 0));
    EXPECT_TRUE(log.additionalData.nodes.children.empty());
    EXPECT_TRUE(log.coreDataFile.isEmpty());
}

TEST(BoringLogData, SortOnEmptyListsChangesNothing)
{
    TBoringLogData data;
    data.Sort();
    EXPECT_EQ(listSizes(data), std::vector<size_t>(51, 0));
}

// Fills a depth-keyed list with depths 5.0, empty, 2.0 and expects empty, 2.0, 5.0 after Sort; a range record's
// top depth is set against the order of its bottom depth, so that sorting by the wrong depth shows.
template <typename Record>
void expectSortedByDepth(std::vector<Record> TBoringLogData::*list, const char *name)
{
    // One template serves many lists, so the name in the trace tells which one failed.
    SCOPED_TRACE(name);
    Record deep;
    deep.depth = metres("5.0");
    // Left as constructed: its depth is empty, and an empty depth sorts before any set one.
    Record none;
    Record shallow;
    shallow.depth = metres("2.0");
    // Decided at compile time, because records outside the range base class need not have a
    // topDepth. The tops are 0.0 for depth 5.0 and 1.0 for depth 2.0, so a sort by top would put
    // 5.0 before 2.0.
    if constexpr (std::is_base_of_v<zandrel::TBasicRangeDepthDataObject, Record>) {
        deep.topDepth = metres("0.0");
        shallow.topDepth = metres("1.0");
    }
    TBoringLogData data;
    (data.*list) = {deep, none, shallow};
    data.Sort();
    const std::vector<Record> &sorted = data.*list;
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_TRUE(sorted[0].depth.IsEmpty());
    EXPECT_EQ(sorted[1].depth, metres("2.0"));
    EXPECT_EQ(sorted[2].depth, metres("5.0"));
}

TEST(BoringLogData, SortOrdersEveryDepthKeyedListByItsDepth)
{
    // The leading numbers are the slots of listSizes. The gaps at 7, 9 to 15, 32, 33 and 49 are
    // lists without a depth key, covered by the two tests after this one.
    expectSortedByDepth(&TBoringLogData::rockSoils, "0 rockSoils");
    expectSortedByDepth(&TBoringLogData::colorTones, "1 colorTones");
    expectSortedByDepth(&TBoringLogData::observations, "2 observations");
    expectSortedByDepth(&TBoringLogData::observationLines, "3 observationLines");
    expectSortedByDepth(&TBoringLogData::spts, "4 spts");
    expectSortedByDepth(&TBoringLogData::sptDetails, "5 sptDetails");
    expectSortedByDepth(&TBoringLogData::lugeons, "6 lugeons");
    expectSortedByDepth(&TBoringLogData::densityConsistencies, "8 densityConsistencies");
    expectSortedByDepth(&TBoringLogData::hardnesses, "16 hardnesses");
    expectSortedByDepth(&TBoringLogData::coreShapes, "17 coreShapes");
    expectSortedByDepth(&TBoringLogData::cracks, "18 cracks");
    expectSortedByDepth(&TBoringLogData::weatherings, "19 weatherings");
    expectSortedByDepth(&TBoringLogData::alterations, "20 alterations");
    expectSortedByDepth(&TBoringLogData::fractureDegrees, "21 fractureDegrees");
    expectSortedByDepth(&TBoringLogData::rockGrades, "22 rockGrades");
    expectSortedByDepth(&TBoringLogData::poreLoadings, "23 poreLoadings");
    expectSortedByDepth(&TBoringLogData::permeabilities, "24 permeabilities");
    expectSortedByDepth(&TBoringLogData::pWaves, "25 pWaves");
    expectSortedByDepth(&TBoringLogData::sWaves, "26 sWaves");
    expectSortedByDepth(&TBoringLogData::siteTests, "27 siteTests");
    expectSortedByDepth(&TBoringLogData::samplings, "28 samplings");
    expectSortedByDepth(&TBoringLogData::engineeringClasses, "29 engineeringClasses");
    expectSortedByDepth(&TBoringLogData::geologicalAges, "30 geologicalAges");
    expectSortedByDepth(&TBoringLogData::stratumNames, "31 stratumNames");
    expectSortedByDepth(&TBoringLogData::poreSizeProtections, "34 poreSizeProtections");
    expectSortedByDepth(&TBoringLogData::drillingCoreInfos, "35 drillingCoreInfos");
    expectSortedByDepth(&TBoringLogData::tubeBits, "36 tubeBits");
    expectSortedByDepth(&TBoringLogData::pressingConditions, "37 pressingConditions");
    expectSortedByDepth(&TBoringLogData::rotations, "38 rotations");
    expectSortedByDepth(&TBoringLogData::waterSupplies, "39 waterSupplies");
    expectSortedByDepth(&TBoringLogData::faultFractureClasses, "40 faultFractureClasses");
    expectSortedByDepth(&TBoringLogData::coreLengthInfos, "41 coreLengthInfos");
    expectSortedByDepth(&TBoringLogData::coreMasses, "42 coreMasses");
    expectSortedByDepth(&TBoringLogData::protectionTubes, "43 protectionTubes");
    expectSortedByDepth(&TBoringLogData::measuringEquipments, "44 measuringEquipments");
    expectSortedByDepth(&TBoringLogData::groundwaterFlows, "45 groundwaterFlows");
    expectSortedByDepth(&TBoringLogData::groundwaterFlowDetails, "46 groundwaterFlowDetails");
    expectSortedByDepth(&TBoringLogData::groundwaterFlowResults, "47 groundwaterFlowResults");
    expectSortedByDepth(&TBoringLogData::remarks, "48 remarks");
}

TEST(BoringLogData, SortOrdersWaterLevelsAndDrillingProgressByDateText)
{
    TBoringLogData data;
    // Filled in exactly the reverse of the expected order, so an untouched list fails.
    for (const char *date : {"2020/01/05", "2019/12/31", ""}) {
        TPoreWaterLevel level;
        level.date = QString::fromUtf8(date);
        data.poreWaterLevels.push_back(level);
        TDrillingProcess step;
        step.date = QString::fromUtf8(date);
        data.drillingProcesses.push_back(step);
    }
    data.Sort();
    // Comparing as text gives the order in time, because the year comes first and the parts are
    // zero-padded; an empty date sorts before the others.
    const QStringList expected{QString(), QStringLiteral("2019/12/31"), QStringLiteral("2020/01/05")};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(data.poreWaterLevels[i].date, expected[i]);
        EXPECT_EQ(data.drillingProcesses[i].date, expected[i]);
    }
}

TEST(BoringLogData, SortLeavesTheUnkeyedListsInTheirOrder)
{
    TBoringLogData data;
    // 3, 1, 2 is neither rising nor falling, so a sort by number in either direction would show.
    for (int number : {3, 1, 2}) {
        TLugeonDetailData row;
        row.testNumber = number;
        data.lugeonDetails.push_back(row);
        zandrel::TBoringLogTable tableRow;
        tableRow.code = number;
        // The loop runs over pointers, so the rows go into the lists of data and not into copies.
        for (auto *table : {&data.hardnessTable, &data.coreShapeTable, &data.crackTable, &data.weatheringTable,
                            &data.alterationTable})
            table->push_back(tableRow);
        TTextListTable judgement;
        judgement.itemNames.append(QString::number(number));
        data.fractureDegreeTables.push_back(judgement);
        data.rockGradeTables.push_back(judgement);
        data.freeInfos.append(QString::number(number));
    }
    data.Sort();
    // Must repeat the numbers of the filling loop above, in the same order.
    const std::vector<int> fileOrder{3, 1, 2};
    for (size_t i = 0; i < fileOrder.size(); ++i) {
        SCOPED_TRACE(i);
        const QString text = QString::number(fileOrder[i]);
        EXPECT_EQ(data.lugeonDetails[i].testNumber, fileOrder[i]);
        for (auto *table : {&data.hardnessTable, &data.coreShapeTable, &data.crackTable, &data.weatheringTable,
                            &data.alterationTable})
            EXPECT_EQ((*table)[i].code, fileOrder[i]);
        EXPECT_EQ(data.fractureDegreeTables[i].itemNames.front(), text);
        EXPECT_EQ(data.rockGradeTables[i].itemNames.front(), text);
        EXPECT_EQ(data.freeInfos[qsizetype(i)], text);
    }
}

// Enough records that an unstable sort would visibly reorder equal keys (small lists are often sorted by a stable
// insertion pass even by unstable sorts).
TEST(BoringLogData, SortKeepsTheFileOrderOfEqualKeys)
{
    TBoringLogData data;
    const char *depths[] = {"", "3.0", "1.0", "2.0"};
    const char *dates[] = {"", "2021-03-01", "2021-01-01", "2021-02-01"};
    // i * 7 % 4 runs 0, 3, 2, 1, so the depths come as empty, 2.0, 1.0, 3.0 and repeat; for the
    // dates, i * 5 % 4 equals i % 4. With 200 records each key occurs 50 times.
    for (int i = 0; i < 200; ++i) {
        zandrel::TRangeDepthTextObject note;
        note.depth = metres(depths[(i * 7) % 4]);
        // The tops fall from 1000 to 801 while i rises, so breaking a tie by top would turn equal
        // depths round.
        note.topDepth = TDepth(std::int32_t(1000 - i)); // tops must not matter
        // The text here, like drillingStateCode below, carries the filling position, which the
        // checks after Sort read back.
        note.text = QString::number(i);
        data.observations.push_back(note);
        TPoreWaterLevel level;
        level.date = QString::fromUtf8(dates[(i * 5) % 4]);
        level.drillingStateCode = i;
        data.poreWaterLevels.push_back(level);
    }
    data.Sort();
    for (size_t i = 1; i < data.observations.size(); ++i) {
        const auto &a = data.observations[i - 1];
        const auto &b = data.observations[i];
        // Neighbours are enough: if no record is less than the one before it, the whole list is in
        // order.
        ASSERT_FALSE(b < a) << i;
        // Neither less than the other means equal keys, and then the filling position must rise.
        // The empty depths, for example, were filled at i = 0, 4, 8 and so on.
        if (!(a < b)) {
            ASSERT_LT(a.text.toInt(), b.text.toInt()) << "equal depths reordered at " << i;
        }
    }
    for (size_t i = 1; i < data.poreWaterLevels.size(); ++i) {
        const auto &a = data.poreWaterLevels[i - 1];
        const auto &b = data.poreWaterLevels[i];
        ASSERT_FALSE(b < a) << i;
        if (a.date == b.date) {
            ASSERT_LT(a.drillingStateCode, b.drillingStateCode) << "equal dates reordered at " << i;
        }
    }
}

// AddOns has two children: a, with an attribute, a text and a nested b, and an empty c. The copy
// test counts on these two.
const char kAddOns[] = "<!DOCTYPE r SYSTEM \"r.dtd\"><r><AddOns><a x=\"1\">t<b/></a><c/></AddOns></r>";

// Fills one entry of several kinds, so a copy has to handle plain values, records with lists
// inside them, a Qt list and XML nodes. The tests below repeat these values, so change both
// together.
TBoringLog filledLog()
{
    TBoringLog log;
    log.version.SetCode(4000002);
    log.info.boringName = QStringLiteral("B-1");
    log.info.coordinates.front().latitude.degreeText = QStringLiteral("35");
    zandrel::TRockSoil layer;
    layer.depth = metres("2.5");
    layer.name = QStringLiteral("clay");
    layer.AddRockClassSet();
    log.data.rockSoils.push_back(layer);
    zandrel::TSampling sampling;
    sampling.testNames << QStringLiteral("grain size");
    log.data.samplings.push_back(sampling);
    log.data.freeInfos << QStringLiteral("free");
    zandrel::TXmlData xml;
    EXPECT_TRUE(xml.Parse(QString::fromUtf8(kAddOns), zandrel::TXmlData::Utf8));
    TAdditionalDataManager::Instance()->StoreNodes(*xml.GetRootElement()->FindChild(u"AddOns"), log.additionalData);
    log.coreDataFile = QStringLiteral("core/B-1.xml");
    return log;
}

// Joins the stored nodes into one text, which allows two node trees to be compared with a plain
// ==.
QString storedText(const TBoringLog &log)
{
    zandrel::TXmlData writer;
    QString text;
    for (const zandrel::TXmlNodePtr &child : log.additionalData.nodes.children)
        text += writer.NodeToText(*child, QString());
    return text;
}

TEST(BoringLog, CopyAssignmentCopiesEverythingAndSharesNoRecord)
{
    const TBoringLog source = filledLog();
    TBoringLog target;
    target.data.spts.emplace_back(); // replaced, not merged
    target = source;

    EXPECT_EQ(target.version.GetCode(), 4000002);
    EXPECT_EQ(target.info.boringName, QStringLiteral("B-1"));
    EXPECT_EQ(listSizes(target.data), listSizes(source.data));
    EXPECT_TRUE(target.data.spts.empty());
    EXPECT_EQ(target.coreDataFile, source.coreDataFile);
    EXPECT_EQ(storedText(target), storedText(source));
    // Two empty texts would be equal as well, so this makes the comparison above count.
    EXPECT_FALSE(storedText(target).isEmpty());

    // These changes reach into the copy at several depths: a record's field, lists inside records,
    // the header and the Qt list. A copy sharing one of them would change source too.
    target.data.rockSoils[0].name = QStringLiteral("sand");
    target.data.rockSoils[0].rockClassSets.clear();
    target.data.samplings[0].testNames.clear();
    target.info.coordinates.front().latitude.degreeText = QStringLiteral("36");
    target.data.freeInfos[0] = QStringLiteral("changed");
    // A node without children empties the store of target, whereas source must keep its two.
    TAdditionalDataManager::Instance()->StoreNodes(zandrel::TXmlNode(), target.additionalData);

    EXPECT_EQ(source.data.rockSoils[0].name, QStringLiteral("clay"));
    EXPECT_EQ(source.data.rockSoils[0].rockClassSets.size(), 1u);
    EXPECT_EQ(source.data.samplings[0].testNames.size(), 1);
    EXPECT_EQ(source.info.coordinates.front().latitude.degreeText, QStringLiteral("35"));
    EXPECT_EQ(source.data.freeInfos[0], QStringLiteral("free"));
    EXPECT_EQ(source.additionalData.nodes.children.size(), 2u);
}

TEST(BoringLog, SelfAssignmentChangesNothing)
{
    TBoringLog log = filledLog();
    const QString stored = storedText(log);
    TBoringLog &alias = log;
    // An assignment that cleared the target first would lose the data here, since source and
    // target are one object.
    log = alias;
    EXPECT_EQ(log.version.GetCode(), 4000002);
    EXPECT_EQ(log.data.rockSoils.size(), 1u);
    EXPECT_EQ(log.data.rockSoils[0].name, QStringLiteral("clay"));
    EXPECT_EQ(storedText(log), stored);
    EXPECT_EQ(log.coreDataFile, QStringLiteral("core/B-1.xml"));
}

TEST(TextListTable, CopiesAreDeep)
{
    TTextListTable table;
    table.itemNames << QStringLiteral("item");
    TTextListEntry row;
    row.code = 1;
    row.descriptions << QStringLiteral("description");
    table.entries.push_back(row);
    // Both levels are tried below: the table's own item names and the descriptions inside an
    // entry.
    TTextListTable copy = table;
    copy.itemNames[0] = QStringLiteral("changed");
    copy.entries[0].descriptions.clear();
    EXPECT_EQ(table.itemNames[0], QStringLiteral("item"));
    EXPECT_EQ(table.entries[0].descriptions.size(), 1);
}

} // namespace
